/*
 * Shows the clicked moment in a dialog: time labels, a Moon-phase picture with its label, and a
 * read-only coordinates table, above buttons that reach the world map, zenith chart and horizon
 * view through callbacks in the settings. The constructor builds the widgets, fills the times and
 * the table, sizes the table to a subject-dependent number of rows, and places the window beside
 * its owner. It then draws the Moon's phase and draws it again whenever the picture area is
 * resized. The dialog keeps a reference to the moment, so the moment must outlive it; the settings
 * are copied. An event filter on the children turns most key presses into closing.
 */
#include "app/frm_altaz.h"

#include "sky/altaz/altaz_rows.h"
#include "ui/picture_area.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Row and header heights are in twips, 1440 to the inch, and SizeAndPlace turns them into pixels
// from the vertical logical DPI; e.g. at 96 DPI a 240-twip row is 16 pixels and the 360-twip
// header 24.
constexpr double TwipsPerInch = 1440;
constexpr double RowTwips = 240;
constexpr double HeaderTwips = 360;
// The most rows shown without scrolling for the lists and All Planets.
constexpr int MostRowsShown = 13;
constexpr int MoonPicturePixels = 96;
// The window stands this far inside the main window's edge.
constexpr int EdgeInset = 3;

// Rows shown without scrolling: a fixed count per subject, or for All Planets and List the object
// count plus three, capped at 13; e.g. 7 planets give 10 rows and 20 objects give 13.
int RowsShown(const sky::SkyMoment& moment)
{
    switch (moment.subject) {
    case sky::MomentSubject::Sun: return 2;
    case sky::MomentSubject::Moon: return 3;
    case sky::MomentSubject::AllPlanets:
    case sky::MomentSubject::List: return std::min(int(moment.objects.size()) + 3, MostRowsShown);
    default: return 4;
    }
}

QLabel* TimeLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

