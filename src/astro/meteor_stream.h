#pragma once
// A meteor stream as a record of the meteor-stream file holds it.
#include <cstdint>
#include <string>

namespace astro {

struct MeteorStream {
    std::string name;
    float solarLongitude = 0;    // the Sun's longitude (J2000.0) at the maximum, degrees, 0 to 360
    float radiantRa = 0;         // radiant at the maximum, hours (J2000.0)
    float radiantDec = 0;        // radiant at the maximum, degrees
    float dailyRa = 0;           // radiant drift, degrees a day
    float dailyDec = 0;          // degrees a day
    std::int32_t zhr = 0;        // zenithal hourly rate at the maximum
    float daysBefore = 0;        // days of activity before the maximum
    float daysAfter = 0;         // days of activity after the maximum
    float mainSlope = 0;         // per degree of solar longitude; 0 means 0.19
    std::int32_t backgroundZhr = 0; // rate of the background component; 0 or less: none
    float slopeBefore = 0;       // background slope before the maximum, per degree
    float slopeAfter = 0;        // background slope after the maximum, per degree
};

} // namespace astro
