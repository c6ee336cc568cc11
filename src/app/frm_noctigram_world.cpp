// The main window's "World map": its picture and status strip, its buttons and the minute timer of "Now".
#include "app/frm_noctigram.h"
#include "app/input_bar.h"
#include "app/toolbar.h"
#include "ui/picture_area.h"
#include "world/paint_world_map.h"
#include "world/prepare_world_map.h"
#include "world/status/point_status.h"
#include "world/time/map_time.h"
#include "world/world_settings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

using app::ToolButton;

// One minute, the interval of the "Now" timer.
constexpr int WorldTimerMilliseconds = 60000;

world::WorldSite SiteOf(const graph::GraphSite& site)
{
    // A blank site name gives a default WorldSite.
    if (site.SiteName.trimmed().isEmpty())
        return {};
    return {site.SiteName.trimmed(), site.westLongitudeDeg, site.latitudeDeg, site.hoursFromUt};
}

} // namespace

bool frmNoctigram::WorldShown() const
{
    return state_.Type == graph::GraphType::WorldMap;
}

// Choosing the type: the settings again and the present in the time box.
void frmNoctigram::StartWorldMap()
{
    // The world settings are copied afresh from the preferences each time the type is chosen.
    world::CopyWorldSettings(worldView_, Working());
    const world::WorldSite site = SiteOf(state_.Site);
    // Zone minutes are taken without summer time, and the summer flag is passed separately.
    world::SetMapTimeNow(worldView_, world::ZoneMinutes(site, false), worldView_.Summer);
    // The graph's start becomes the map's day, so later date handling starts from the map's
    // present.
    state_.StartDate = worldView_.DayStart;
    const QSignalBlocker blockTime(inputBar_->dtpWorldTime);
    const QSignalBlocker blockSummer(inputBar_->chkSummer);
    const QDateTime local = world::LocalOfJulian(worldView_.Moment, worldView_.MinutesFromUt);
    inputBar_->dtpWorldTime->setDateTime(QDateTime(local.date(), local.time()));
    inputBar_->chkSummer->setChecked(worldView_.Summer);
    if (JulianEntry())
        inputBar_->txtStart->setText(QString::number(worldView_.Moment, 'f', 3));
}

void frmNoctigram::DrawWorldMap()
{
    // Nothing is drawn while settings load or a dialog is open.
    if (state_.Loading || state_.DialogOpen)
        return;
    world::LoadViewData(worldView_, Folder());
    const bool summer = inputBar_->chkSummer->isChecked();
    const world::WorldSite site = SiteOf(state_.Site);
    // With Julian entry the moment comes from the start box, converted with zone minutes that
    // include summer time. Otherwise it comes from the time box.
    const QDateTime local = JulianEntry()
                                ? world::LocalOfJulian(inputBar_->txtStart->text().toDouble(), world::ZoneMinutes(site, summer))
                                : inputBar_->dtpWorldTime->dateTime();
    world::PrepareWorldMap(worldView_, Working(), site, summer, local);
    // Marking the ephemeris and layout current lets the scroll bar handlers and PaintWorldMap act
    // on the map.
    state_.EphemerisCurrent = true;
    state_.LayoutCurrent = true;
    PlaceWorldPictures();
    SetCaption();
    ShowMainControls();
    // Dusk is offered only when the map shows more than the bare map.
    toolbar_->Button(ToolButton::Dusk)->setEnabled(!worldView_.MapOnly);
    RequestRepaint();
}

// The map as high as picFrame less the status strip and at most twice as wide as high, centred; a
// narrower map shows less than the whole turn and gets the horizontal bar to move along it.
void frmNoctigram::PlaceWorldPictures()
{
    // Example: frame 800 by 500, font 16, bar 16. Status is 20 and height 480; 800 < 960, so the
    // bar is shown and height becomes 464; width is 800, visible is 310 degrees and the value
    // starts at 335.
    const int statusHeight = picStatus_->fontMetrics().height() + 4;
    const int barHeight = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int height = std::max(1, picFrame_->height() - statusHeight);
    const bool scrolled = picFrame_->width() < 2 * height;
    if (scrolled)
        height = std::max(1, height - barHeight);
    // Without a bar, for example a 1200 by 500 frame: height 480, width 960, left 120.
    const int width = std::min(picFrame_->width(), 2 * height);
    const int left = (picFrame_->width() - width) / 2;
    picGraph_->setGeometry(left, 0, width, height);
    picStatus_->setGeometry(0, height + (scrolled ? barHeight : 0), picFrame_->width(), statusHeight);
    for (ui::PictureArea* picture : {picLegend_, picGraphVScroll_})
        picture->hide();
    picGraphHScroll_->setVisible(scrolled);
    if (scrolled) {
        picGraphHScroll_->setGeometry(left, height, width, barHeight);
        // The whole map is twice as wide as it is high for 360 degrees, so the visible part is 180
        // degrees for each map height of width.
        const int visible = int(180.0 * width / height);
        ui::Surface& bar = picGraphHScroll_->DrawingSurface();
        app::ScrollInit(bar, horizontalBar_, app::ScrollOrientation::Horizontal, 0, 360, visible,
                        visible + (360 - visible) / 2);
        app::ScrollPaint(bar, horizontalBar_);
    }
    picGraph_->show();
    picStatus_->show();
    // A new size centres the map on the site again.
    worldView_.GeometrySet = false;
}