frmAltaz::frmAltaz(const sky::SkyMoment& moment, const AltazSettings& settings, QWidget* owner)
    : QDialog(owner), moment_(moment), settings_(settings)
{
    setObjectName(QStringLiteral("frmAltaz"));
    setWindowTitle(moment.siteName + QStringLiteral("  ") + moment.texts.weekday + QStringLiteral("  ") +
                   moment.texts.localDate + QStringLiteral("  ") + moment.objectName.trimmed());

    auto* fraTimes = new QGroupBox(QStringLiteral("Clicked time"), this);
    fraTimes->setObjectName(QStringLiteral("fraTimes"));
    auto* times = new QGridLayout(fraTimes);
    lblLocalDate = TimeLabel("lblLocalDate", fraTimes);
    lblLocalTime = TimeLabel("lblLocalTime", fraTimes);
    lblLocal = TimeLabel("lblLocal", fraTimes);
    lblUTDate = TimeLabel("lblUTDate", fraTimes);
    lblUTTime = TimeLabel("lblUTTime", fraTimes);
    lblJulian = TimeLabel("lblJulian", fraTimes);
    lblSidereal = TimeLabel("lblSidereal", fraTimes);
    lblSolarLong = TimeLabel("lblSolarLong", fraTimes);
    times->addWidget(lblLocal, 0, 0);
    times->addWidget(lblLocalDate, 0, 1);
    times->addWidget(lblLocalTime, 0, 2);
    times->addWidget(new QLabel(QStringLiteral("Universal time"), fraTimes), 1, 0);
    times->addWidget(lblUTDate, 1, 1);
    times->addWidget(lblUTTime, 1, 2);
    times->addWidget(new QLabel(QStringLiteral("Julian date"), fraTimes), 2, 0);
    times->addWidget(lblJulian, 2, 1);
    times->addWidget(new QLabel(QStringLiteral("Sidereal time"), fraTimes), 3, 0);
    times->addWidget(lblSidereal, 3, 1);
    times->addWidget(new QLabel(QStringLiteral("Solar longitude"), fraTimes), 4, 0);
    times->addWidget(lblSolarLong, 4, 1);

    picMoon = new ui::PictureArea(this);
    picMoon->setObjectName(QStringLiteral("picMoon"));
    picMoon->setFixedSize(MoonPicturePixels, MoonPicturePixels);
    lblMoonPhase = TimeLabel("lblMoonPhase", this);
    lblMoonPhase->setAlignment(Qt::AlignHCenter);
    auto* moon = new QVBoxLayout;
    moon->addWidget(picMoon, 0, Qt::AlignHCenter);
    moon->addWidget(lblMoonPhase);
    moon->addStretch();

    auto* fraCoordinates = new QGroupBox(QStringLiteral("Coordinates"), this);
    fraCoordinates->setObjectName(QStringLiteral("fraCoordinates"));
    flxCoords = new QTableWidget(fraCoordinates);
    flxCoords->setObjectName(QStringLiteral("flxCoords"));
    flxCoords->verticalHeader()->hide();
    flxCoords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxCoords->setSelectionMode(QAbstractItemView::NoSelection);
    flxCoords->setFocusPolicy(Qt::NoFocus);
    (new QVBoxLayout(fraCoordinates))->addWidget(flxCoords);

    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdZenith = new QPushButton(QStringLiteral("Ze&nith"), this);
    cmdZenith->setObjectName(QStringLiteral("cmdZenith"));
    cmdHorizon = new QPushButton(QStringLiteral("&Horizon"), this);
    cmdHorizon->setObjectName(QStringLiteral("cmdHorizon"));
    cmdWorld = new QPushButton(QStringLiteral("World map"), this);
    cmdWorld->setObjectName(QStringLiteral("cmdWorld"));
    // Each button is enabled only when its callback is set, so a click never calls an empty
    // std::function.
    cmdHorizon->setEnabled(bool(settings_.openHorizon));
    // Once openHorizon returns, the shared horizon, when there is one, is copied back into the
    // visibility context and the table is rebuilt, so an edited skyline shows at once; the focus
    // then goes back to Close.
    connect(cmdHorizon, &QPushButton::clicked, this, [this] {
        settings_.openHorizon();
        if (settings_.sharedHorizon)
            settings_.visibility.horizon = *settings_.sharedHorizon;
        FillCoordinates();
        cmdCancel->setFocus();
    });
    cmdWorld->setEnabled(bool(settings_.openWorld));
    connect(cmdWorld, &QPushButton::clicked, this, [this] { settings_.openWorld(); });
    cmdZenith->setEnabled(bool(settings_.openZenith));
    connect(cmdZenith, &QPushButton::clicked, this, [this] { settings_.openZenith(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdCancel, cmdZenith, cmdHorizon, cmdWorld})
        buttons->addWidget(button);

    auto* top = new QHBoxLayout;
    top->addWidget(fraTimes, 1);
    top->addLayout(moon);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraCoordinates, 1);
    layout->addLayout(buttons);

    FillTimes();
    FillCoordinates();
    SizeAndPlace();
    // The sky colour follows the Sun's altitude at the moment and is captured by value in the
    // resize handler, so every redraw uses the same background.
    const QColor sky = sky::MomentSkyColour(moment.sun.altitude, settings.sky);
    lblMoonPhase->setText(sky::MoonPhaseLabel(moment.moon));
    sky::DrawMoonPhase(picMoon->DrawingSurface(), moment_, sky);
    connect(picMoon, &ui::PictureArea::Resized, this,
            [this, sky] { sky::DrawMoonPhase(picMoon->DrawingSurface(), moment_, sky); });

    // Any key closes the window; Alt and its combinations are left to the buttons' mnemonics.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // The dialog itself is filtered too, for keys that reach it with no child focused; only the
    // children present at this point carry the filter.
    installEventFilter(this);
    cmdCancel->setFocus();
}

void frmAltaz::FillTimes()
{
    const sky::MomentTexts& t = moment_.texts;
    lblLocalDate->setText(t.localDate);
    lblLocalTime->setText(t.localTime);
    // The label names the clock in use: summer time when the moment is in summer time.
    lblLocal->setText(moment_.summerTime ? QStringLiteral("Summer time") : QStringLiteral("Local time"));
    lblUTDate->setText(t.utDate);
    lblUTTime->setText(t.utTime);
    lblJulian->setText(t.julianDate);
    lblSidereal->setText(t.sidereal);
    lblSolarLong->setText(t.solarLongitude);
}

