/*
 * Runs the zenith chart dialog of a moment. The constructor fills chart_ from the moment, the
 * preferences and the opening, keeping the horizon view's working options when opened from it,
 * then prepares the chart, builds the controls and sizes the form from twip constants and the
 * screen. Every change of zoom, pan or orientation, whether from the pads, the two typed boxes,
 * the spin box, a drag or a double click, ends in ViewChanged: options updated, picture kept
 * square, chart geometry sized again, controls relabelled, sky repainted. The toggles and the
 * options dialog relabel and repaint without that geometry step, unless the new options require
 * it. KeepOptions mirrors zoom and orientation into the options and copies them out through
 * opening_.options, so the caller's working options follow each change.
 */
#include "dialogs/frm_zenith.h"

#include "dialogs/frm_show_grid.h"
#include "sky/zenith/button_pad.h"
#include "sky/zenith/paint_sky.h"
#include "sky/zenith/pointer_labels.h"
#include "sky/zenith/zenith_caption.h"
#include "sky/zenith/zenith_setup.h"
#include "sky/zenith/zenith_toggles.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/typed_number.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr double TwipsPerInch = 1440;
// A screen narrower than 11900 twips, i.e. under about 793 pixels at 96 dots per inch, gets the
// narrow form.
constexpr double NarrowScreenTwips = 11900;
constexpr double NarrowFormTwips = 6750;
constexpr double FormTwips = 8000;
constexpr double SmallestFormTwips = 6780;
constexpr double ZoomStep = 0.1;
// Compass steps are whole degrees; pan steps go to sky::PanBy.
constexpr int CompassStep = 10;
constexpr double PanStep = 10;
constexpr QSize PadSize(72, 72);
constexpr QSize StripSize(64, 24);

// Indexed by frmZenith::Button, so the order must match the enum.
const char* const ButtonNames[frmZenith::ButtonCount] = {
    "cmdSelectGrid", "cmdStars", "cmdBackGround", "cmdGrid", "cmdLabels", "cmdHaze",
    "cmdHide", "cmdCoords", "cmdHorizon", "cmdWorld", "cmdClose"};

// Maps the six toggle buttons to their sky toggles; any other button falls through to Hide.
sky::SkyToggle ToggleOf(frmZenith::Button button)
{
    switch (button) {
    case frmZenith::Stars: return sky::SkyToggle::Stars;
    case frmZenith::BackGround: return sky::SkyToggle::BackGround;
    case frmZenith::Grid: return sky::SkyToggle::Grid;
    case frmZenith::Labels: return sky::SkyToggle::Labels;
    case frmZenith::Haze: return sky::SkyToggle::Haze;
    default: return sky::SkyToggle::Hide;
    }
}

// For example 1.50 becomes "1.5", 2.00 becomes "2.0" and 1.25 stays "1.25".
QString ZoomText(double zoom)
{
    // "0.0#": one decimal at least, two at most.
    QString text = QString::number(zoom, 'f', 2);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

} // namespace

frmZenith::frmZenith(const sky::SkyMoment* moment, const data::Preferences& preferences, ZenithOpening opening,
                     QWidget* parent)
    : QDialog(parent), opening_(std::move(opening))
{
    setObjectName(QStringLiteral("frmZenith"));
    chart_.moment = moment;
    // The horizon view's options are kept only when it opened this window and passed them;
    // otherwise LoadZenithSettings takes them from the preferences.
    const bool keepOptions = opening_.openedFrom == ZenithNeighbour::Horizon && opening_.options;
    if (keepOptions)
        chart_.options = *opening_.options;
    sky::LoadZenithSettings(chart_, preferences, keepOptions);
    chart_.skyColours = opening_.skyColours;
    chart_.customHorizon = opening_.horizon;
    chart_.planetsDrawnAsObjects = opening_.planetsDrawnAsObjects;
    // Called right away so the shared options hold the loaded zoom and orientation before anything
    // else reads them.
    KeepOptions();
    setWindowTitle(sky::ZenithCaption(moment, moment ? moment->siteName : QString(), opening_.listName));
    sky::PrepareZenithChart(chart_);
    BuildControls();

    double formTwips = FormTwips;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        if (screen->availableGeometry().width() * TwipsPerInch / logicalDpiX() < NarrowScreenTwips)
            formTwips = NarrowFormTwips;
    // The narrow form's 6750 twips is raised to 6780 here; the normal 8000 is kept.
    formTwips = std::max(formTwips, SmallestFormTwips);
    // The picture is the form's twips less the chart's margin, converted at logical dots per inch,
    // e.g. 1440 twips is 96 pixels at 96 dots per inch.
    const int picturePixels = int((formTwips - sky::FormMarginTwips) * logicalDpiY() / TwipsPerInch);
    // The picture may shrink to half its starting size.
    picSky->setMinimumSize(picturePixels / 2, picturePixels / 2);
    picSky->resize(picturePixels, picturePixels);
    // The form width adds what the picture holds beyond its minimum to the layout's hint; the
    // height is the picture plus the top margin counted twice.
    resize(sizeHint().width() + picturePixels - picSky->minimumWidth(), picturePixels + 2 * layout()->contentsMargins().top());
    if (data::IsOn(preferences.ZENITHMAX))
        setWindowState(windowState() | Qt::WindowMaximized);
    // The chart is sized to the picture before the labels and the first paint, which use that
    // size.
    SizeForm();
    SetControlLabels();
    PaintSky();
    buttons_[Close]->setFocus();
}

