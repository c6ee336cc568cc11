/*
 * Computes, for the Sun, the Moon and an optional object, the ground points where the body stands
 * at a threshold altitude, then turns each such line into a closed pixel polygon for the map.
 * AltitudeCurves fills view.Curves from the view's sidereal time, body coordinates and thresholds.
 * CurvePolygons must run afterwards: it reads those curves with the view's Shift and Scale to fill
 * view.Polygons. Where a curve crosses the map's left or right edge, its polygon detours outside
 * the picture past a pole, so that a fill covers the intended side of the line.
 */
#include "world/daylight/altitude_curves.h"

#include "astro/angles.h"
#include "astro/constants.h"
#include "world/map/projection.h"
#include "world/time/map_time.h"

#include <cmath>

namespace world {
namespace {

constexpr double NeverReachedAltitude = 0.001;

double ReachableAltitude(double altitude, double declination)
{
    // E.g. altitude -0.1 with declination 0.05 becomes 0.001, while with declination 0.2 it stays
    // -0.1.
    return std::fabs(altitude) > std::fabs(declination) ? NeverReachedAltitude : altitude;
}

// The pole a polygon runs over: for the Sun the dark pole's opposite edge, for the Moon and the
// object the pole on their own side.
double PoleOf(Curve curve, double declination)
{
    if (curve == MoonCurve || curve == ObjectCurve)
        return declination > 0 ? 90 : -90;
    return declination > 0 ? -90 : 90;
}

double BodyDeclination(const WorldMapView& view, Curve curve)
{
    // Any curve other than the Moon and object curves takes the Sun's declination.
    if (curve == MoonCurve)
        return view.MoonDec;
    if (curve == ObjectCurve)
        return view.ObjectDec;
    return view.SunDec;
}

std::vector<QPointF> ClosedPolygon(const WorldMapView& view, const std::vector<LatLon>& curve, double pole)
{
    std::vector<QPointF> polygon;
    polygon.reserve(curve.size() + 16);
    double previousS = 0;
    double previousLatitude = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        const double s = WrapDegrees(curve[i].longitude + view.Shift);
        // A jump of more than 180 degrees between neighbouring points means the curve crossed the
        // map's edge.
        if (i > 0 && std::fabs(s - previousS) > 180) {
            // One degree outside the picture, first on the side the previous point left from, then
            // on the side the new point comes in at.
            const double x1 = (s > 0 ? -1 : 361) * view.Scale;
            const double x2 = (s > 0 ? 361 : -1) * view.Scale;
            const double yPrevious = std::round((90 - previousLatitude) * view.Scale);
            // Scaling the pole by 1.01 puts the detour beyond the map's top or bottom: for pole
            // 90, y = (90 - 90.9) * Scale, just above the picture.
            const double yPole = std::round((90 - 1.01 * pole) * view.Scale);
            polygon.insert(polygon.end(), {{x1, yPrevious}, {x1, yPole}, {x2, yPole}, {x2, yPrevious}});
        }
        // Pixel x counts degrees from -180 at the left edge and y from 90 at the top, both times
        // Scale and rounded.
        polygon.push_back({std::round((s + 180) * view.Scale), std::round((90 - curve[i].latitude) * view.Scale)});
        previousS = s;
        previousLatitude = curve[i].latitude;
    }
    // Repeating the first point closes the ring; an empty curve, such as a cleared object curve,
    // stays empty.
    if (!polygon.empty())
        polygon.push_back(polygon.front());
    return polygon;
}

} // namespace

std::vector<LatLon> AltitudeCurve(double siderealTime, double rightAscension, double declination, double altitude)
{
    // The line is traced as a circle on a sphere tilted by 90 degrees plus the declination, with b
    // running once round it; lambda0 turns it to the body's longitude from the negated sidereal
    // time and the right ascension, less a quarter turn.
    const double theta = -siderealTime;
    const double lambda0 = astro::NormRadians(theta + rightAscension - astro::Pi / 2);
    const double tilt = astro::Pi / 2 + declination;
    const double sinTilt = std::sin(tilt);
    const double cosTilt = std::cos(tilt);
    // With 361 points the last one (b = 360 degrees) repeats the first, so the line closes.
    std::vector<LatLon> curve(361);
    for (int i = 0; i <= 360; ++i) {
        const double b = i * astro::DegToRad;
        const double longitude =
            astro::NormSignedRadians(std::atan2(std::sin(b) * cosTilt - std::tan(-altitude) * sinTilt, std::cos(b)) + lambda0);
        const double latitude =
            astro::ArcSin(std::sin(-altitude) * cosTilt + std::cos(-altitude) * sinTilt * std::sin(b));
        curve[i] = {latitude * astro::RadToDeg, longitude * astro::RadToDeg};
    }
    return curve;
}

void AltitudeCurves(WorldMapView& view)
{
    const double sidereal = MomentSiderealTime(view);
    view.Curves[SunRiseCurve] = AltitudeCurve(sidereal, view.SunRa, view.SunDec, view.T1);
    view.Curves[SunDuskCurve] = AltitudeCurve(sidereal, view.SunRa, view.SunDec, view.T2);
    view.Curves[SunNightCurve] = AltitudeCurve(sidereal, view.SunRa, view.SunDec, view.T3);
    view.Curves[MoonCurve] =
        AltitudeCurve(sidereal, view.MoonRa, view.MoonDec, ReachableAltitude(view.T1, view.MoonDec));
    // Cleared first, so that without an object no curve from an earlier moment stays behind.
    view.Curves[ObjectCurve].clear();
    // Only a declination above NoObject counts as an object.
    if (view.ObjectDec > NoObject)
        view.Curves[ObjectCurve] =
            AltitudeCurve(sidereal, view.ObjectRa, view.ObjectDec, ReachableAltitude(view.T4, view.ObjectDec));
}

void CurvePolygons(WorldMapView& view)
{
    // Every polygon is rebuilt, an empty object curve included, so Polygons matches the current
    // Curves.
    for (int c = 0; c < CurveCount; ++c) {
        const Curve curve = Curve(c);
        view.Polygons[c] = ClosedPolygon(view, view.Curves[c], PoleOf(curve, BodyDeclination(view, curve)));
    }
}

} // namespace world
