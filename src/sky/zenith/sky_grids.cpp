/*
 * Draws the zenith chart's coordinate grids. Each equatorial, ecliptic or galactic family is
 * described by a FamilySpec, whose `place` maps the family's longitude and latitude in degrees to
 * a horizon place. DrawFamily then strokes the meridians, parallels, labels and great circle with
 * its ticks. Horizon crossings of the labelled meridians are not drawn at once: they are queued in
 * chart.crossingLabels. DrawGridLabels draws that queue and empties it, so it must run after the
 * families. The horizontal grid, its labels and the cardinal points go straight from azimuth and
 * altitude through TransformFlatSky.
 */
#include "sky/zenith/sky_grids.h"

#include "astro/constants.h"
#include "sky/zenith/grid_lines.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace sky {

namespace {

// Multiplied by chart.view.symbolSize, so a whole tick spans three symbol sizes.
constexpr double TickHalfLength = 1.5; // symbol sizes
constexpr double PoleLatitude = 90;

// How a family of great circles is laid out, in its own longitude and latitude (degrees).
struct FamilySpec {
    QColor colour;
    bool gridShown = false;
    bool circleShown = false;
    // Built by the Draw functions below; each one captures a copy of the chart's frame.
    FamilyPlace place;
    // Meridians: `meridians` lines `meridianStep` apart, each from latitude -85 to 85 in steps of 5,
    // bold every `boldEvery` lines; those of every `boldEvery`-th line are labelled where they cross
    // the horizon.
    int meridians = 36;
    // With the defaults, 36 meridians 10 degrees apart cover 0..350.
    double meridianStep = 10;
    int boldEvery = 3;
    // Parallels: -80 to 80 every 10, bold every 30, through longitude 0..360 in `parallelStep`.
    double parallelStep = 5;
    bool skipFarParallels = false; // equatorial: skip where latitude - declination >= 120
    // The great circle: points `parallelStep` apart, a tick every `tickEvery` points, labelled
    // every `labelEvery` points.
    int tickEvery = 2;
    int labelEvery = 6;
    std::function<QString(double longitudeDeg)> longitudeText; // meridian labels
    std::function<QString(double longitudeDeg)> tickText;      // the circle's tick labels
    std::vector<std::pair<double, double>> latitudeLabels;    // (longitude, latitude)
    QString southPole, northPole;
};

struct Tick {
    QPointF from, to;
    QString text;
};

// Rounded and zero-padded to two digits: 5 gives "05" and -30 gives "-30".
QString LatitudeText(double latitudeDeg)
{
    return QString::asprintf("%02d", int(std::lround(latitudeDeg)));
}

QString DegreesText(double longitudeDeg)
{
    // A value of 360 wraps to "000"; 45 gives "045".
    return QString::asprintf("%03d", int(std::lround(longitudeDeg)) % 360);
}

QString HoursText(double longitudeDeg)
{
    // Degrees become hours, 15 to the hour: 225 gives "15h", and 360 wraps to "00h".
    return QString::asprintf("%02dh", int(std::lround(longitudeDeg / 15)) % 24);
}

void DrawFamilyGrid(ui::Surface& surface, ZenithChart& chart, const FamilySpec& family)
{
    const double latitudeDeg = chart.frame.latitude * astro::RadToDeg;
    for (int m = 0; m < family.meridians; ++m) {
        const double longitude = m * family.meridianStep;
        // 35 points from -85 to 85, since -85 + 5 * 34 = 85.
        const TracedLine line = TraceLine(chart, family.place, 35, [&](int i) { return QPointF(longitude, -85 + 5 * i); });
        SetGridStyle(surface, chart, m % family.boldEvery == 0);
        StrokeLine(surface, line, family.colour);
        // Only bold meridians are labelled. Their horizon crossings are queued for DrawGridLabels
        // instead of being drawn here.
        if (m % family.boldEvery != 0)
            continue;
        for (const QPointF& crossing : line.HorizonCrossings())
            chart.crossingLabels.push_back({crossing, family.longitudeText(longitude), family.colour});
    }
    // The extra point lands on 360 and closes the circle onto its first point: 360 / 5 + 1 = 73
    // points, or 97 for the equator's 3.75.
    const int parallelPoints = int(std::lround(360 / family.parallelStep)) + 1;
    for (int latitude = -80; latitude <= 80; latitude += 10) {
        // The highest altitude of a parallel is 90 - |latitude - declination|. At latitude 40,
        // declination -80 gives 120, so that parallel never climbs above -30 and is skipped.
        if (family.skipFarParallels && latitudeDeg - latitude >= 120)
            continue;
        const TracedLine line = TraceLine(chart, family.place, parallelPoints,
                                          [&](int i) { return QPointF(i * family.parallelStep, latitude); });
        // Bold parallels are at -60, -30, 0, 30 and 60.
        SetGridStyle(surface, chart, latitude % 30 == 0);
        StrokeLine(surface, line, family.colour);
    }
}

// Labels printed with the family's lines: where the labelled meridians meet the great circle (when
// it is not shown itself), the latitude labels and the poles.
void DrawFamilyLabels(ui::Surface& surface, const ZenithChart& chart, const FamilySpec& family)
{
    // Draws only places above the true horizon, projected with TransformFlatSky.
    auto above = [&](double longitude, double latitude, auto&& draw) {
        const HorizontalPlace h = family.place(longitude, latitude);
        if (h.altitudeDeg > 0)
            draw(TransformFlatSky(chart.view, h.azimuthDeg, h.altitudeDeg));
    };
    if (!family.circleShown)
        for (int m = 0; m < family.meridians; m += family.boldEvery) {
            const double longitude = m * family.meridianStep;
            above(longitude, 0, [&](QPointF p) { surface.DrawText(p.x(), p.y(), family.longitudeText(longitude), family.colour); });
        }
    // Not a structured binding: clang 14, which builds the fuzz targets, cannot capture one in a lambda.
    for (const std::pair<double, double>& label : family.latitudeLabels)
        above(label.first, label.second,
              [&](QPointF p) { surface.DrawText(p.x(), p.y(), LatitudeText(label.second), family.colour); });
    // Only the pole names are bold. The flag is cleared again because DrawFamily goes on to the
    // great circle in the same state.
    surface.SetFontBold(true);
    above(0, -PoleLatitude, [&](QPointF p) { DrawCentredText(surface, p, family.southPole, family.colour); });
    above(0, PoleLatitude, [&](QPointF p) { DrawCentredText(surface, p, family.northPole, family.colour); });
    surface.SetFontBold(false);
}

// The family's great circle, with a tick at every `tickEvery`-th point whose segment was drawn.
void DrawGreatCircle(ui::Surface& surface, const ZenithChart& chart, const FamilySpec& family)
{
    // The same point count as the parallels, so the last point closes the circle.
    const int points = int(std::lround(360 / family.parallelStep)) + 1;
    const TracedLine line =
        TraceLine(chart, family.place, points, [&](int i) { return QPointF(i * family.parallelStep, 0); });
    // Together with the grid, the circle is drawn solid and two wide so that it stands out. On its
    // own it takes the bold grid style.
    if (family.gridShown) {
        surface.SetLineStyle(ui::LineStyle::Solid);
        surface.SetDrawWidth(2);
    } else {
        SetGridStyle(surface, chart, true);
    }
    StrokeLine(surface, line, family.colour);

    std::vector<Tick> ticks;
    const double halfLength = TickHalfLength * chart.view.symbolSize;
    // Starts at tickEvery and never at 0, so points[i - 1] always exists.
    for (int i = family.tickEvery; i < points; i += family.tickEvery) {
        // Skips any point whose segment the traced line reports as not drawn, so no tick floats
        // over a hidden part.
        if (!line.SegmentDrawn(std::size_t(i)))
            continue;
        const QPointF d = line.points[i] - line.points[i - 1];
        // Adding a quarter turn to the segment's direction makes the tick cross the circle at a
        // right angle.
        const double angle = std::atan2(d.y(), d.x()) + astro::Pi / 2;
        const QPointF half(halfLength * std::cos(angle), halfLength * std::sin(angle));
        // For the equator, a tick every 4 points of 3.75 degrees is one hour, and a label every 12
        // points is 45 degrees. The degree families tick every 10 and label every 30.
        ticks.push_back({line.points[i] - half, line.points[i] + half,
                         i % family.labelEvery == 0 ? family.tickText(i * family.parallelStep) : QString()});
    }
    // Ticks are gathered first, then drawn thin and solid after the circle, whatever style the
    // circle used.
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetDrawWidth(1);
    for (const Tick& tick : ticks) {
        surface.Line(tick.from.x(), tick.from.y(), tick.to.x(), tick.to.y(), family.colour);
        if (!tick.text.isEmpty())
            surface.DrawText(tick.to.x(), tick.to.y(), tick.text, family.colour);
    }
}

void DrawFamily(ui::Surface& surface, ZenithChart& chart, const FamilySpec& family)
{
    // Returns before the state guard, so the surface is left untouched when there is no moment or
    // neither part is shown.
    if (!chart.moment || (!family.gridShown && !family.circleShown))
        return;
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    if (family.gridShown) {
        DrawFamilyGrid(surface, chart, family);
        DrawFamilyLabels(surface, chart, family);
    }
    if (family.circleShown)
        DrawGreatCircle(surface, chart, family);
}

// The ecliptic and the galactic family share their layout; `toHorizon` turns their coordinates
// (radians) into azimuth and altitude.
void DrawDegreeFamily(ui::Surface& surface, ZenithChart& chart, const QColor& colour, bool grid, bool circle,
                      HorizontalPlace (*toHorizon)(const SkyFrame&, double, double), QString south, QString north)
{
    FamilySpec family;
    family.colour = colour;
    family.gridShown = grid;
    family.circleShown = circle;
    // The frame is copied into the lambda, so `place` does not depend on the chart while the
    // family draws.
    const SkyFrame frame = chart.frame;
    family.place = [frame, toHorizon](double longitude, double latitude) {
        return toHorizon(frame, longitude * astro::DegToRad, latitude * astro::DegToRad);
    };
    family.longitudeText = DegreesText;
    family.tickText = TickDegreesText;
    // Latitude labels at longitudes 0, 60 and so on up to 300, at -60, -30 and 30. The +60 labels
    // go only at 0, 120 and 240.
    for (int longitude = 0; longitude < 360; longitude += 60) {
        for (const double latitude : {-60.0, -30.0, 30.0})
            family.latitudeLabels.emplace_back(longitude, latitude);
        if (longitude % 120 == 0)
            family.latitudeLabels.emplace_back(longitude, 60.0);
    }
    family.southPole = std::move(south);
    family.northPole = std::move(north);
    DrawFamily(surface, chart, family);
}

} // namespace

