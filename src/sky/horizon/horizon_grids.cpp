/*
 * Draws the horizon view's grids: azimuth and altitude lines, the equator, ecliptic and galactic
 * equator as ticked great circles, the legend and the cardinal points. Each great circle is
 * sampled along its own longitude by a FamilyPlace. That function turns (longitude, latitude) in
 * degrees into azimuth and altitude in the view's frame. DrawGreatCircle joins the samples,
 * collects ticks while drawing, draws them after the whole line, then names the poles that are up.
 * Lines crossing the seam run out of both edges, and text near an edge is repeated through
 * SeamCopies.
 */
#include "sky/horizon/horizon_grids.h"

#include "astro/constants.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/horizon/horizon_view.h"
#include "sky/zenith/grid_lines.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <cmath>
#include <functional>
#include <vector>

namespace sky {

namespace {

constexpr double TickHalfDegrees = 2;
const QString LegendGap(4, QLatin1Char(' '));

// A great circle in its own longitude (degrees; latitude 0) with its ticks, labels and poles.
struct GreatCircle {
    QColor colour;
    int points = 361;
    double step = 1;        // longitude between points, degrees
    bool onlyAbove = false; // a segment is drawn only when one of its ends is above altitude 0
    int tickEvery = 10;     // points
    int labelEvery = 30;    // points
    // tickText turns a longitude in degrees into a label: the degree circles keep TickDegreesText
    // and the equator uses hours.
    QString (*tickText)(double longitudeDeg) = TickDegreesText;
    FamilyPlace place;
    QString southPole, northPole;
};

// The line from a to b; one that crosses the seam (ends more than 180 degrees apart) runs out of
// both edges: once with its first end moved by 360 degrees, once with its second.
void SeamLine(ui::Surface& surface, QPointF a, QPointF b, const QColor& colour)
{
    // Ends within half the panorama are joined directly. Example with width 360: a at 350 and b at
    // 5 differ by 345, so shift is -360. One line runs from -10 to 5, the other from 350 to 365.
    if (std::abs(b.x() - a.x()) <= PanoramaDegrees / 2) {
        surface.Line(a.x(), a.y(), b.x(), b.y(), colour);
        return;
    }
    const double shift = a.x() > b.x() ? -PanoramaDegrees : PanoramaDegrees;
    surface.Line(a.x() + shift, a.y(), b.x(), b.y(), colour);
    surface.Line(a.x(), a.y(), b.x() - shift, b.y(), colour);
}

struct Tick {
    QPointF from, to;
    QString text;
};

// TickSize: across the segment just drawn at its end, 2 degrees to each side, perpendicular on the
// device (the panorama's units of x and y differ in pixels).
Tick TickAt(const HorizonView& view, QPointF a, QPointF b)
{
    // dx is taken the short way across the seam, so the tick follows the direction of the segment
    // actually drawn.
    double dx = b.x() - a.x();
    if (std::abs(dx) > PanoramaDegrees / 2)
        dx += dx > 0 ? -PanoramaDegrees : PanoramaDegrees;
    // The direction is measured in device units by dividing by the pixel sizes, then turned by a
    // quarter turn to get the perpendicular.
    const double angle = std::atan2((b.y() - a.y()) / view.pixelY, dx / view.pixelX) + astro::Pi / 2;
    const double halfPixels = TickHalfDegrees / view.pixelX;
    // The x component is 2 cos(angle) and the y component is 2 sin(angle) * pixelY / pixelX. The
    // tick is centred on b, the segment's end.
    const QPointF half(halfPixels * std::cos(angle) * view.pixelX, halfPixels * std::sin(angle) * view.pixelY);
    return {b - half, b + half, QString()};
}

void DrawCentredAcrossSeam(ui::Surface& surface, QPointF point, const QString& text, const QColor& colour)
{
    const double width = surface.TextWidth(text);
    // The copies reach half the text width, so a name overlapping an edge is also drawn at the
    // other.
    for (const double x : SeamCopies(point.x(), width / 2))
        DrawCentredText(surface, {x, point.y()}, text, colour);
}

void DrawGreatCircle(ui::Surface& surface, const HorizonView& view, const GreatCircle& circle)
{
    if (!view.WithMoment())
        return;
    ui::SurfaceStateGuard guard(surface);
    SetGridStyle(surface, view.sky, true);
    surface.SetFontBold(false);
    std::vector<Tick> ticks;
    QPointF previous;
    double previousAltitude = 0;
    for (int i = 0; i < circle.points; ++i) {
        const double longitude = i * circle.step;
        const HorizontalPlace h = circle.place(longitude, 0);
        const QPointF point(HorizonX(h.azimuthDeg, view.orientation), h.altitudeDeg);
        // The first point only starts the line. With onlyAbove, a segment is skipped only when
        // both ends are at or below 0, so segments crossing the horizon are kept.
        const bool drawn = i > 0 && (!circle.onlyAbove || previousAltitude > 0 || h.altitudeDeg > 0);
        if (drawn) {
            SeamLine(surface, previous, point, circle.colour);
            // Ticks go only on drawn segments. Because i 0 is never drawn, longitude 0 gets no
            // tick; with 361 points, i 360 closes the circle and carries the 360 label.
            if (i % circle.tickEvery == 0) {
                Tick tick = TickAt(view, previous, point);
                if (i % circle.labelEvery == 0)
                    tick.text = circle.tickText(longitude);
                ticks.push_back(tick);
            }
        }
        previous = point;
        previousAltitude = h.altitudeDeg;
    }
    // Ticks are drawn solid after the whole circle, not in the grid style set above.
    surface.SetLineStyle(ui::LineStyle::Solid);
    for (const Tick& tick : ticks) {
        // Each tick and its text repeat at the seam copies, whose reach is the text width plus the
        // tick half length. shift moves the tick's start along with its end.
        for (const double x : SeamCopies(tick.to.x(), surface.TextWidth(tick.text) + TickHalfDegrees)) {
            const double shift = x - tick.to.x();
            surface.Line(tick.from.x() + shift, tick.from.y(), x, tick.to.y(), circle.colour);
            if (!tick.text.isEmpty())
                surface.DrawText(x, tick.to.y(), tick.text, circle.colour);
        }
    }
    // DrawPole: each pole's name where the pole is at or above the horizon.
    surface.SetFontBold(true);
    // The poles are latitude -ZenithAltitude and +ZenithAltitude in the circle's own frame, looked
    // up at longitude 0.
    for (const auto& [latitude, name] : {std::pair(-ZenithAltitude, circle.southPole), std::pair(ZenithAltitude, circle.northPole)}) {
        const HorizontalPlace pole = circle.place(0, latitude);
        if (pole.altitudeDeg >= 0)
            DrawCentredAcrossSeam(surface, {HorizonX(pole.azimuthDeg, view.orientation), pole.altitudeDeg}, name,
                                  circle.colour);
    }
}

// The frame is captured by value, so the returned FamilyPlace holds no reference to the view. Its
// degree arguments are turned into the radians toHorizon takes.
FamilyPlace PlaceOf(const HorizonView& view, HorizontalPlace (*toHorizon)(const SkyFrame&, double, double))
{
    const SkyFrame frame = view.sky.frame;
    return [frame, toHorizon](double longitude, double latitude) {
        return toHorizon(frame, longitude * astro::DegToRad, latitude * astro::DegToRad);
    };
}

// The ecliptic and the galactic equator: a point every degree of longitude, a tick every 10, a label
// every 30.
GreatCircle DegreeCircle(const HorizonView& view, const QColor& colour,
                         HorizontalPlace (*toHorizon)(const SkyFrame&, double, double), const QString& south,
                         const QString& north)
{
    GreatCircle circle;
    circle.colour = colour;
    circle.place = PlaceOf(view, toHorizon);
    circle.southPole = south;
    circle.northPole = north;
    return circle;
}

} // namespace

void DrawAzimuthLines(ui::Surface& surface, const HorizonView& view)
{
    ui::SurfaceStateGuard guard(surface);
    SetGridStyle(surface, view.sky, false);
    // Thin lines go every 10 degrees of azimuth, then bold ones every 30 over them. The bold pass
    // includes 360, so the 0 azimuth gets a line.
    for (int azimuth = 10; azimuth <= 350; azimuth += 10) {
        const double x = HorizonX(azimuth, view.orientation);
        surface.Line(x, 0, x, ZenithAltitude, view.sky.colours.grid);
    }
    SetGridStyle(surface, view.sky, true);
    for (int azimuth = 30; azimuth <= 360; azimuth += 30) {
        const double x = HorizonX(azimuth, view.orientation);
        surface.Line(x, 0, x, ZenithAltitude, view.sky.colours.grid);
    }
}

void DrawAltitudeLines(ui::Surface& surface, const HorizonView& view)
{
    ui::SurfaceStateGuard guard(surface);
    // Non-bold lines are drawn at 10, 20, 40, 50, 70 and 80, and bold ones at 30 and 60. The
    // condition puts each altitude in exactly one pass.
    for (const bool bold : {false, true}) {
        SetGridStyle(surface, view.sky, bold);
        for (int altitude = 10; altitude <= 80; altitude += 10)
            if ((altitude % 30 == 0) == bold)
                surface.Line(0, altitude, PanoramaDegrees, altitude, view.sky.colours.grid);
    }
}

void DrawEquator(ui::Surface& surface, const HorizonView& view)
{
    GreatCircle circle;
    circle.colour = view.sky.colours.equator;
    circle.points = 241; // right ascension 0 to 24 hours in steps of 0.1 hour
    // 240 steps of 1.5 degrees cover 360 degrees. A tick every 10 points falls on each hour (15
    // degrees), and a label every 20 points on every 2 hours.
    circle.step = 1.5;
    // On the equator, a segment with both ends at or below the horizon is skipped. The ecliptic
    // and galactic circles keep onlyAbove false.
    circle.onlyAbove = true;
    circle.tickEvery = 10;
    circle.labelEvery = 20;
    circle.tickText = TickHoursText;
    circle.place = PlaceOf(view, HorizontalOf);
    circle.southPole = QStringLiteral("SP");
    circle.northPole = QStringLiteral("NP");
    DrawGreatCircle(surface, view, circle);
}

void DrawEcliptic(ui::Surface& surface, const HorizonView& view)
{
    DrawGreatCircle(surface, view,
                    DegreeCircle(view, view.sky.colours.ecliptic, HorizontalOfEcliptic, QStringLiteral("SEP"),
                                 QStringLiteral("NEP")));
}

void DrawGalactic(ui::Surface& surface, const HorizonView& view)
{
    DrawGreatCircle(surface, view,
                    DegreeCircle(view, view.sky.colours.galactic, HorizontalOfGalactic, QStringLiteral("SGP"),
                                 QStringLiteral("NGP")));
}

void PlotLegend(ui::Surface& surface, const HorizonView& view)
{
    const SkyViewOptions& o = view.sky.options;
    const SkyViewColours& c = view.sky.colours;
    // The three circles enter the legend only with a moment, as DrawGreatCircle draws nothing
    // without one.
    const bool circles = view.WithMoment();
    const std::pair<bool, std::pair<const char*, QColor>> entries[] = {
        {circles && o.SHOWEQUATOR, {"Equator", c.equator}},
        {circles && o.SHOWECLIPTIC, {"Ecliptic", c.ecliptic}},
        {circles && o.SHOWGALACTIC, {"Galactic equator", c.galactic}},
        {o.SHOWALTAZGRID, {"Altitude + azimuth", c.grid}},
    };
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    // Entries run along the top edge from x = pixelX. Each DrawText result is taken as the next
    // entry's start, with LegendGap's four spaces after each name.
    double x = view.pixelX;
    for (const auto& [shown, entry] : entries)
        if (shown)
            x = surface.DrawText(x, ZenithAltitude, QLatin1String(entry.first) + LegendGap, entry.second);
}

void DrawCardinalPoints(ui::Surface& surface, const HorizonView& view)
{
    static const char* const names[] = {"N", "E", "S", "W"};
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(true);
    // Letters are placed at y equal to the text height, the lowest height LabelSymbol allows.
    const double height = surface.TextHeight();
    for (int i = 0; i < 4; ++i) {
        const QString name = QLatin1String(names[i]);
        const double width = surface.TextWidth(name);
        // N, E, S and W sit at azimuth 0, 90, 180 and 270, each centred on its x and repeated
        // across the seam.
        const double centre = HorizonX(90.0 * i, view.orientation);
        for (const double x : SeamCopies(centre, width / 2))
            surface.DrawText(x - width / 2, height, name, view.sky.colours.cardinal);
    }
}

} // namespace sky
