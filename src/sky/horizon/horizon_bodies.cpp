/*
 * Draws the moment's Sun, Moon and chosen objects on the horizon panorama and works out what a
 * press on it names. A body's x comes from its azimuth through HorizonX and its y is its altitude
 * in degrees. Each disc, radiant and Moon is drawn once for each x that SeamCopies returns, so a
 * body overlapping one edge also shows at the other. PlotMomentBodies and HorizonPointerLabels
 * return at once without a moment, and LabelSymbol places the text both for labels-on and for
 * DrawHorizonPointerLabels.
 */
#include "sky/horizon/horizon_bodies.h"

#include "astro/constants.h"
#include "graph/bands/fade_colour.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/horizon/horizon_view.h"
#include "sky/zenith/star_layers.h"
#include "sky/zenith/sun_moon_objects.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

QPointF PointOf(const HorizonView& view, const BodyAtMoment& body)
{
    return {HorizonX(body.azimuth, view.orientation), body.altitude};
}

// Device pixels are not square in panorama degrees: y distances are stretched by this to be
// measured in the units of x.
double YToX(const HorizonView& view)
{
    // With pixelX 0.2 and pixelY 0.1 this is 2, so in Within a 1-degree difference in altitude
    // counts as 2 units of x.
    return view.pixelX / view.pixelY;
}

bool OnPicture(double altitude)
{
    // NaN fails both comparisons, so a body without a valid altitude is skipped along with those
    // below the horizon or above ZenithAltitude.
    return altitude >= 0 && altitude <= ZenithAltitude;
}

void PlotDisc(ui::Surface& surface, const HorizonView& view, QPointF p, double r, const QColor& colour)
{
    if (!OnPicture(p.y()))
        return;
    // SeamCopies is given the radius, so a disc that overlaps an edge is drawn a second time at
    // the other edge.
    for (const double x : SeamCopies(p.x(), r))
        sky::PlotDisc(surface, view.sky, x, p.y(), r, colour);
}

void PlotRadiant(ui::Surface& surface, const HorizonView& view, QPointF p, double c, const QColor& colour)
{
    if (!OnPicture(p.y()))
        return;
    // The reach across the seam is 5 * c, and the last argument is the inverse of YToX.
    for (const double x : SeamCopies(p.x(), 5 * c))
        sky::PlotRadiant(surface, x, p.y(), c, colour, 1 / YToX(view));
}

// The Moon turned by its bright limb only: the panorama keeps the sky upright.
void PlotMoon(ui::Surface& surface, const HorizonView& view)
{
    const SkyMoment& m = *view.sky.moment;
    // The Moon is not drawn when either coordinate or the bright-limb angle is not finite, or when
    // its altitude is NoMomentValue.
    if (!std::isfinite(m.moon.azimuth) || !std::isfinite(m.moon.altitude) || !std::isfinite(m.moonBrightLimb) ||
        m.moon.altitude == NoMomentValue)
        return;
    const double r = SunMoonRadius * view.symbolSize;
    const QPointF centre = PointOf(view, m.moon);
    // MoonPhaseShape gets the bright-limb angle plus Pi/2, and the disc and lit polygons it
    // returns are offsets around (0, 0).
    const MoonShape shape = MoonPhaseShape(MoonVertices, r, m.moonIlluminated, m.moonBrightLimb + astro::Pi / 2);
    ui::SurfaceStateGuard guard(surface);
    surface.SetFillStyle(ui::FillStyle::Solid);
    for (const double x : SeamCopies(centre.x(), r)) {
        // placed takes its polygon by value, so each seam copy moves a fresh copy of the shape's
        // points. The y offsets are divided by YToX to match the stretched x units.
        auto placed = [&](std::vector<QPointF> polygon) {
            for (QPointF& point : polygon)
                point = {x + point.x(), centre.y() + point.y() / YToX(view)};
            return polygon;
        };
        // The whole disc is filled in the unlit colour first and the lit part in white over it.
        // The other order would hide the phase.
        surface.SetFillColour(UnlitMoonColour);
        surface.FillPolygon(placed(shape.disc));
        surface.SetFillColour(Qt::white);
        surface.FillPolygon(placed(shape.lit));
    }
}

void LabelBodies(ui::Surface& surface, const HorizonView& view)
{
    const SkyMoment& m = *view.sky.moment;
    const double symbol = view.symbolSize;
    LabelSymbol(surface, view, m.sun.altitude, m.sun.azimuth, SunMoonLabelOffset * symbol, LabelSide::Right,
                QStringLiteral("Sun"));
    LabelSymbol(surface, view, m.moon.altitude, m.moon.azimuth, SunMoonLabelOffset * symbol, LabelSide::Right,
                QStringLiteral("Moon"));
}

// dx is taken the shorter way round the panorama: with a width of 360, x 359 and x 1 are 2 apart.
// The y difference is scaled by YToX, so `reach` is in x units on both axes.
bool Within(const HorizonView& view, QPointF symbol, double x, double y, double reach)
{
    double dx = std::abs(symbol.x() - x);
    dx = std::min(dx, PanoramaDegrees - dx);
    return dx <= reach && std::abs(symbol.y() - y) * YToX(view) <= reach;
}