void DrawEquator(ui::Surface& surface, ZenithChart& chart)
{
    const SkyViewOptions& o = chart.options;
    FamilySpec family;
    family.colour = chart.colours.equator;
    family.gridShown = o.SHOWEQUATORIALGRID;
    family.circleShown = o.SHOWEQUATOR;
    const SkyFrame frame = chart.frame;
    family.place = [frame](double longitude, double latitude) {
        return HorizontalOf(frame, longitude * astro::DegToRad, latitude * astro::DegToRad);
    };
    // Hour meridians: 24 of them 15 degrees apart. The parallels step a quarter hour, 3.75
    // degrees.
    family.meridians = 24;
    family.meridianStep = 15;
    family.parallelStep = 3.75;
    family.skipFarParallels = true;
    family.tickEvery = 4;
    family.labelEvery = 12;
    family.longitudeText = HoursText;
    family.tickText = TickHoursText;
    // Declination labels at 0h, 6h, 12h and 18h, at plus and minus 30 and 60.
    for (const int hour : {0, 6, 12, 18})
        for (const double declination : {-60.0, -30.0, 30.0, 60.0})
            family.latitudeLabels.emplace_back(hour * 15.0, declination);
    family.southPole = QStringLiteral("SP");
    family.northPole = QStringLiteral("NP");
    DrawFamily(surface, chart, family);
}

