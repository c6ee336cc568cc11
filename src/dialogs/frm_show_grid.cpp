/*
 * Builds the three-tab "Sky options" dialog over a copy of the sky view's options. The constructor
 * builds the Grids, Background and Stars tabs, then Fill copies the options into their controls.
 * After the dialog is accepted, the caller reads Edited, which lays the controls' values over a
 * copy of the options it was given. Background and Stars are enabled only when the sun is low
 * enough, Background never from the horizon view, and the three grid boxes are greyed out in the
 * horizon view. Nothing here writes to the settings.
 */
#include "dialogs/frm_show_grid.h"

#include "dialogs/preferences/preference_pictures.h"
#include "ui/picture_area.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Sun altitudes in degrees at or below which the Background and Stars tabs are enabled.
constexpr double BackgroundSunDegrees = -10;
constexpr double StarsSunDegrees = 0;
constexpr int SwatchPixels = 14;

QCheckBox* Check(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A picture area, so that the swatch shows in night vision as every other picture does.
ui::PictureArea* Swatch(const QColor& colour, const QString& name, QWidget* parent)
{
    auto* swatch = new ui::PictureArea(parent);
    swatch->setObjectName(name);
    swatch->setFixedSize(SwatchPixels, SwatchPixels);
    dialogs::PaintColourBox(*swatch, colour);
    return swatch;
}

QSpinBox* Intensity(const char* name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range matches the "1 - 50" in the frames' captions.
    box->setRange(1, 50);
    return box;
}

// One decimal in steps of 0.1, from 0 to highest: 6.5 for stars and 2.5 for star names, as their
// captions say.
QDoubleSpinBox* Limit(const char* name, double highest, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(0, highest);
    return box;
}

QGroupBox* Frame(const char* name, const char* caption, QWidget* parent)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

// A frame's "Show" box on top, its number with the number's caption below, and a second box if any.
void LayOut(QGroupBox* frame, QCheckBox* show, QWidget* number, const char* numberCaption, QCheckBox* second)
{
    // Each call puts a new grid on the frame, so each frame is laid out once.
    auto* grid = new QGridLayout(frame);
    grid->addWidget(show, 0, 0, 1, 2);
    grid->addWidget(number, 1, 0);
    grid->addWidget(new QLabel(QString::fromLatin1(numberCaption), frame), 1, 1);
    if (second)
        grid->addWidget(second, 2, 0, 1, 2);
}

} // namespace

