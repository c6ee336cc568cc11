#pragma once
// The horizon view's panorama: azimuth along the width (360 degrees, starting at the orientation),
// altitude up the height. Panorama x runs 0 to 360 in degrees; y is the altitude in degrees.
#include "data/horizon_file.h"

#include <QPointF>

#include <vector>

namespace sky {

// The panorama's extent: its width in degrees of azimuth and the altitude at its top.
inline constexpr double PanoramaDegrees = 360;
inline constexpr double ZenithAltitude = 90;

// HorizonX: the panorama x of an azimuth (degrees), (azimuth + 360 - orientation) within 0..360.
double HorizonX(double azimuthDeg, int orientation);
// SkyAz: the azimuth at panorama x, the inverse of HorizonX.
double SkyAz(double x, int orientation);

// The orientation after dragging the panorama from pressX to releaseX: turned back by the drag,
// brought into 0..359 and rounded to a whole degree.
int OrientationAfterDrag(int orientation, double pressX, double releaseX);
// The orientation that brings the azimuth at panorama x to the middle (a double-click).
int OrientationCentredOn(int orientation, double x);

// AzimuthLabels: the labels under the picture, "0" to "330" every 30 degrees at their panorama x;
// a thirteenth repeats at the right edge the one that stands within 5 degrees of the left edge.
struct AzimuthLabel {
    int azimuth;
    double x;
};
std::vector<AzimuthLabel> AzimuthLabels(int orientation);

// True when every altitude is 0.
bool HorizonFlat(const data::HorizonAltitudes& horizon);

// CalcHorizon: the skyline's points in panorama degrees from the left edge to the right, closed by
// four points below the picture, for a polygon filled without outline.
std::vector<QPointF> CalcHorizon(const data::HorizonAltitudes& horizon, int orientation);

// The points of a label or symbol at x: x itself, and x moved by 360 degrees when it stands within
// `width` of the left or the right edge, so that it continues across the seam.
std::vector<double> SeamCopies(double x, double width);

} // namespace sky
