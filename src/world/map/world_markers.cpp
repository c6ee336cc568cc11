/*
 * Draws the reference parallels and the sub-solar point from the view, and the site marker with
 * its name. SubSolarPoint takes the Sun's declination as latitude and the Sun's right ascension
 * minus the moment's sidereal time as longitude, so SetMapTime and MapSunMoon must have filled the
 * view first. Each drawing function returns early while the scale is unset and restores the
 * surface state through a guard.
 */
#include "world/map/world_markers.h"

#include "astro/constants.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "world/map/projection.h"
#include "world/time/map_time.h"

#include <algorithm>

namespace world {
namespace {

// 0.4091 radians is about 23.44 degrees. The tropics lie at that latitude and the polar circles at
// 90 minus it.
constexpr double ObliquityDegrees = 0.4091 * astro::RadToDeg;
const QColor MarkerBlue(0, 0, 255);

// TopOnLine puts the label's top on the line, so the text hangs below it; StandingOnLine raises
// the label by one text height, so it sits above the line.
enum class LabelPlace { TopOnLine, StandingOnLine };

void Parallel(ui::Surface& surface, const WorldMapView& view, double latitude, ui::LineStyle style,
              const QString& label, LabelPlace place)
{
    const double y = (90 - latitude) * view.Scale;
    surface.SetLineStyle(style);
    surface.Line(view.Left, y, view.Right, y, MarkerBlue);
    const double top = place == LabelPlace::TopOnLine ? y : y - surface.TextHeight();
    surface.DrawText(view.Left, top, label, MarkerBlue);
}

} // namespace

LatLon SubSolarPoint(const WorldMapView& view)
{
    // The hour angle is sidereal time plus east longitude minus right ascension, and the Sun is
    // overhead where that is zero. For example, RA 2h with sidereal time 1h gives 15 degrees east.
    return {view.SunDec * astro::RadToDeg, WrapDegrees((view.SunRa - MomentSiderealTime(view)) * astro::RadToDeg)};
}

void DrawWorldMarkers(ui::Surface& surface, const WorldMapView& view)
{
    if (!view.MarkersOn || view.Scale <= 0)
        return;
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    surface.SetDrawWidth(1);
    using enum LabelPlace;
    // The North tropic and Antarctic circle labels hang below their lines, while the other three
    // labels sit above theirs.
    Parallel(surface, view, ObliquityDegrees, ui::LineStyle::Dash, QStringLiteral("North tropic"), TopOnLine);
    Parallel(surface, view, -ObliquityDegrees, ui::LineStyle::Dash, QStringLiteral("South tropic"), StandingOnLine);
    Parallel(surface, view, 90 - ObliquityDegrees, ui::LineStyle::Dash, QStringLiteral("Arctic circle"), StandingOnLine);
    Parallel(surface, view, ObliquityDegrees - 90, ui::LineStyle::Dash, QStringLiteral("Antarctic circle"), TopOnLine);
    Parallel(surface, view, 0, ui::LineStyle::Solid, QStringLiteral("Equator"), StandingOnLine);

    const LatLon sun = SubSolarPoint(view);
    // WrappedX brings the sub-solar longitude into the map's span wherever the shift puts it.
    const double x = WrappedX(view, sun.longitude);
    const double y = (90 - sun.latitude) * view.Scale;
    const QColor orange(255, 128, 0);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(orange);
    surface.Circle(x, y, 4, orange);
    surface.DrawText(x + 4, y - surface.TextHeight(), QStringLiteral("Sub-sun"), orange);
}

void DrawSiteMarker(ui::Surface& surface, const WorldMapView& view, const PointStatus& status)
{
    if (view.Scale <= 0)
        return;
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    surface.SetDrawWidth(1);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(Qt::red);
    // The site longitude is stored west positive, so it is negated for ProjectPoint, which takes
    // east positive. Unlike the sub-solar point, it is not wrapped.
    const QPointF site = ProjectPoint(view, view.SiteLatitude, -view.SiteWestLongitude);
    surface.Circle(site.x(), site.y(), 3, Qt::white);
    const QString name = view.SiteName.trimmed();
    const double width = surface.TextWidth(name);
    // The name is centred under the dot but clamped so it neither starts left of Left nor runs
    // past the smaller of the picture width and Right. A name wider than that space starts at
    // Left.
    const double right = std::min<double>(view.PictureWidth, view.Right);
    const double left = std::clamp(site.x() - width / 2, view.Left, std::max(view.Left, right - width));
    // The colour is chosen by comparing with the exact text that StatusAt writes.
    surface.DrawText(left, site.y() + 4, name, status.sunText == QStringLiteral("Sun up") ? Qt::black : Qt::white);
}

} // namespace world
