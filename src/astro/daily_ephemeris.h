#pragma once
// One day of a run's table: every position the darkness graph reads for that day.

namespace astro {

// All angles radians, at 0h UT of the day. A record never filled is all zero (julianDay 0).
struct DailyEphemeris {
    double julianDay = 0;           // 0h UT of the day (whole number + 0.5)
    double objectRa = 0;            // the chosen object, geocentric, mean equator and equinox of
    double objectDec = 0;           // date (a fixed object: of the range's middle); NoValue for a
                                    // meteor radiant outside its season
    double sunRa = 0;               // the Sun, mean equator and equinox of date
    double sunDec = 0;
    double sunLongitude = 0;        // the Sun's geometric ecliptic longitude, J2000.0
    double moonRa = 0;              // the Moon, mean equator and equinox of date
    double moonDec = 0;
    double moonDistance = 0;        // km
    double objectSunDistance = 0;   // r, AU; 0 where not applicable
    double objectEarthDistance = 0; // Delta, AU; 0 where not applicable
    double sunDistance = 0;         // R, AU
    double earthX = 0, earthY = 0, earthZ = 0;    // Earth's heliocentric vector, AU, J2000.0
    double objectX = 0, objectY = 0, objectZ = 0; // object's heliocentric vector, AU, J2000.0
};

} // namespace astro