void frmZenith::BuildControls()
{
    // The six toggle captions are blank here; SetControlLabels fills them from the chart.
    const char* captions[ButtonCount] = {"&Options", "", "", "", "", "", "", "C&oordinates", "Horizon &view",
                                         "&World map", "&Close"};
    for (int b = 0; b < ButtonCount; ++b) {
        buttons_[b] = new QPushButton(QString::fromLatin1(captions[b]), this);
        buttons_[b]->setObjectName(QLatin1String(ButtonNames[b]));
        buttons_[b]->setAutoDefault(false);
    }
    for (Button toggle : {Stars, BackGround, Grid, Labels, Haze, Hide})
        connect(buttons_[toggle], &QPushButton::clicked, this, [this, toggle] { PressToggle(toggle); });
    connect(buttons_[SelectGrid], &QPushButton::clicked, this, &frmZenith::OpenOptions);
    connect(buttons_[Close], &QPushButton::clicked, this, &QDialog::reject);
    const std::tuple<Button, ZenithNeighbour, std::function<void()>> neighbours[] = {
        {Coords, ZenithNeighbour::Coordinates, opening_.openCoordinates},
        {Horizon, ZenithNeighbour::Horizon, opening_.openHorizon},
        {World, ZenithNeighbour::World, opening_.openWorld}};
    for (const auto& [button, neighbour, open] : neighbours) {
        // A neighbour button needs its callback and a moment, and is disabled for the window that
        // opened this one.
        buttons_[button]->setEnabled(open && chart_.moment && opening_.openedFrom != neighbour);
        connect(buttons_[button], &QPushButton::clicked, this, [this, open = open] {
            // The options are stored first so the other window opens with the current zoom,
            // orientation and toggles.
            KeepOptions();
            open();
            // The other window may have edited the shared custom horizon; a changed one is copied
            // in, the chart geometry dropped and the sky repainted.
            if (opening_.sharedHorizon && *opening_.sharedHorizon != chart_.customHorizon) {
                chart_.customHorizon = *opening_.sharedHorizon;
                sky::InvalidateZenithGeometry(chart_);
                SetControlLabels();
                PaintSky();
            }
        });
    }
    if (!chart_.moment)
        for (Button b : {Labels, SelectGrid, Stars, BackGround})
            buttons_[b]->setEnabled(false);

    picSky = new ui::PictureArea(this);
    picSky->setObjectName(QStringLiteral("picSky"));
    picSky->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picNavigate = new ui::PictureArea(this);
    picNavigate->setObjectName(QStringLiteral("picNavigate"));
    picNavigate->setFixedSize(PadSize);
    picZoom = new ui::PictureArea(this);
    picZoom->setObjectName(QStringLiteral("picZoom"));
    picZoom->setFixedSize(StripSize);
    picCompass = new ui::PictureArea(this);
    picCompass->setObjectName(QStringLiteral("picCompass"));
    picCompass->setFixedSize(StripSize);
    txtZoom = new QLineEdit(this);
    txtZoom->setObjectName(QStringLiteral("txtZoom"));
    txtCompass = new QLineEdit(this);
    txtCompass->setObjectName(QStringLiteral("txtCompass"));
    updCompass = new QSpinBox(this);
    updCompass->setObjectName(QStringLiteral("updCompass"));
    // 0 to 360 with wrapping, so stepping past 360 returns to 0; CompassTyped uses the same range.
    updCompass->setRange(0, 360);
    updCompass->setWrapping(true);
    updCompass->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    for (QLineEdit* box : {txtZoom, txtCompass})
        box->setMaximumWidth(StripSize.width());

    auto* fraZoom = new QGroupBox(QStringLiteral("Zoom"), this);
    fraZoom->setObjectName(QStringLiteral("fraZoom"));
    auto* zoom = new QHBoxLayout(fraZoom);
    zoom->addWidget(picZoom);
    zoom->addWidget(txtZoom);
    auto* fraCompass = new QGroupBox(QStringLiteral("Orientation"), this);
    fraCompass->setObjectName(QStringLiteral("fraCompass"));
    auto* compass = new QHBoxLayout(fraCompass);
    compass->addWidget(picCompass);
    compass->addWidget(txtCompass);
    compass->addWidget(updCompass);

    auto* controls = new QVBoxLayout;
    controls->addWidget(fraZoom);
    controls->addWidget(fraCompass);
    controls->addWidget(picNavigate, 0, Qt::AlignHCenter);
    for (QPushButton* button : buttons_)
        controls->addWidget(button);
    controls->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(picSky, 1);

    connect(picSky, &ui::PictureArea::Resized, this, &frmZenith::ResizeForm);
    connect(picSky, &ui::PictureArea::MousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { SkyPressed(x, y); });
    connect(picSky, &ui::PictureArea::MouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { SkyReleased(x, y); });
    connect(picSky, &ui::PictureArea::DoubleClicked, this,
            [this](Qt::MouseButton, double x, double y) { SkyDoubleClicked(x, y); });
    // The pads react on release; the hit test gives a cell index, and the Press methods ignore a
    // negative one.
    connect(picNavigate, &ui::PictureArea::MouseReleased, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        PressNavigate(sky::NavigateButtonAt(picNavigate->size(), QPoint(int(x), int(y))));
    });
    connect(picZoom, &ui::PictureArea::MouseReleased, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        PressZoom(sky::StripButtonAt(picZoom->size(), QPoint(int(x), int(y))));
    });
    connect(picCompass, &ui::PictureArea::MouseReleased, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        PressCompass(sky::StripButtonAt(picCompass->size(), QPoint(int(x), int(y))));
    });
    // Each pad is redrawn at its new size.
    for (ui::PictureArea* pad : {picNavigate, picZoom, picCompass})
        connect(pad, &ui::PictureArea::Resized, this, &frmZenith::DrawPads);
    connect(txtZoom, &QLineEdit::editingFinished, this, &frmZenith::ZoomTyped);
    connect(txtCompass, &QLineEdit::editingFinished, this, &frmZenith::CompassTyped);
    connect(updCompass, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        // SetControlLabels sets this spin box itself; stopping on an unchanged value ends the
        // round trip through ViewChanged.
        if (value == chart_.view.orientation)
            return;
        chart_.view.orientation = value;
        ViewChanged();
    });
}

