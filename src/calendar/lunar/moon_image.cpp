#include "calendar/lunar/moon_image.h"

#include "astro/constants.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <cmath>

namespace calendar {

namespace {

// Polar points (radius, angle) before the turn.
struct PolarPoint {
    double r;
    double angle;
};

QPointF ScreenPoint(double centreX, double centreY, const PolarPoint& p, double turn)
{
    const double angle = p.angle + turn;
    return {std::round(centreX + p.r * std::cos(angle)), std::round(centreY + p.r * std::sin(angle))};
}

} // namespace

MoonImage MoonImageShape(double centreX, double centreY, double radius, int points, double illuminatedFraction,
                         double brightLimbAngle, bool southUp)
{
    const int n = std::max(points, 4);
    const double step = astro::TwoPi / n;
    // On the unturned disc the lit half of the limb is on the right (screen angle 0); a position
    // angle grows from north through east, counter-clockwise on a screen whose y grows downwards,
    // so the bright limb's direction is at the screen angle -(chi + pi/2).
    const double turn = -(brightLimbAngle + astro::Pi / 2) + (southUp ? astro::Pi : 0);
    std::vector<PolarPoint> limb(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        limb[static_cast<size_t>(i)] = {radius, astro::Pi / 2 - i * step};

    MoonImage image;
    image.disc.reserve(static_cast<size_t>(n) + 1);
    for (const PolarPoint& p : limb)
        image.disc.push_back(ScreenPoint(centreX, centreY, p, turn));
    image.disc.push_back(image.disc.front());

    const int half = static_cast<int>(std::nearbyint(n / 2.0));
    const double terminatorScale = 1 - 2 * illuminatedFraction;
    image.lit.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        if (i <= half) {
            image.lit.push_back(image.disc[static_cast<size_t>(i)]);
            continue;
        }
        // The mirror point of the first half, its x (before the turn) scaled by 1 - 2k.
        const PolarPoint& mirror = limb[static_cast<size_t>(n - i)];
        const double x = mirror.r * std::cos(mirror.angle) * terminatorScale;
        const double y = mirror.r * std::sin(mirror.angle);
        image.lit.push_back(ScreenPoint(centreX, centreY, {std::hypot(x, y), std::atan2(y, x)}, turn));
    }
    image.lit.push_back(image.lit.front());
    return image;
}

void DrawMoonImage(ui::Surface& surface, const MoonImage& image, double centreX, double centreY, double radius,
                   const MoonImageColours& colours)
{
    ui::SurfaceStateGuard keep(surface);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillRule(ui::FillRule::Winding);
    surface.SetFillColour(colours.darkSide);
    surface.FillPolygon(image.disc);
    surface.SetFillColour(colours.lightSide);
    surface.FillPolygon(image.lit);
    if (colours.outline) {
        surface.SetFillStyle(ui::FillStyle::Transparent);
        surface.SetDrawWidth(1);
        surface.Circle(centreX, centreY, radius, Qt::black);
    }
}

} // namespace calendar