frmShowGrid::frmShowGrid(const sky::SkyViewOptions& options, const sky::SkyViewColours& colours, bool fromHorizonView,
                         double sunAltitude, QWidget* parent)
    : QDialog(parent), options_(options)
{
    setObjectName(QStringLiteral("frmShowGrid"));
    setWindowTitle(QStringLiteral("Sky options"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabOptions"));
    tabs->addTab(GridsTab(colours, fromHorizonView), QStringLiteral("Grids"));
    // For example, with the sun at −12°, both tabs are enabled unless the dialog was opened from
    // the horizon view, which disables Background; at −5°, only Stars is enabled.
    tabs->addTab(BackgroundTab(!fromHorizonView && sunAltitude <= BackgroundSunDegrees), QStringLiteral("Background"));
    tabs->addTab(StarsTab(sunAltitude <= StarsSunDegrees), QStringLiteral("Stars"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Temporarily changes the settings  "), this));
    layout->addWidget(new QLabel(QStringLiteral(" (use Preferences for permanent change)"), this));
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    Fill();
}

QWidget* frmShowGrid::GridsTab(const sky::SkyViewColours& colours, bool fromHorizonView)
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    chkEquator = Check("chkEquator", "Equator", tab);
    chkEcliptic = Check("chkEcliptic", "Ecliptic", tab);
    chkGalactic = Check("chkGalactic", "Galactic equator", tab);
    chkAltAz = Check("chkAltAz", "Altitude and azimuth", tab);
    chkCardinal = Check("chkCardinal", "Cardinal points", tab);
    // Each line's box is paired with the colour its swatch shows, to the box's left.
    const std::pair<QCheckBox*, QColor> lines[] = {{chkEquator, colours.equator},
                                                    {chkEcliptic, colours.ecliptic},
                                                    {chkGalactic, colours.galactic},
                                                    {chkAltAz, colours.grid},
                                                    {chkCardinal, colours.cardinal}};
    int row = 0;
    for (const auto& [box, colour] : lines) {
        // The swatch is named after its box, so chkEquator gets picEquator.
        const QString name = box->objectName().replace(QStringLiteral("chk"), QStringLiteral("pic"));
        grid->addWidget(Swatch(colour, name, tab), row, 0);
        grid->addWidget(box, row++, 1);
    }
    chkEquatorialGrid = Check("chkEquatorialGrid", "Equatorial grid", tab);
    chkEclipticGrid = Check("chkEclipticGrid", "Ecliptic grid", tab);
    chkGalacticGrid = Check("chkGalacticGrid", "Galactic grid", tab);
    // The row is reset so the three grid boxes sit in column 2, beside the first three lines.
    row = 0;
    for (QCheckBox* box : {chkEquatorialGrid, chkEclipticGrid, chkGalacticGrid}) {
        box->setEnabled(!fromHorizonView);
        grid->addWidget(box, row++, 2);
    }
    return tab;
}

QWidget* frmShowGrid::BackgroundTab(bool enabled)
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* zodiac = Frame("fraZodiac", "Zodiacal light", tab);
    chkZodiac = Check("chkZodiac", "Show zodiacal light", zodiac);
    updZodiac = Intensity("updZodiac", zodiac);
    chkZodiacLines = Check("chkZodiacLines", "Isophote lines only", zodiac);
    LayOut(zodiac, chkZodiac, updZodiac, "Intensity (1 - 50)", chkZodiacLines);
    QGroupBox* milky = Frame("fraMilky", "Milky Way", tab);
    chkMilky = Check("chkMilky", "Show Milky Way", milky);
    updMilky = Intensity("updMilky", milky);
    chkMilkyLines = Check("chkMilkyLines", "Isophote lines only", milky);
    LayOut(milky, chkMilky, updMilky, "Intensity ( 1 - 50 )", chkMilkyLines);
    // The frames are greyed out, not hidden, so their controls are still filled and still read
    // back by Edited, which then returns their values unchanged.
    for (QGroupBox* frame : {zodiac, milky}) {
        frame->setEnabled(enabled);
        layout->addWidget(frame);
    }
    return tab;
}

QWidget* frmShowGrid::StarsTab(bool enabled)
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* stars = Frame("fraStars", "Stars", tab);
    chkStars = Check("chkStars", "Show stars", stars);
    updStarLimit = Limit("updStarLimit", 6.5, stars);
    chkExtinction = Check("chkExtinction", "Show extinction", stars);
    LayOut(stars, chkStars, updStarLimit, "Magnitude limit ( 0 - 6.5 )", chkExtinction);
    QGroupBox* names = Frame("fraStarNames", "Star names", tab);
    chkStarNames = Check("chkStarNames", "Show star names", names);
    updNameLimit = Limit("updNameLimit", 2.5, names);
    LayOut(names, chkStarNames, updNameLimit, "Magnitude limit ( 0 - 2.5 )", nullptr);
    QGroupBox* constellations = Frame("fraConstellations", "Constellations", tab);
    chkConstellations = Check("chkConstellations", "Show names", constellations);
    (new QVBoxLayout(constellations))->addWidget(chkConstellations);
    for (QGroupBox* frame : {stars, names, constellations}) {
        frame->setEnabled(enabled);
        layout->addWidget(frame);
    }
    return tab;
}

void frmShowGrid::Fill()
{
    const sky::SkyViewOptions& o = options_;
    // Called once, after every tab is built, because each tab creates the controls filled here.
    chkEquator->setChecked(o.SHOWEQUATOR);
    chkEcliptic->setChecked(o.SHOWECLIPTIC);
    chkGalactic->setChecked(o.SHOWGALACTIC);
    chkAltAz->setChecked(o.SHOWALTAZGRID);
    chkCardinal->setChecked(o.SHOWCARDINAL);
    chkEquatorialGrid->setChecked(o.SHOWEQUATORIALGRID);
    chkEclipticGrid->setChecked(o.SHOWECLIPTICGRID);
    chkGalacticGrid->setChecked(o.SHOWGALACTICGRID);
    chkZodiac->setChecked(o.SHOWZODIAC);
    // The spin box clamps into 1 to 50, so a stored step outside that range is shown clamped, and
    // Edited returns the clamped value.
    updZodiac->setValue(o.ZODIACSTEP);
    chkZodiacLines->setChecked(o.ZODIACLINES);
    chkMilky->setChecked(o.SHOWMILKY);
    updMilky->setValue(o.MILKYSTEP);
    chkMilkyLines->setChecked(o.MILKYLINES);
    chkStars->setChecked(o.SHOWSTARS);
    // The box rounds to one decimal, so 5.83 shows as 5.8 and comes back from Edited as 5.8.
    updStarLimit->setValue(o.STARMAGLIMIT);
    chkExtinction->setChecked(o.SHOWEXTINCTION);
    chkStarNames->setChecked(o.SHOWSTARNAMES);
    updNameLimit->setValue(o.STARNAMEMAGLIMIT);
    chkConstellations->setChecked(o.SHOWCONSTELLATIONS);
}

sky::SkyViewOptions frmShowGrid::Edited() const
{
    // Starting from the stored copy keeps every option that has no control here.
    sky::SkyViewOptions o = options_;
    o.SHOWEQUATOR = chkEquator->isChecked();
    o.SHOWECLIPTIC = chkEcliptic->isChecked();
    o.SHOWGALACTIC = chkGalactic->isChecked();
    o.SHOWALTAZGRID = chkAltAz->isChecked();
    o.SHOWCARDINAL = chkCardinal->isChecked();
    o.SHOWEQUATORIALGRID = chkEquatorialGrid->isChecked();
    o.SHOWECLIPTICGRID = chkEclipticGrid->isChecked();
    o.SHOWGALACTICGRID = chkGalacticGrid->isChecked();
    o.SHOWZODIAC = chkZodiac->isChecked();
    o.ZODIACSTEP = updZodiac->value();
    o.ZODIACLINES = chkZodiacLines->isChecked();
    o.SHOWMILKY = chkMilky->isChecked();
    o.MILKYSTEP = updMilky->value();
    o.MILKYLINES = chkMilkyLines->isChecked();
    o.SHOWSTARS = chkStars->isChecked();
    o.STARMAGLIMIT = updStarLimit->value();
    o.SHOWEXTINCTION = chkExtinction->isChecked();
    o.SHOWSTARNAMES = chkStarNames->isChecked();
    o.STARNAMEMAGLIMIT = updNameLimit->value();
    o.SHOWCONSTELLATIONS = chkConstellations->isChecked();
    return o;
}
