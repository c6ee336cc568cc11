/*
 * Builds and runs the world map dialog: a map picture, a status strip under it and a row of
 * thirteen buttons, all placed by hand in resizeEvent from twip sizes converted at 15 twips a
 * pixel. Every click goes through Pressed, which changes a flag in the dialog's own copy of the
 * view, then recaptions the window, reloads and repaints the map and redraws the strip with the
 * site's status. The three neighbour buttons instead call the openNeighbour callback and leave the
 * view alone. Moving the pointer over the map shows the status of the point under it; leaving the
 * map or resizing the strip returns to the site's status.
 */
#include "dialogs/frm_world.h"

#include "ui/picture_area.h"
#include "ui/program_folder.h"
#include "ui/windows_colour.h"
#include "world/paint_world_map.h"
#include "world/status/point_status.h"
#include "world/world_caption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

constexpr int TwipsPerPixel = 15; // at 96 dots per inch
// Integer division gives a form 6200/15 = 413 pixels high and never lower than 4000/15 = 266.
constexpr int FormHeightTwips = 6200;
constexpr int MinimumHeightTwips = 4000;
constexpr int ButtonGapTwips = 60;
constexpr int ButtonsMarginTwips = 780;
constexpr int CaptionRoomTwips = 120;

// Each button's captions, longest first.
const std::array<std::vector<const char*>, frmWorld::ButtonCount> Captions = {{
    {"&Close", "&Clo", "&C"},
    {"D&usk", "D&us", "&u"},
    {"M&oon", "M&oo", "M&o"},
    {"O&bject", "O&bj", "&b"},
    {"Coo&rdinates", "Coo&rds", "Co&r"},
    {"&Horizon", "&Hor", "&Ho"},
    {"&Zenith", "&Zen", "&Ze"},
    {"&Day mode", "&Day", "&Da"},
    {"&Night mode", "&Night", "&Nig", "&Ni"},
    {"M&ap only", "M&ap", "M&a"},
    {"&Political", "&Polit", "&Pol", "&P"},
    {"&Markers", "&Mark", "&Mar", "&M"},
    {"&Grid", "&Gri", "&G"},
}};

// Indexed by frmWorld::Button, like Captions, so all three must keep the enum's order.
const char* const ButtonNames[frmWorld::ButtonCount] = {
    "cmdClose", "cmdDusk", "cmdMoon", "cmdObject", "cmdCoords", "cmdHorizon", "cmdZenith",
    "cmdDayMode", "cmdNightMode", "cmdMapOnly", "cmdPolitical", "cmdMarkers", "cmdGrid"};

// Only the three neighbour buttons map to a window; every other button gives None.
WorldNeighbour NeighbourOf(frmWorld::Button button)
{
    switch (button) {
    case frmWorld::Coordinates: return WorldNeighbour::Coordinates;
    case frmWorld::Horizon: return WorldNeighbour::Horizon;
    case frmWorld::Zenith: return WorldNeighbour::Zenith;
    default: return WorldNeighbour::None;
    }
}

} // namespace

frmWorld::frmWorld(const world::WorldMapView& view, WorldNeighbour openedFrom,
                   std::function<void(WorldNeighbour)> openNeighbour, int statusBackColour, bool maximised,
                   QWidget* parent)
    : QDialog(parent), view_(view), openNeighbour_(std::move(openNeighbour))
{
    setObjectName(QStringLiteral("frmWorld"));
    setWindowTitle(QStringLiteral("World map"));
    // resizeEvent reads buttons_, so the controls are made before the first resize below.
    BuildControls(openedFrom, bool(openNeighbour_), statusBackColour);
    setMinimumHeight(MinimumHeightTwips / TwipsPerPixel);
    const int height = FormHeightTwips / TwipsPerPixel;
    // The width is twice the height left after two text lines and 16 pixels, e.g. height 413 with
    // a 16-pixel font gives 2 * (413 - 32 - 16) = 730, then capped at the primary screen's
    // available width.
    int width = 2 * (height - 2 * fontMetrics().height() - 16);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    resize(width, height);
    if (maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Replaces the fixed title set above with the caption of the view.
    SetCaptions();
}

void frmWorld::BuildControls(WorldNeighbour openedFrom, bool neighboursAvailable, int statusBackColour)
{
    picWorld = new ui::PictureArea(this);
    picWorld->setObjectName(QStringLiteral("picWorld"));
    picWorldStatus = new ui::PictureArea(this);
    picWorldStatus->setObjectName(QStringLiteral("picWorldStatus"));
    picWorldStatus->DrawingSurface().SetBackColour(ui::ColourFromWindowsRgb(statusBackColour));
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(ButtonNames[b]));
        button->setAutoDefault(false);
        // The lambda keeps the index, so each button reports its own enum value to Pressed.
        connect(button, &QPushButton::clicked, this, [this, b] { Pressed(Button(b)); });
        buttons_[b] = button;
    }
    buttons_[Object]->setEnabled(view_.ObjectAvailable);
    // Dusk stays disabled in map-only mode; Pressed switches it together with MapOnly.
    buttons_[Dusk]->setEnabled(!view_.MapOnly);
    for (const Button b : {Coordinates, Horizon, Zenith})
        buttons_[b]->setEnabled(neighboursAvailable && NeighbourOf(b) != openedFrom);
    connect(picWorld, &ui::PictureArea::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { WorldStatus(true, x, y); });
    connect(picWorld, &ui::PictureArea::PointerLeft, this, [this] { WorldStatus(false); });
    connect(picWorld, &ui::PictureArea::Resized, this, &frmWorld::RefreshWorldMap);
    // A resized strip is redrawn with the site's status, as it is after the pointer leaves the
    // map.
    connect(picWorldStatus, &ui::PictureArea::Resized, this, [this] { WorldStatus(false); });
}