void frmZenith::SetControlLabels()
{
    // One entry for each sky toggle, indexed by its enum value, giving caption and enabled state.
    const auto labels = sky::ToggleLabels(chart_);
    const std::pair<Button, sky::SkyToggle> toggles[] = {
        {Hide, sky::SkyToggle::Hide}, {Labels, sky::SkyToggle::Labels}, {Haze, sky::SkyToggle::Haze},
        {Grid, sky::SkyToggle::Grid}, {BackGround, sky::SkyToggle::BackGround}, {Stars, sky::SkyToggle::Stars}};
    for (const auto& [button, toggle] : toggles) {
        buttons_[button]->setText(labels[int(toggle)].caption);
        buttons_[button]->setEnabled(labels[int(toggle)].enabled);
    }
    txtZoom->setText(ZoomText(chart_.view.zoom));
    txtCompass->setText(QString::number(chart_.view.orientation));
    updCompass->setValue(chart_.view.orientation);
    DrawPads();
}

void frmZenith::DrawPads()
{
    const sky::ZenithView& v = chart_.view;
    // Panning has a meaning only above the smallest zoom, so every navigation cell is disabled
    // below it.
    const bool zoomed = v.zoom > sky::SmallestZoom;
    const auto nav = sky::NavigateCells(picNavigate->size());
    using G = sky::PadGlyph;
    sky::DrawPad(picNavigate->DrawingSurface(),
                 {{nav[0], G::Diamond, zoomed},
                  {nav[1], G::Up, zoomed && v.panY < 0},
                  {nav[2], G::Right, zoomed && v.panX < sky::PanXLimit(v)},
                  {nav[3], G::Down, zoomed && v.panY > sky::LowestPanY(v)},
                  {nav[4], G::Left, zoomed && v.panX > -sky::PanXLimit(v)}});
    const auto zoom = sky::StripCells(picZoom->size());
    sky::DrawPad(picZoom->DrawingSurface(),
                 {{zoom[0], G::Plus, v.zoom < sky::LargestZoom}, {zoom[1], G::Minus, zoomed}});
    const auto compass = sky::StripCells(picCompass->size());
    sky::DrawPad(picCompass->DrawingSurface(), {{compass[0], G::Up, true}, {compass[1], G::Down, true}});
}