void FirstNamed(const HorizonView& view, const std::vector<NamedSkyObject>& objects, double x, double y,
                const QColor& colour, std::vector<PointerLabel>& labels)
{
    // Objects below the horizon or fainter than the star limit are never named. In the horizon
    // stage the code reads RA and Dec as azimuth and altitude, in radians.
    const double limit = StarLimit(view.sky);
    for (const NamedSkyObject& object : objects) {
        if (!object.AboveHorizon || object.Magnitude > limit)
            continue;
        const double azimuth = object.RA * astro::RadToDeg;
        const double altitude = object.Dec * astro::RadToDeg;
        if (Within(view, {HorizonX(azimuth, view.orientation), altitude}, x, y, view.symbolSize)) {
            labels.push_back({{azimuth, altitude}, view.symbolSize, QString::fromLatin1(object.Name.c_str()).trimmed(),
                              colour});
            // Only the first match in table order is added, so stars lying close together yield
            // one label.
            return;
        }
    }
}

} // namespace

void PlotMomentBodies(ui::Surface& surface, const HorizonView& view)
{
    if (!view.WithMoment())
        return;
    const SkyMoment& m = *view.sky.moment;
    const double symbol = view.symbolSize;
    const bool labels = view.sky.options.HORIZONLABELSON;
    PlotDisc(surface, view, PointOf(view, m.sun), SunMoonRadius * symbol, SunColour);
    PlotMoon(surface, view);
    if (labels)
        LabelBodies(surface, view);
    // The dusk colour is turned into a Windows RGB integer, the form FadeColour takes along with
    // the object's own colour.
    const int dusk = ui::WindowsRgbFromColour(view.sky.duskColour);
    for (const MomentObject& object : m.objects) {
        const QPointF p = PointOf(view, object.place);
        const double size = object.Size * symbol;
        // Objects of Kind 'T' are drawn as radiants faded towards the dusk colour by their
        // Activity. Every other kind is a disc in its own colour.
        if (object.Kind == 'T')
            PlotRadiant(surface, view, p, size,
                        ui::ColourFromWindowsRgb(graph::FadeColour(object.Colour, object.Activity, dusk)));
        else
            PlotDisc(surface, view, p, size, ui::ColourFromWindowsRgb(object.Colour));
    }
    // The names are drawn in a second pass, after all symbols, so that no later symbol is painted
    // over a name.
    if (labels)
        for (const MomentObject& object : m.objects)
            LabelSymbol(surface, view, object.place.altitude, object.place.azimuth, object.Size * symbol,
                        LabelSide::Right, object.Name.trimmed());
}

void LabelSymbol(ui::Surface& surface, const HorizonView& view, double altitude, double azimuth, double offset,
                 LabelSide side, const QString& text, const QColor& colour)
{
    // The test is written as !(altitude >= 0) so that a NaN altitude is skipped too.
    if (!(altitude >= 0) || !std::isfinite(azimuth))
        return;
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    const double x = HorizonX(azimuth, view.orientation);
    const double width = surface.TextWidth(text);
    const double height = surface.TextHeight();
    // The text starts twice `offset` right of the point or ends twice `offset` left of it.
    // Example: x 100, offset 3, width 20 gives right 106 and left 74. Side Right flips to left
    // only when 106 + 20 exceeds PanoramaDegrees.
    const double right = x + 2 * offset;
    const double left = x - 2 * offset - width;
    double start = 0;
    if (side == LabelSide::Right)
        start = right + width > PanoramaDegrees ? left : right;
    else
        start = left < 0 ? right : left;
    // The text is centred on the altitude but held between the text height and ZenithAltitude.
    const double top = std::clamp(altitude + height / 2, height, ZenithAltitude);
    // A default (invalid) QColor means the view's outline colour.
    surface.DrawText(start, top, text, colour.isValid() ? colour : view.sky.OutlineColour());
}

std::vector<PointerLabel> HorizonPointerLabels(const HorizonView& view, double x, double y)
{
    std::vector<PointerLabel> labels;
    if (!view.WithMoment())
        return labels;
    const SkyMoment& m = *view.sky.moment;
    const double symbol = view.symbolSize;
    // The Sun and the Moon are each tested and may both be named, whereas the objects stop at the
    // first hit.
    const double reach = SunMoonReach * symbol;
    for (const auto& [body, name] : {std::pair(&m.sun, "Sun"), std::pair(&m.moon, "Moon")})
        if (Within(view, PointOf(view, *body), x, y, reach))
            labels.push_back({{body->azimuth, body->altitude}, reach, QLatin1String(name), QColor()});
    for (const MomentObject& object : m.objects) {
        if (Within(view, PointOf(view, object.place), x, y, object.Size * symbol)) {
            labels.push_back({{object.place.azimuth, object.place.altitude}, object.Size * symbol, object.Name.trimmed(),
                              QColor()});
            break;
        }
    }
    // Star names and then planets are searched, each in its horizon stage. The planets are skipped
    // when AllPlanets() is true.
    FirstNamed(view, view.sky.tables->StarNames.Horizon, x, y, view.sky.colours.starName, labels);
    if (!view.sky.AllPlanets())
        FirstNamed(view, view.sky.tables->Planets.Horizon, x, y, view.sky.colours.planetName, labels);
    return labels;
}

void DrawHorizonPointerLabels(ui::Surface& surface, const HorizonView& view, const std::vector<PointerLabel>& labels)
{
    LabelSide side = LabelSide::Right;
    for (const PointerLabel& label : labels) {
        LabelSymbol(surface, view, label.point.y(), label.point.x(), label.offset, side, label.text, label.colour);
        // Sides alternate Right, Left, Right for the labels in the order HorizonPointerLabels
        // added them.
        side = side == LabelSide::Right ? LabelSide::Left : LabelSide::Right;
    }
}

} // namespace sky
