#pragma once
// The clicked moment: the site, the instant, the Sun, the Moon and the chosen objects at it, as a
// click on the graph or "Now" fills it and every window of the moment reads it.
#include <QString>

#include <cstdint>
#include <vector>

namespace sky {

// Marks a magnitude, rate or place that is not known.
inline constexpr double NoMomentValue = -100;

// What the graph showed when the moment was taken: which rows the windows of the moment show.
enum class MomentSubject { Sun, Moon, Fixed, Moving, Planet, AllPlanets, MeteorStream, List };

// A body's place at the moment.
struct BodyAtMoment {
    double altitude = NoMomentValue; // degrees, apparent (refraction added)
    double azimuth = NoMomentValue;  // degrees [0, 360), from north through east
    double rightAscension = 0;       // radians, J2000.0
    double declination = 0;          // radians, J2000.0
    double magnitude = NoMomentValue; // Rate: magnitude or observable hourly rate; -100 unknown
    int trend = 0;                   // sign of the altitude's change: 1 rising, -1 setting
};

// One chosen object at the moment. Kind: 'F' fixed, 'P' planet, 'M' / 'C' the moving object's
// style, 'T' meteor stream radiant.
struct MomentObject {
    QString Name;
    char Kind = 'F';
    BodyAtMoment place;
    std::int32_t Colour = 0; // Windows RGB
    float Size = 2;          // 1 or 2
    float Activity = 0;      // meteor radiants: 0 to 1, the relative activity
};

// The moment's texts as the status line and the windows show them.
struct MomentTexts {
    QString julianDate;     // "#######.000"
    QString utDate;         // "yyyy-mmm-dd"
    QString utTime;         // "hh:nn"
    QString localDate;      // "yyyy-mmm-dd"
    QString localTime;      // "hh:nn"
    QString weekday;        // "dddd", or "ddd" when the main window is narrow
    QString sidereal;       // "hh:nn", local sidereal time
    QString solarLongitude; // " 000.00", degrees
};

struct SkyMoment {
    double moment = 0;                // Julian day, UT
    double greenwichSiderealTime = 0; // radians, at 0h UT of the table record; add 6.300388 x TimeOfDay
    double TimeOfDay = 0;             // days from 0h UT of the table record to the moment
    MomentSubject subject = MomentSubject::Moon;
    QString siteName;
    double westLongitude = 0;         // radians, west positive
    double latitude = 1e-6;           // radians, never exactly 0
    bool summerTime = false;          // the local texts include the hour of summer time
    BodyAtMoment sun;
    BodyAtMoment moon;
    double moonBrightLimb = 0;        // radians, position angle of the bright limb
    double moonIlluminated = 0;       // 0 to 1
    double sunLongitude = 0;          // radians, the Sun's ecliptic longitude
    QString objectName;
    MomentTexts texts;
    std::vector<MomentObject> objects;
};

} // namespace sky
