/*
 * Converts between azimuth and panorama x, turns the panorama after drags and double-clicks, and
 * builds the skyline polygon and the seam copies that the drawing layers use. Panorama x values
 * pass through WithinCircle, so they stay in 0..360 whatever the orientation. Orientations come
 * back through WholeDegreesWithinCircle as whole degrees 0..359.
 */
#include "sky/horizon/horizon_projection.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

// std::fmod keeps the sign of its argument, so -30 stays -30 and is then moved to 330.
double WithinCircle(double degrees)
{
    degrees = std::fmod(degrees, PanoramaDegrees);
    return degrees < 0 ? degrees + PanoramaDegrees : degrees;
}

// Rounds to the nearest whole degree first and then wraps by whole turns: 359.6 rounds to 360 and
// becomes 0, and -0.4 rounds to 0.
int WholeDegreesWithinCircle(double degrees)
{
    int whole = int(std::nearbyint(degrees));
    while (whole >= 360)
        whole -= 360;
    while (whole < 0)
        whole += 360;
    return whole;
}

} // namespace

double HorizonX(double azimuthDeg, int orientation)
{
    // Adding a full turn before wrapping keeps the sum positive. For example, azimuth 10 with
    // orientation 350 gives 10 + 360 - 350 = 20.
    return WithinCircle(azimuthDeg + PanoramaDegrees - orientation);
}

double SkyAz(double x, int orientation)
{
    return WithinCircle(x - PanoramaDegrees + orientation);
}

// A drag to the right (releaseX > pressX) lowers the orientation. For example, orientation 10 with
// press 100 and release 130 gives -20, which wraps to 340.
int OrientationAfterDrag(int orientation, double pressX, double releaseX)
{
    return WholeDegreesWithinCircle(orientation + (pressX - releaseX));
}

// Worked case: orientation 300 and x 100 give azimuth 400, reduced to 40. Subtracting 180 gives
// -140, which wraps to 220, and HorizonX(40, 220) is then 180, the middle.
int OrientationCentredOn(int orientation, double x)
{
    double azimuth = orientation + x;
    if (azimuth >= PanoramaDegrees)
        azimuth -= PanoramaDegrees;
    return WholeDegreesWithinCircle(azimuth - PanoramaDegrees / 2);
}

std::vector<AzimuthLabel> AzimuthLabels(int orientation)
{
    constexpr int LabelStep = 30;
    constexpr double RepeatWithin = 5;
    std::vector<AzimuthLabel> labels;
    for (int azimuth = 0; azimuth < 360; azimuth += LabelStep)
        labels.push_back({azimuth, HorizonX(azimuth, orientation)});
    // Loops over a copy because push_back on `labels` may invalidate its iterators. The break
    // stops after the first label within 5 degrees of the left edge.
    for (const AzimuthLabel& label : std::vector<AzimuthLabel>(labels))
        if (label.x < RepeatWithin) {
            labels.push_back({label.azimuth, label.x + PanoramaDegrees});
            break;
        }
    return labels;
}

bool HorizonFlat(const data::HorizonAltitudes& horizon)
{
    return std::all_of(horizon.begin(), horizon.end(), [](std::int16_t altitude) { return altitude == 0; });
}

std::vector<QPointF> CalcHorizon(const data::HorizonAltitudes& horizon, int orientation)
{
    std::vector<QPointF> points;
    // Reserves one point per azimuth plus the four closing points added below.
    points.reserve(data::HorizonAzimuths + 4);
    // The int orientation is wrapped into 0..359 so that it can index the horizon. Point i is the
    // azimuth first + i, placed relative to `first`.
    const int first = WholeDegreesWithinCircle(orientation);
    for (int i = 0; i < data::HorizonAzimuths; ++i) {
        const int azimuth = (i + first) % data::HorizonAzimuths;
        points.emplace_back(HorizonX(azimuth, first), horizon[azimuth]);
    }
    // The skyline closes at the right edge with the altitude it starts with at the left.
    const double atOrientation = horizon[first];
    points.emplace_back(PanoramaDegrees, atOrientation);
    // The closing points sit at -1, below altitude 0 and left of x 0, so the filled polygon also
    // covers the bottom row and the left edge.
    points.emplace_back(PanoramaDegrees, -1);
    points.emplace_back(-1, -1);
    points.emplace_back(-1, atOrientation);
    return points;
}

std::vector<double> SeamCopies(double x, double width)
{
    // For example, x 2 with width 5 gives 2 and 362, and x 358 gives 358 and -2.
    std::vector<double> copies{x};
    if (x < width)
        copies.push_back(x + PanoramaDegrees);
    if (x > PanoramaDegrees - width)
        copies.push_back(x - PanoramaDegrees);
    return copies;
}

} // namespace sky
