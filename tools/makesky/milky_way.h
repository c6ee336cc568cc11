#pragma once
// The Milky Way's isophotes from Axel Mellinger's all-sky panorama (stars removed) as Debian's
// stellarium-data ships it: textures/milkyway.png, an equirectangular map in equatorial J2000.0.
#include <QImage>

#include <vector>

#include "makesky/contours.h"
#include "makesky/isophote_sets.h"

namespace makesky {

// The panorama's mapping, found from features of known position (see PanoramaLandmarks): the
// centre of pixel column x lies at right ascension 90 - (x + 0.5) * 360 / width degrees (right
// ascension runs right to left, 6h at the left edge), the centre of row y at declination
// 90 - (y + 0.5) * 180 / height degrees (north up).
double PanoramaRightAscension(double x, int width);
double PanoramaDeclination(double y, int height);

struct Landmark {
    const char* name;
    double raDegrees, decDegrees; // published J2000.0 position
    double radiusDegrees;          // the window the centroid is measured in
    double foundRa, foundDec;      // the brightness-weighted centroid in the panorama
};

// The Large and Small Magellanic Clouds' centroids in the panorama under the mapping above,
// against their published positions, to confirm the mapping on each regeneration.
std::vector<Landmark> PanoramaLandmarks(const QImage& panorama);

// The panorama's luminance resampled on a grid of galactic longitude -180..180 (wrapping) and
// latitude -90..90 every `stepDegrees`, the galactic frame being the one SKY.DAT's reader uses,
// then smoothed with a Gaussian of sigmaDegrees.
Grid GalacticGrid(const QImage& panorama, double stepDegrees, double sigmaDegrees);

// The levels' thresholds in the grid's luminance, "A" the faintest: spaced geometrically from the
// 15th percentile of the band within 20 degrees of the galactic equator (so that A outlines the band
// as the naked eye sees it) towards the 99.9th percentile of the sky (the brightest star clouds).
std::vector<double> MilkyWayThresholds(const Grid& grid, int levels);

} // namespace makesky
