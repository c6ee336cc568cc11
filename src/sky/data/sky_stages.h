#pragma once
// The date and horizon stages of the sky tables: precession of the catalogue to a moment, the Milky
// Way from galactic and the zodiacal light from ecliptic coordinates, then azimuth and altitude at a
// site. Each builder fills one stage from the one before it; building a date stage empties that
// table's horizon stage so that it is rebuilt next.
//   jd: the moment, Julian day of UT. westLongitude, latitude: the site, radians, west positive.
#include "astro/coordinates.h"
#include "astro/precession_rotation.h"
#include "sky/data/sky_tables.h"

namespace sky {

// Days a precessed catalogue serves before it is precessed again.
inline constexpr double PrecessionReuseDays = 1000;
// Isophote points below the horizon are raised to this altitude (radians), so that lines dipping
// under it run just below it.
inline constexpr float LowestIsophoteAltitude = -0.01f;

// Empty the date stages of stars, star names, constellation labels and the four isophote sets;
// empty the horizon stages of the same tables and of the planets.
void InvalidateSkyDates(SkyTables& tables);
void InvalidateSkyHorizon(SkyTables& tables);

// What a new moment (a click, "Now") empties: the date stage of every table whose date stage was
// built for a moment more than PrecessionReuseDays away from `jd` (compared with the moment that
// stage was built for, so that many small steps cannot add up), every horizon stage, and the date
// stages of the zodiacal light, which follow the Sun.
void SetSkyMoment(SkyTables& tables, double jd);

// What opening a sky window empties: the date stages of the star names and the planets (and the
// planets' horizon stage), so that both are built for the moment.
void RefreshNamesAndPlanets(SkyTables& tables);

// Date stages: catalogue positions precessed from J2000.0 to jd (IAU 1976, as astro::Precess).
void PrecessStars(SkyTables& tables, double jd);
void PrecessStarNames(SkyTables& tables, double jd);
void PrecessConstellationLabels(SkyTables& tables, double jd);
// Galactic (l, b) to equatorial of B1950.0 (pole at 12h 49m, +27.4 degrees; l = 123 degrees at the
// north celestial pole's meridian), then precessed from B1950.0 to jd.
void MilkyToEquatorial(SkyTables& tables, double jd, bool lineSet);
// One galactic direction (l, b radians; b within +-Pi/2) as equatorial of B1950.0.
astro::EquatorialPosition GalacticToB1950(double longitude, double latitude);
// The Julian day of B1950.0, the equinox of GalacticToB1950.
inline constexpr double B1950 = 2433282.4235;
// GalacticToB1950 and the precession from B1950.0 to jd as one rotation of unit vectors, for the
// many points turned at one moment.
astro::Rotation GalacticToDateRotation(double jd);
// Ecliptic directions whose longitude is counted from `longitudeZero` (radians; 0 for the equinox) to
// equatorial of date as one rotation, the obliquity (radians) of date.
astro::Rotation EclipticToDateRotation(double obliquity, double longitudeZero);
// (elongation, latitude) to equatorial of date: longitude = elongation + sunLongitude (radians), the
// mean obliquity of jd.
void ZodiacToEquatorial(SkyTables& tables, double jd, double sunLongitude, bool lineSet);

// Horizon stages from the date stages: azimuth (from north through east, -Pi/2 .. 3 Pi/2) and
// altitude with the local mean sidereal time of jd. Stars and names: AboveHorizon = altitude >= 0,
// Extinction of the altitude when above, else 0. Isophotes: altitude raised to
// LowestIsophoteAltitude, a line Visible when any of its points is at or above the horizon.
void StarsToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude);
void StarNamesToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude);
// The same for any table of named objects (star names, planets).
void NamedObjectsToHorizon(StagedTable<NamedSkyObject>& table, double jd, double westLongitude, double latitude);
void ConstellationLabelsToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude);
void MilkyToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude, bool lineSet);
void ZodiacToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude, bool lineSet);

// Local mean sidereal time of jd at the site: theta0 at the 0h UT before or after (Int(jd) + 0.5)
// advanced at SiderealRate, minus the west longitude. Radians, not reduced.
double LocalSiderealTime(double jd, double westLongitude);

// Atmospheric dimming at an altitude, magnitudes, from a step table: 0 above 30 degrees, 5.2 just
// above the horizon, 8 at 0 degrees and below.
//   altitudeDegrees: degrees.
float Extinction(double altitudeDegrees);

// The moment and the site whose stages the drawing code asks for.
struct StageMoment {
    double jd = 0;
    double sunLongitude = 0; // radians, the Sun's ecliptic longitude (zodiacal light)
    double westLongitude = 0;
    double latitude = 0;
};

// The date and then the horizon stage of one table, each built only when empty: what a layer asks
// for before it draws the table, so that a chart builds only the sets it shows.
void EnsureStarStages(SkyTables& tables, const StageMoment& at);
void EnsureStarNameStages(SkyTables& tables, const StageMoment& at);
void EnsureConstellationStages(SkyTables& tables, const StageMoment& at);
void EnsureMilkyStages(SkyTables& tables, const StageMoment& at, bool lineSet);
void EnsureZodiacStages(SkyTables& tables, const StageMoment& at, bool lineSet);

// Every date and horizon stage that is empty (planets excepted: SkyPlanets and PlanetsToHorizon,
// which need the chosen objects).
void BuildSkyStages(SkyTables& tables, double jd, double sunLongitude, double westLongitude, double latitude);

} // namespace sky