void frmZenith::SizeForm()
{
    // The chart is left at its last size while the window is minimised.
    if (isMinimized())
        return;
    const double dpi = picSky->logicalDpiY();
    sky::SizeZenithChart(chart_, picSky->width(), picSky->height(), dpi);
    picSky->DrawingSurface().SetBackColour(chart_.colours.ground);
}

void frmZenith::ResizeForm()
{
    // When the form was resized, the picture's next Resized signal calls this method again, so the
    // rest waits for it.
    if (KeepPictureSquare())
        return;
    SizeForm();
    PaintSky();
}

// At zoom 1 in a normal window the chart picture is square and the form's width fitted to it: a
// picture narrower than high would cut the horizon circle (and its east and west points) off at
// the sides. True when the form was resized, which resizes the picture again.
bool frmZenith::KeepPictureSquare()
{
    const Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (chart_.view.zoom > sky::SmallestZoom || (windowState() & notNormal))
        return false;
    // A positive excess narrows the form and a negative one widens it, e.g. a picture 500 by 400
    // takes 100 pixels off the form's width, but never below the form's minimum widths.
    const int excess = picSky->width() - picSky->height();
    const int width = std::max({minimumWidth(), minimumSizeHint().width(), this->width() - excess});
    if (excess == 0 || width == this->width())
        return false;
    resize(width, height());
    return true;
}

void frmZenith::PaintSky()
{
    sky::PaintSky(picSky->DrawingSurface(), chart_);
}

// After a change of zoom, pan or orientation: the geometry again, the controls, the picture.
void frmZenith::ViewChanged()
{
    // The options are stored first, then the picture is squared before the chart is sized to it.
    KeepOptions();
    KeepPictureSquare();
    SizeForm();
    SetControlLabels();
    PaintSky();
}

void frmZenith::KeepOptions()
{
    // The options mirror the view's zoom and orientation, then go out through the shared pointer
    // when there is one.
    chart_.options.SKYZOOM = chart_.view.zoom;
    chart_.options.PRIMEDIRECTION = chart_.view.orientation;
    if (opening_.options)
        *opening_.options = chart_.options;
}

void frmZenith::PressToggle(Button button)
{
    sky::Toggle(chart_, ToggleOf(button));
    KeepOptions();
    SetControlLabels();
    PaintSky();
}

void frmZenith::PressNavigate(int button)
{
    sky::ZenithView& v = chart_.view;
    // Nothing moves for a press outside the cells or at the smallest zoom.
    if (button < 0 || v.zoom <= sky::SmallestZoom)
        return;
    switch (sky::NavigateButton(button)) {
    case sky::NavigateButton::Centre: sky::CentreZenith(v); break;
    // Up pans by +PanStep in y and Down by -PanStep; Right and Left do the same in x.
    case sky::NavigateButton::Up: sky::PanBy(v, 0, PanStep); break;
    case sky::NavigateButton::Right: sky::PanBy(v, PanStep, 0); break;
    case sky::NavigateButton::Down: sky::PanBy(v, 0, -PanStep); break;
    case sky::NavigateButton::Left: sky::PanBy(v, -PanStep, 0); break;
    }
    ViewChanged();
}

