/*
 * Builds the grid's label texts and draws the meridians and parallels using the view's scale and
 * shift. Meridians are placed by the shift and wrapped into the 0..360-degree span of the map,
 * while parallels depend only on the scale. A guard restores the drawing state afterwards.
 */
#include "world/map/world_grid.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <cstdlib>

namespace world {

QString MeridianLabel(int longitude)
{
    if (longitude == 0)
        return QStringLiteral("0");
    return QString::number(std::abs(longitude)) + (longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"));
}

QString ParallelLabel(int latitude)
{
    if (latitude == 0)
        return QStringLiteral("0");
    // Degrees are zero-padded to two digits, followed by a space and the hemisphere, so -60 gives
    // "60 S" and 10 gives "10 N".
    return QStringLiteral("%1 %2").arg(std::abs(latitude), 2, 10, QChar('0')).arg(latitude < 0 ? 'S' : 'N');
}

void DrawWorldGrid(ui::Surface& surface, const WorldMapView& view)
{
    if (!view.GridOn || view.Scale <= 0)
        return;
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    surface.SetDrawWidth(1);
    const QColor black = Qt::black;
    // The loop runs from -170 to 180, which covers each meridian once, because -180 would fall on
    // the same place as 180.
    for (int longitude = -170; longitude <= 180; longitude += 10) {
        // For example, with shift -90, longitude -170 gives -80, which wraps to 280 degrees.
        double degrees = longitude + view.Shift + 180;
        while (degrees > 360)
            degrees -= 360;
        while (degrees < 0)
            degrees += 360;
        const double x = degrees * view.Scale;
        // Major lines fall every 30 degrees, including 0 and 180. Negative multiples such as -150
        // also give remainder 0.
        const bool major = longitude % 30 == 0;
        surface.SetLineStyle(major ? ui::LineStyle::Solid : ui::LineStyle::Dot);
        surface.Line(x, view.Top, x, view.Bottom, black);
        if (major) {
            const QString label = MeridianLabel(longitude);
            // The label is centred on its meridian along the top edge.
            surface.DrawText(x - surface.TextWidth(label) / 2, view.Top, label, black);
        }
    }
    // The range stops at 80 because the poles would lie on the picture's top and bottom edges.
    for (int latitude = -80; latitude <= 80; latitude += 10) {
        const double y = (90 - latitude) * view.Scale;
        const bool major = latitude % 30 == 0;
        surface.SetLineStyle(major ? ui::LineStyle::Solid : ui::LineStyle::Dot);
        surface.Line(view.Left, y, view.Right, y, black);
        if (major)
            surface.DrawText(view.Left, y - surface.TextHeight() / 2, ParallelLabel(latitude), black);
    }
}

} // namespace world
