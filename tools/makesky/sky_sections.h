#pragma once
// The sections of SKY.DAT as text, each one line ending in CR LF.
#include <QByteArray>

#include <string>
#include <vector>

#include "makeworld/topology.h"

namespace makesky {

struct Star {
    double raDegrees = 0;  // J2000.0
    double decDegrees = 0;
    double magnitude = 0;  // V
    char spectralClass = 0; // 'O' .. 'M', 0 unknown
};

struct StarName {
    double raDegrees = 0;
    double decDegrees = 0;
    std::string name; // ASCII, at most 16 characters
    double magnitude = 0;
};

struct ConstellationLabelPoint {
    double raDegrees = 0;
    double decDegrees = 0;
    std::string key; // 3 upper-case letters
    char style = 'T'; // 'M', 'N' or 'T'
};

// One isophote: a closed polygon (filled sets) or a polyline (line sets), x and y in degrees:
// galactic longitude and latitude, or elongation from the Sun and ecliptic latitude.
struct Isophote {
    char level = 'A';
    std::vector<makeworld::LonLat> points;
};

// The most records or points a section can hold (signed 16-bit counts).
inline constexpr int MaxSectionCount = 0x7FFF;

QByteArray StarSection(const std::vector<Star>& stars);                       // "RZ"
QByteArray StarNameSection(const std::vector<StarName>& names);               // "TZ"
QByteArray ConstellationSection(const std::vector<ConstellationLabelPoint>& labels); // "NZ"
// "MZ"/"LZ" (x a galactic longitude, stored modulo 360) or "ZZ"/"YZ" (x an elongation, -180..229.5).
QByteArray IsophoteSection(const char* tag, const char* trailer, const std::vector<Isophote>& isophotes,
                           bool elongation);

// Points in all isophotes.
int PointCount(const std::vector<Isophote>& isophotes);

} // namespace makesky
