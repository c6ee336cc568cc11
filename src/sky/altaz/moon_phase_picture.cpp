/*
 * Picks the sky colour behind the Moon from the Sun's altitude, labels the Moon by its altitude
 * and trend, and paints its phase. DrawMoonPhase clears the picture to the sky colour. It stops
 * there when the Moon is down or the bright-limb angle is not finite. Otherwise it asks
 * MoonPhaseShape for the disc and lit polygons around (0, 0) and fills the dark disc first, then
 * the white lit part over it. The guard restores the surface's state on every return.
 */
#include "sky/altaz/moon_phase_picture.h"

#include "astro/constants.h"
#include "sky/altaz/visibility_text.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sky {

namespace {

constexpr int Vertices = 100;
constexpr double RadiusOfWidth = 0.4;

// Rotates the point counter-clockwise about the origin by angle radians.
QPointF Turned(double x, double y, double angle)
{
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

} // namespace

QColor MomentSkyColour(double sunAltitude, const SkyColours& colours)
{
    // With the defaults -18 and -12 and dusk shown: -10 is twilight, -15 is dusk, -20 is night. A
    // NaN fails every test and gives night.
    if (sunAltitude >= 0)
        return colours.day;
    if (sunAltitude >= colours.nightDegrees)
        return colours.duskShown && sunAltitude <= colours.duskDegrees ? colours.dusk : colours.twilight;
    return colours.night;
}

QString MoonPhaseLabel(const BodyAtMoment& moon)
{
    if (moon.altitude < SunMoonRisingDegrees)
        return QStringLiteral("Moon down");
    if (moon.altitude < ObjectRisingDegrees)
        return moon.trend >= 1 ? QStringLiteral("Moon rising") : QStringLiteral("Moon setting");
    return QStringLiteral("Moon up");
}

MoonShape MoonPhaseShape(int vertices, double radius, double illuminated, double turn)
{
    const int half = vertices / 2;
    // Unturned, the lit part is bounded by the right (+x) half circle and a terminator whose x is
    // scaled by lit. At fraction 0, lit = 1 and the terminator runs back over the limb, leaving no
    // area. At 0.5, lit = 0 and the terminator is the straight diameter. At 1, lit = -1 and the
    // terminator mirrors the limb, giving the full disc.
    const double lit = 1 - 2 * std::clamp(illuminated, 0.0, 1.0);
    MoonShape shape;
    shape.lit.resize(std::size_t(vertices) + 1);
    // The bright limb from top to bottom, then the terminator back up: the limb's half-ellipse
    // squeezed by the unlit fraction.
    for (int i = 0; i <= half; ++i) {
        const double angle = astro::Pi / 2 - astro::Pi * i / half;
        shape.lit[i] = Turned(radius * std::cos(angle), radius * std::sin(angle), turn);
    }
    for (int i = half + 1; i < vertices; ++i) {
        const double angle = astro::Pi / 2 - astro::Pi * (vertices - i) / half;
        shape.lit[i] = Turned(radius * std::cos(angle) * lit, radius * std::sin(angle), turn);
    }
    // Repeats the first point to close the outline, which is why lit holds vertices + 1 points.
    shape.lit[vertices] = shape.lit[0];
    // The disc is a circle, so it needs no turn.
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * astro::Pi * i / vertices;
        shape.disc.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return shape;
}

void DrawMoonPhase(ui::Surface& picture, const SkyMoment& moment, QColor sky)
{
    ui::SurfaceStateGuard guard(picture);
    const double width = picture.PixelWidth();
    const double height = picture.PixelHeight();
    // The x range runs from -width/2 to width/2 and the y range from height/2 down to -height/2,
    // so the shape built around (0, 0) lands in the picture's centre.
    picture.SetScale(-width / 2, height / 2, width / 2, -height / 2);
    picture.SetBackColour(sky);
    picture.Cls();
    if (moment.moon.altitude < SunMoonRisingDegrees || !std::isfinite(moment.moonBrightLimb))
        return;
    const MoonShape shape = MoonPhaseShape(Vertices, RadiusOfWidth * width, moment.moonIlluminated,
                                           moment.moonBrightLimb + astro::Pi / 2);
    picture.SetFillStyle(ui::FillStyle::Solid);
    picture.SetFillColour(UnlitMoonColour);
    // The disc must be filled before the lit part, or the dark grey would cover the white.
    picture.FillPolygon(shape.disc);
    picture.SetFillColour(Qt::white);
    picture.FillPolygon(shape.lit);
}

} // namespace sky