void frmZenith::PressZoom(int half)
{
    if (half < 0)
        return;
    // Half 0 is the plus cell; any other non-negative half zooms out.
    sky::ZoomBy(chart_.view, half == 0 ? ZoomStep : -ZoomStep);
    ViewChanged();
}

void frmZenith::PressCompass(int half)
{
    if (half < 0)
        return;
    sky::TurnBy(chart_.view, half == 0 ? CompassStep : -CompassStep);
    ViewChanged();
}

void frmZenith::ZoomTyped()
{
    // Only a typed number within the zoom range that differs from the current zoom applies, as a
    // step of the difference, e.g. 1.5 to a typed 2.5 zooms by 1.0.
    const std::optional<double> zoom = ui::TypedNumberWithin(*txtZoom, sky::SmallestZoom, sky::LargestZoom);
    if (!zoom || *zoom == chart_.view.zoom)
        return;
    sky::ZoomBy(chart_.view, *zoom - chart_.view.zoom);
    ViewChanged();
}

void frmZenith::CompassTyped()
{
    const std::optional<double> typed = ui::TypedNumberWithin(*txtCompass, updCompass->minimum(), updCompass->maximum());
    // The typed value is cut toward zero and must lie within the spin box's range, e.g. 45.9 turns
    // the chart to 45 degrees.
    if (!typed || int(std::trunc(*typed)) == chart_.view.orientation)
        return;
    chart_.view.orientation = int(std::trunc(*typed));
    ViewChanged();
}

void frmZenith::OpenOptions()
{
    // Opened from the horizon view, the dialog disables the celestial grids and the background;
    // the Sun's altitude disables the background and stars in daylight.
    frmShowGrid options(chart_.options, chart_.colours, opening_.openedFrom == ZenithNeighbour::Horizon,
                        chart_.SunAltitude(), this);
    if (ui::ExecModal(options) == QDialog::Accepted) {
        // A true result means the new options need fresh geometry, which is dropped before the
        // repaint.
        if (sky::ApplySkyOptions(chart_.options, options.Edited()))
            sky::InvalidateZenithGeometry(chart_);
        KeepOptions();
        PaintSky();
    }
    // The labels are refreshed whether the dialog was accepted or cancelled.
    SetControlLabels();
}

void frmZenith::SkyPressed(double x, double y)
{
    // A press starts a possible drag, finished in SkyReleased.
    dragging_ = true;
    dragFrom_ = {x, y};
    picSky->setCursor(Qt::SizeAllCursor);
    const std::vector<sky::PointerLabel> labels = sky::PointerLabels(chart_, x, y);
    if (labels.empty())
        return;
    // Labels for what lies under the pointer are drawn straight on the picture and turn the labels
    // option on, so the Labels button follows.
    sky::DrawPointerLabels(picSky->DrawingSurface(), chart_, labels);
    chart_.options.HORIZONLABELSON = true;
    KeepOptions();
    SetControlLabels();
}

void frmZenith::SkyReleased(double x, double y)
{
    // The drag cursor is reset on every release, even one with no drag.
    picSky->unsetCursor();
    if (!dragging_)
        return;
    dragging_ = false;
    // The chart pans only when zoomed, when the release falls inside the horizon circle and when
    // the pointer moved.
    if (chart_.view.zoom <= sky::SmallestZoom || !sky::InsideHorizon(chart_.view, x, y) || QPointF(x, y) == dragFrom_)
        return;
    // The pan is the pointer's move in pixels, e.g. from (100, 100) to (130, 90) pans by (30,
    // -10).
    sky::PanBy(chart_.view, x - dragFrom_.x(), y - dragFrom_.y());
    ViewChanged();
}

void frmZenith::SkyDoubleClicked(double x, double y)
{
    // A double click centres the chart on that point only when zoomed and inside the horizon
    // circle.
    if (!sky::InsideHorizon(chart_.view, x, y) || chart_.view.zoom <= sky::SmallestZoom)
        return;
    sky::PanToPoint(chart_.view, x, y);
    ViewChanged();
}