// Releasing the bar: shift = site west longitude - (value - visible degrees).
void frmNoctigram::WorldScrolled()
{
    // Example: no site, visible 310 and value 335 give shift 0 - 25 = -25. The starting value
    // always gives shift = west - (360 - visible) / 2.
    const int visible = horizontalBar_.LargeChange;
    const double west = worldView_.SiteWestLongitude == world::NoSiteWestLongitude ? 0 : worldView_.SiteWestLongitude;
    worldView_.Shift = west - (horizontalBar_.Value - visible);
    // Clearing PixelsValid makes the next paint work out every pixel for the new shift.
    worldView_.PixelsValid = false;
    PaintWorldMap();
}

void frmNoctigram::PaintWorldMap()
{
    // Nothing is painted until DrawWorldMap has prepared the view.
    if (!state_.EphemerisCurrent)
        return;
    world::PaintWorldMap(picGraph_->DrawingSurface(), worldView_, world::WorldPaintOrder::MainWindow);
    ShowWorldStatus();
}

// The status of the point under the pointer over the map, else of the site.
void frmNoctigram::ShowWorldStatus(bool overMap, double x, double y)
{
    // Status is shown only for a prepared world map.
    if (!WorldShown() || !state_.EphemerisCurrent)
        return;
    ui::Surface& status = picStatus_->DrawingSurface();
    status.SetPixelScale();
    status.Cls();
    const world::PointStatus point = overMap ? world::StatusAtPixel(worldView_, x, y) : world::SiteStatus(worldView_);
    const QString text = world::WorldStatusText(worldView_, point, overMap, false);
    // The text is indented by the width of one "a" and placed one pixel down.
    status.DrawText(status.TextWidth(QStringLiteral("a")), 1, text, Qt::black);
}

// The return value is false for a button that is not one of the map's, so the caller can handle
// it; true means the map took it.
bool frmNoctigram::WorldButtonPressed(ToolButton button)
{
    world::WorldMapView& view = worldView_;
    switch (button) {
    case ToolButton::WorldDay:
    case ToolButton::WorldNight:
        // Day and Night both leave map-only mode and enable Dusk.
        view.DayMode = button == ToolButton::WorldDay;
        view.MapOnly = false;
        toolbar_->Button(ToolButton::Dusk)->setEnabled(true);
        break;
    case ToolButton::WorldMap:
        // Map-only turns off the Moon and "Now" and stops the timer, so the caption is set again.
        view.MapOnly = true;
        view.MoonOn = false;
        view.NowMode = false;
        StopWorldTimer();
        toolbar_->Button(ToolButton::Dusk)->setEnabled(false);
        SetCaption();
        break;
    case ToolButton::Dusk: view.DuskOn = !view.DuskOn; break;
    case ToolButton::Moon: view.MoonOn = !view.MoonOn; break;
    case ToolButton::WorldPolitical: view.PoliticalOn = !view.PoliticalOn; break;
    case ToolButton::WorldMarkers: view.MarkersOn = !view.MarkersOn; break;
    case ToolButton::Grid: view.GridOn = !view.GridOn; break;
    case ToolButton::Now:
        // Now returns early because WorldNowPressed paints through WorldTimerTick.
        WorldNowPressed();
        return true;
    default:
        return false;
    }
    PaintWorldMap();
    return true;
}

void frmNoctigram::WorldNowPressed()
{
    // A map that was never prepared is drawn first, so the tick has a view to paint.
    if (!state_.EphemerisCurrent)
        DrawWorldMap();
    worldView_.MapOnly = false;
    // NowMode and the timer are toggled together. StopWorldTimer keeps them in step, so the next
    // press starts both again.
    worldView_.NowMode = !worldView_.NowMode;
    if (tmrWorld_.isActive())
        tmrWorld_.stop();
    else
        tmrWorld_.start(WorldTimerMilliseconds);
    toolbar_->Button(ToolButton::Dusk)->setEnabled(true);
    // The tick runs at once, both when switching on and when switching off.
    WorldTimerTick();
}

// "Now" and every minute of its timer: the present, the caption and the picture.
void frmNoctigram::WorldTimerTick()
{
    world::WorldMapNow(worldView_);
    SetCaption();
    PaintWorldMap();
}

void frmNoctigram::StopWorldTimer()
{
    tmrWorld_.stop();
    // NowMode is cleared with the timer, so a later press of Now starts both together.
    worldView_.NowMode = false;
}