void DrawEcliptic(ui::Surface& surface, ZenithChart& chart)
{
    DrawDegreeFamily(surface, chart, chart.colours.ecliptic, chart.options.SHOWECLIPTICGRID, chart.options.SHOWECLIPTIC,
                     HorizontalOfEcliptic, QStringLiteral("SEP"), QStringLiteral("NEP"));
}

void DrawGalactic(ui::Surface& surface, ZenithChart& chart)
{
    DrawDegreeFamily(surface, chart, chart.colours.galactic, chart.options.SHOWGALACTICGRID, chart.options.SHOWGALACTIC,
                     HorizontalOfGalactic, QStringLiteral("SGP"), QStringLiteral("NGP"));
}

void DrawHorizontalGrids(ui::Surface& surface, const ZenithChart& chart)
{
    if (!chart.options.SHOWALTAZGRID)
        return;
    ui::SurfaceStateGuard guard(surface);
    // A transparent fill, so the altitude circles draw only their outlines.
    surface.SetFillStyle(ui::FillStyle::Transparent);
    const QPointF zenith = chart.view.ZenithPoint();
    // Two passes, thin then bold, so the style is set twice rather than once per line, and bold
    // lines lie over thin ones.
    for (const bool bold : {false, true}) {
        SetGridStyle(surface, chart, bold);
        for (int azimuth = 0; azimuth < 360; azimuth += 10) {
            // Multiples of 30 degrees are drawn in the bold pass, the rest in the thin pass.
            if ((azimuth % 30 == 0) != bold)
                continue;
            const QPointF low = TransformFlatSky(chart.view, azimuth, 0);
            // Azimuth lines stop at altitude 85 and do not reach the zenith.
            const QPointF high = TransformFlatSky(chart.view, azimuth, 85);
            surface.Line(low.x(), low.y(), high.x(), high.y(), chart.colours.grid);
        }
        for (int altitude = 10; altitude <= 80; altitude += 10)
            if ((altitude % 30 == 0) == bold)
                surface.Circle(zenith.x(), zenith.y(), ScaledZenithDistance(90 - altitude), chart.colours.grid);
    }
}

