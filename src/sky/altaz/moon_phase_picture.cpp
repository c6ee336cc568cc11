#include "sky/altaz/moon_phase_picture.h"

#include "astro/constants.h"
#include "sky/altaz/visibility_text.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <cmath>
#include <vector>

namespace sky {

namespace {

constexpr int Vertices = 100;
constexpr double RadiusOfWidth = 0.4;
const QColor UnlitColour(64, 64, 64);

QPointF Turned(double x, double y, double angle)
{
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

} // namespace

QColor MomentSkyColour(double sunAltitude, const SkyColours& colours)
{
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

void DrawMoonPhase(ui::Surface& picture, const SkyMoment& moment, QColor sky)
{
    ui::SurfaceStateGuard guard(picture);
    const double width = picture.PixelWidth();
    const double height = picture.PixelHeight();
    picture.SetScale(-width / 2, height / 2, width / 2, -height / 2);
    picture.SetBackColour(sky);
    picture.Cls();
    if (moment.moon.altitude < SunMoonRisingDegrees || !std::isfinite(moment.moonBrightLimb))
        return;
    const double radius = RadiusOfWidth * width;
    const double turn = moment.moonBrightLimb + astro::Pi / 2;
    const double lit = 1 - 2 * std::clamp(moment.moonIlluminated, 0.0, 1.0);
    const int half = Vertices / 2;
    std::vector<QPointF> disc;
    std::vector<QPointF> litPart(Vertices + 1);
    for (int i = 0; i <= half; ++i) {
        const double angle = astro::Pi / 2 - astro::Pi * i / half;
        litPart[i] = Turned(radius * std::cos(angle), radius * std::sin(angle), turn);
    }
    for (int i = half + 1; i < Vertices; ++i) {
        const double angle = astro::Pi / 2 - astro::Pi * (Vertices - i) / half;
        litPart[i] = Turned(radius * std::cos(angle) * lit, radius * std::sin(angle), turn);
    }
    litPart[Vertices] = litPart[0];
    for (int i = 0; i < Vertices; ++i) {
        const double angle = 2 * astro::Pi * i / Vertices;
        disc.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    picture.SetFillStyle(ui::FillStyle::Solid);
    picture.SetFillColour(UnlitColour);
    picture.FillPolygon(disc);
    picture.SetFillColour(Qt::white);
    picture.FillPolygon(litPart);
}

} // namespace sky