void frmWorld::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Map 2:1 (centred when the form is wider), the status strip under it, the buttons in one row.
    const int gap = ButtonGapTwips / TwipsPerPixel;
    const int buttonHeight = buttons_[Close]->sizeHint().height();
    const int statusHeight = fontMetrics().height() + 4;
    // Worked case: height 413, buttons 30, strip 20 and gap 60/15 = 4 leave 413 - 20 - 30 - 8 =
    // 355 for the map, at least 1.
    const int mapHeight = std::max(1, height() - statusHeight - buttonHeight - 2 * gap);
    const int mapWidth = std::min(width(), 2 * mapHeight);
    // A form wider than 2 * 355 = 710 centres the map, e.g. width 730 gives left = 10.
    const int left = (width() - mapWidth) / 2;
    picWorld->setGeometry(left, 0, mapWidth, mapHeight);
    picWorldStatus->setGeometry(left, mapHeight, mapWidth, statusHeight);
    // 780/15 = 52 pixels of margin are kept out, so 710 gives (710 - 52) / 13 = 50 pixels a
    // button, at least 1.
    const int buttonWidth = std::max(1, (mapWidth - ButtonsMarginTwips / TwipsPerPixel) / ButtonCount);
    const QFontMetrics metrics = fontMetrics();
    for (int b = 0; b < ButtonCount; ++b) {
        QPushButton* button = buttons_[b];
        button->setGeometry(left + gap + b * (buttonWidth + gap), mapHeight + statusHeight + gap, buttonWidth, buttonHeight);
        const std::vector<const char*>& forms = Captions[b];
        QString caption = QLatin1String(forms.back());
        // The first form, without its '&', narrower than the button less 120/15 = 8 pixels is
        // used; if none fits, the last and shortest one stays.
        for (const char* form : forms) {
            if (metrics.horizontalAdvance(QString(QLatin1String(form)).remove(QLatin1Char('&'))) <
                buttonWidth - CaptionRoomTwips / TwipsPerPixel) {
                caption = QLatin1String(form);
                break;
            }
        }
        button->setText(caption);
    }
}

void frmWorld::Pressed(Button button)
{
    switch (button) {
    case Close:
        accept();
        return;
    case DayMode:
    case NightMode:
        // Either mode leaves map-only mode, so Dusk is enabled again.
        view_.DayMode = button == DayMode;
        view_.MapOnly = false;
        buttons_[Dusk]->setEnabled(true);
        break;
    case MapOnly:
        view_.MapOnly = true;
        // Map-only mode also turns the Moon and the object off.
        view_.MoonOn = false;
        view_.ObjectOn = false;
        buttons_[Dusk]->setEnabled(false);
        break;
    case Dusk: view_.DuskOn = !view_.DuskOn; break;
    case Moon: view_.MoonOn = !view_.MoonOn; break;
    case Object: view_.ObjectOn = !view_.ObjectOn; break;
    case Political: view_.PoliticalOn = !view_.PoliticalOn; break;
    case Markers: view_.MarkersOn = !view_.MarkersOn; break;
    case Grid: view_.GridOn = !view_.GridOn; break;
    case Coordinates:
    case Horizon:
    case Zenith:
        // Neighbour buttons change nothing in the view, so they return before the repaint below.
        if (openNeighbour_)
            openNeighbour_(NeighbourOf(button));
        return;
    // Not a real button; it only completes the switch.
    case ButtonCount:
        return;
    }
    // After any change to the view: caption, map and status strip, in that order.
    SetCaptions();
    RefreshWorldMap();
    WorldStatus(false);
}

void frmWorld::RefreshWorldMap()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The view's data is loaded from the program folder before painting, under a wait cursor.
    world::LoadViewData(view_, ui::ProgramFolder());
    world::PaintWorldMap(picWorld->DrawingSurface(), view_, world::WorldPaintOrder::WorldWindow);
    QApplication::restoreOverrideCursor();
}

void frmWorld::WorldStatus(bool overMap, double x, double y)
{
    // Over the map the status is that of the pixel under the pointer; otherwise it is the site's.
    const world::PointStatus status = overMap ? world::StatusAtPixel(view_, x, y) : world::SiteStatus(view_);
    ui::Surface& strip = picWorldStatus->DrawingSurface();
    strip.SetPixelScale();
    strip.Cls();
    // The text starts one "a" wide from the strip's left edge.
    strip.DrawText(strip.TextWidth(QStringLiteral("a")), 1, world::WorldStatusText(view_, status, overMap, true), Qt::black);
}

void frmWorld::SetCaptions()
{
    setWindowTitle(world::WorldWindowCaption(view_));
}