void DrawHorizontalLabels(ui::Surface& surface, const ZenithChart& chart)
{
    ui::SurfaceStateGuard guard(surface);
    const ZenithView& v = chart.view;
    const QColor colour = chart.colours.grid;
    surface.SetFontBold(true);
    // Zoomed to 1.5 or more, azimuths are labelled every 10 degrees; otherwise every 30.
    const int step = v.zoom >= 1.5 ? 10 : 30;
    for (int azimuth = 0; azimuth < 360; azimuth += step) {
        // When cardinal points are shown, 0, 90, 180 and 270 are left to their letters.
        if (chart.options.SHOWCARDINAL && azimuth % 90 == 0)
            continue;
        const QString text = DegreesText(azimuth);
        QPointF p = TransformFlatSky(v, azimuth, 0);
        // Kept inside the plot area: the text's box is moved in from an edge it would pass.
        const double width = surface.TextWidth(text);
        const double height = surface.TextHeight();
        // The x stays within one text width of left and right, and the y within one text height of
        // bottom and top.
        p.setX(std::clamp(p.x(), v.left + width, v.right - width));
        p.setY(std::clamp(p.y(), v.bottom + height, v.top - height));
        DrawCrossingText(surface, chart, p, text, colour);
    }
    surface.SetFontBold(false);
    // Altitude labels: "30" at six azimuths and "60" only at 0, 120 and 240.
    for (int azimuth = 0; azimuth < 360; azimuth += 60) {
        const QPointF p30 = TransformFlatSky(v, azimuth, 30);
        surface.DrawText(p30.x(), p30.y(), QStringLiteral("30"), colour);
        if (azimuth % 120 == 0) {
            const QPointF p60 = TransformFlatSky(v, azimuth, 60);
            surface.DrawText(p60.x(), p60.y(), QStringLiteral("60"), colour);
        }
    }
}

void DrawGridLabels(ui::Surface& surface, ZenithChart& chart)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(true);
    for (const CrossingLabel& label : chart.crossingLabels)
        DrawCrossingText(surface, chart, label.point, label.text, label.colour);
    // Emptied so that the next drawing starts with a fresh queue and no label is drawn twice.
    chart.crossingLabels.clear();
}

void DrawCardinalPoints(ui::Surface& surface, const ZenithChart& chart)
{
    static const char* const names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(true);
    // Eight points 45 degrees apart on the true horizon; those outside the plot area when zoomed
    // are left out.
    for (int i = 0; i < 8; ++i) {
        const QPointF p = TransformFlatSky(chart.view, 45.0 * i, 0);
        if (InPlotArea(chart.view, p.x(), p.y()))
            DrawCentredText(surface, p, QString::fromLatin1(names[i]), chart.colours.cardinal);
    }
}

} // namespace sky