void frmAltaz::FillCoordinates()
{
    // Columns come from CLICKCOORDS and the subject, rows from the moment and the visibility
    // context; the table is rebuilt from scratch on each call, which lets the horizon button
    // refresh it.
    const std::vector<sky::AltazColumnLayout> columns = sky::AltazColumns(settings_.clickCoords, moment_.subject);
    const std::vector<sky::AltazRow> rows = sky::AltazRows(moment_, settings_.visibility);
    flxCoords->clear();
    flxCoords->setColumnCount(int(columns.size()));
    flxCoords->setRowCount(int(rows.size()));
    const QFontMetrics metrics = flxCoords->fontMetrics();
    // Each column is padded by two spaces beyond its widest text, and extraWidth counts in units
    // of two spaces, so an extraWidth of 1.5 adds about three spaces to the header's width.
    const int twoSpaces = metrics.horizontalAdvance(QStringLiteral("  "));
    QStringList headers;
    for (int c = 0; c < int(columns.size()); ++c) {
        headers << columns[c].header;
        // The header plus its extra width, and never narrower than a cell: this font's "17h 31m"
        // is wider than the header's allowance.
        int width = metrics.horizontalAdvance(columns[c].header) + int(columns[c].extraWidth * twoSpaces);
        for (int r = 0; r < int(rows.size()); ++r) {
            const QString cell = sky::AltazCell(rows[r], columns[c].column);
            width = std::max(width, metrics.horizontalAdvance(cell));
            flxCoords->setItem(r, c, new QTableWidgetItem(cell));
        }
        flxCoords->setColumnWidth(c, width + twoSpaces);
    }
    flxCoords->setHorizontalHeaderLabels(headers);
}

void frmAltaz::SizeAndPlace()
{
    const double pixelsPerTwip = logicalDpiY() / TwipsPerInch;
    // A row is never shorter than the font's line height plus 2 pixels, so a large font is not
    // clipped by the twip height.
    const int rowPixels = std::max(int(RowTwips * pixelsPerTwip), fontMetrics().height() + 2);
    flxCoords->verticalHeader()->setDefaultSectionSize(rowPixels);
    flxCoords->horizontalHeader()->setFixedHeight(int(HeaderTwips * pixelsPerTwip));
    // The frame on both sides plus every column's width, so the table is wide enough for all its
    // columns.
    int gridWidth = 2 * flxCoords->frameWidth();
    for (int c = 0; c < flxCoords->columnCount(); ++c)
        gridWidth += flxCoords->columnWidth(c);
    // More rows than shown scroll: the bar takes its width beside the columns, not from them.
    if (flxCoords->rowCount() > RowsShown(moment_))
        gridWidth += flxCoords->verticalScrollBar()->sizeHint().width();
    flxCoords->setMinimumWidth(gridWidth);
    // The height fits the header and exactly RowsShown rows; any further rows scroll.
    flxCoords->setFixedHeight(int(HeaderTwips * pixelsPerTwip) + RowsShown(moment_) * rowPixels +
                              2 * flxCoords->frameWidth());
    adjustSize();

    const QRect owner = settings_.ownerFrame;
    // Without an owner rectangle the window keeps the placement Qt gives it.
    if (owner.isEmpty())
        return;
    // A click in the right half puts the window at the owner's left edge, otherwise at its right
    // edge, 3 pixels inside; e.g. an owner from x 100 to 899 and a width of 400 give x 103 or 496.
    const int x = settings_.clickRightHalf ? owner.left() + EdgeInset : owner.right() - EdgeInset - width();
    // The window is centred vertically on the owner but never starts above the owner's top.
    const int y = std::max(owner.top(), owner.center().y() - height() / 2);
    move(x, y);
}

int frmAltaz::RowCount() const
{
    return flxCoords->rowCount();
}

QStringList frmAltaz::RowTexts(int row) const
{
    QStringList cells;
    for (int c = 0; c < flxCoords->columnCount(); ++c)
        cells << flxCoords->item(row, c)->text();
    return cells;
}

bool frmAltaz::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool modifierAlone = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Shift ||
                                   key->key() == Qt::Key_Control || key->key() == Qt::Key_Meta ||
                                   key->key() == Qt::Key_AltGr;
        // Returning true consumes the key, so after reject it never reaches the focused widget.
        if (!modifierAlone && !(key->modifiers() & Qt::AltModifier)) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
