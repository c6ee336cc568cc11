#pragma once
// A picture of isophote sets in their own plane (galactic l, b or elongation, latitude), for a
// quick look at what the converter made.
#include <QImage>

#include <vector>

#include "makesky/sky_sections.h"

namespace makesky {

// Filled isophotes painted in order in greys by level, on black; x from xMin to xMax degrees
// (longitudes are taken modulo 360 into that span), y from -90 to 90, north up. Grid lines every 30
// degrees.
QImage DebugPicture(const std::vector<Isophote>& filled, double xMin, double xMax, int width);

} // namespace makesky
