/*
 * Takes each sky table through three stages: the catalogue as read, a date stage turned to the
 * equator of the moment, and a horizon stage in azimuth and altitude for a site. Positions travel
 * as unit vectors turned by astro rotations; catalogue vectors are cached beside each table, and
 * date vectors are kept for the horizon step. An empty stage means it is not built yet. The Ensure
 * functions build the date stage and then the horizon stage, each only when empty. SetSkyMoment,
 * InvalidateSkyDates, InvalidateSkyHorizon and RefreshNamesAndPlanets empty the stages that a new
 * moment, site or data make stale.
 */
#include "sky/data/sky_stages.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/horizon_rotation.h"
#include "astro/precession_rotation.h"
#include "astro/sidereal_time.h"

namespace sky {
namespace {

// The galactic frame in B1950.0: the galactic longitude of the celestial pole's meridian, the
// inclination of the galactic plane (90 - 27.4 degrees) and the right ascension of its ascending node
// less 6h (12.25 degrees).
constexpr double GalacticPoleLongitude = 2.146755; // 123 degrees
constexpr double GalacticPoleDeclination = 0.47822; // 27.4 degrees
constexpr double GalacticPoleRightAscension = 0.213803; // 12.25 degrees

double Normalised(double angle)
{
    // Example: -0.5 stays -0.5 after fmod and then becomes 2 Pi - 0.5, so every result lies in [0,
    // 2 Pi).
    angle = std::fmod(angle, astro::TwoPi);
    return angle < 0 ? angle + astro::TwoPi : angle;
}

// A latitude of 90 degrees stored as a float lies a hair beyond the pole, where tan changes sign and
// would turn the point's direction half way round the pole.
double PoleClamped(float latitude)
{
    return std::clamp(double(latitude), -astro::Pi / 2, astro::Pi / 2);
}

// The two angles of a record or an isophote point: right ascension and declination in the date
// stage (galactic or ecliptic ones in an isophote catalogue), azimuth and altitude in the horizon
// stage.
template <class Record>
auto AnglesOf(Record& record)
{
    // std::tie returns references, so assigning through the pair writes into the record; a const
    // record gives read-only references.
    if constexpr (requires { record.X; })
        return std::tie(record.X, record.Y);
    else
        return std::tie(record.RA, record.Dec);
}

template <class Record>
std::vector<astro::Vector3> UnitVectorsOf(const std::vector<Record>& records)
{
    std::vector<astro::Vector3> vectors;
    vectors.reserve(records.size());
    for (const Record& record : records) {
        const auto [across, up] = AnglesOf(record);
        // X or RA is the longitude and the clamped Y or Dec the latitude of the unit vector.
        vectors.push_back(astro::UnitVectorOf({across, PoleClamped(up)}));
    }
    return vectors;
}

// Right ascension in [0, 2 Pi) and declination of a rotated unit vector, as floats.
void FromVector(const astro::Vector3& v, float& ra, float& dec)
{
    ra = float(Normalised(std::atan2(v.y, v.x)));
    // Rounding in a rotation can push z a hair past ±1, where asin would return NaN.
    dec = float(std::asin(std::clamp(v.z, -1.0, 1.0)));
}

// A date stage: the catalogue's unit vectors (taken once, as the catalogue does not change after
// reading) turned by `toDate`, kept beside the records they give.
template <class Record>
void TurnToDate(const std::vector<Record>& catalogue, std::vector<astro::Vector3>& catalogueVectors,
                const astro::Rotation& toDate, std::vector<Record>& date, std::vector<astro::Vector3>& dateVectors)
{
    // The vector cache is rebuilt only when its size differs from the catalogue's, for example on
    // first use or after a read changed the record count.
    if (catalogueVectors.size() != catalogue.size())
        catalogueVectors = UnitVectorsOf(catalogue);
    // Copying the catalogue keeps the magnitude, name and other fields; only the two angles are
    // overwritten.
    date = catalogue;
    dateVectors.resize(date.size());
    for (std::size_t i = 0; i < date.size(); ++i) {
        dateVectors[i] = astro::Rotate(toDate, catalogueVectors[i]);
        auto [ra, dec] = AnglesOf(date[i]);
        FromVector(dateVectors[i], ra, dec);
    }
}

// A horizon stage: the date stage's vectors (or, without them, its angles) turned by `toHorizon`
// into azimuth and altitude.
template <class Record>
void TurnToHorizon(const std::vector<Record>& date, const std::vector<astro::Vector3>& dateVectors,
                   const astro::Rotation& toHorizon, std::vector<Record>& horizon)
{
    // A date stage filled without vectors, such as the one SkyPlanets builds, is converted from
    // its angles here instead.
    const bool withVectors = dateVectors.size() == date.size();
    const std::vector<astro::Vector3> fromAngles = withVectors ? std::vector<astro::Vector3>() : UnitVectorsOf(date);
    const std::vector<astro::Vector3>& from = withVectors ? dateVectors : fromAngles;
    horizon = date;
    for (std::size_t i = 0; i < horizon.size(); ++i) {
        const astro::HorizontalPosition h = astro::HorizontalPositionOfVector(astro::Rotate(toHorizon, from[i]));
        auto [azimuth, altitude] = AnglesOf(horizon[i]);
        azimuth = float(h.azimuth);
        altitude = float(h.altitude);
    }
}

template <class Record>
void Precess(StagedTable<Record>& table, double jd)
{
    TurnToDate(table.Catalogue, table.CatalogueVectors, astro::PrecessionRotation(astro::J2000, jd), table.Date,
               table.DateVectors);
    // The horizon stage was built from the previous date stage, so it is emptied to be rebuilt.
    table.Horizon.clear();
    // dateMoment lets ClearDatesFarFrom judge later whether this date stage is still close enough
    // to reuse.
    table.dateMoment = jd;
}

// Equatorial vectors of date to the horizon frame of the site at jd.
astro::Rotation HorizonOf(double jd, double westLongitude, double latitude)
{
    // The horizon rotation comes from the local sidereal time and the sine and cosine of the
    // site's latitude.
    return astro::HorizonRotation(LocalSiderealTime(jd, westLongitude), std::sin(latitude), std::cos(latitude));
}

template <class Record>
void ToHorizon(StagedTable<Record>& table, const astro::Rotation& toHorizon)
{
    TurnToHorizon(table.Date, table.DateVectors, toHorizon, table.Horizon);
    for (Record& record : table.Horizon) {
        // An altitude of exactly 0 counts as above the horizon.
        record.AboveHorizon = record.Dec >= 0;
        if constexpr (requires { record.Extinction; })
            record.Extinction = record.AboveHorizon ? Extinction(record.Dec * astro::RadToDeg) : 0.0f;
    }
}

void IsophotesToHorizon(StagedIsophotes& set, const astro::Rotation& toHorizon)
{
    TurnToHorizon(set.DatePoints, set.DateVectors, toHorizon, set.Horizon.Points);
    std::vector<bool> pointUp(set.Horizon.Points.size());
    for (std::size_t i = 0; i < set.Horizon.Points.size(); ++i) {
        SkyPoint& p = set.Horizon.Points[i];
        // Whether a point is up is recorded before its altitude is raised to
        // LowestIsophoteAltitude, so a lifted point still counts as below the horizon.
        pointUp[i] = p.Y >= 0;
        p.Y = std::max(p.Y, LowestIsophoteAltitude);
    }
    // The lines come from the catalogue because the points keep their order and count in every
    // stage; only their Visible flags are recomputed.
    set.Horizon.Lines = set.Catalogue.Lines;
    for (IsophoteLine& line : set.Horizon.Lines) {
        line.Visible = false;
        for (int i = line.FirstPoint; i <= line.LastPoint && !line.Visible; ++i)
            line.Visible = pointUp[std::size_t(i - 1)];
    }
}

// An isophote set's date stage: its catalogue turned by `toDate`.
void IsophotesToDate(StagedIsophotes& set, const astro::Rotation& toDate, double jd)
{
    TurnToDate(set.Catalogue.Points, set.CatalogueVectors, toDate, set.DatePoints, set.DateVectors);
    // A new date stage makes any horizon stage stale.
    set.Horizon = {};
    set.dateMoment = jd;
}

StagedIsophotes& Milky(SkyTables& tables, bool lineSet)
{
    return lineSet ? tables.MilkyLines : tables.MilkyFilled;
}

StagedIsophotes& Zodiac(SkyTables& tables, bool lineSet)
{
    return lineSet ? tables.ZodiacLines : tables.ZodiacFilled;
}

void ClearDates(StagedIsophotes& set)
{
    set.DatePoints.clear();
    set.DateVectors.clear();
    // Unlike ClearDate for the tables, this also empties the horizon stage.
    set.Horizon = {};
}

void ClearDatesFarFrom(StagedIsophotes& set, double jd)
{
    // A date stage within PrecessionReuseDays of the new moment is kept and its precession reused.
    if (std::fabs(jd - set.dateMoment) > PrecessionReuseDays)
        ClearDates(set);
}

template <class Record>
void ClearDate(StagedTable<Record>& table)
{
    table.Date.clear();
    table.DateVectors.clear();
}

template <class Record>
void ClearDatesFarFrom(StagedTable<Record>& table, double jd)
{
    if (std::fabs(jd - table.dateMoment) > PrecessionReuseDays)
        ClearDate(table);
}

} // namespace

void InvalidateSkyDates(SkyTables& tables)
{
    // Empties the date stages of stars, names, labels and the four isophote sets. The horizon
    // stages and the planet table are left as they are.
    ClearDate(tables.Stars);
    ClearDate(tables.StarNames);
    ClearDate(tables.ConstellationLabels);
    for (StagedIsophotes* set : {&tables.MilkyFilled, &tables.MilkyLines, &tables.ZodiacFilled, &tables.ZodiacLines}) {
        set->DatePoints.clear();
        set->DateVectors.clear();
    }
}

void InvalidateSkyHorizon(SkyTables& tables)
{
    tables.Stars.Horizon.clear();
    tables.StarNames.Horizon.clear();
    tables.ConstellationLabels.Horizon.clear();
    tables.Planets.Horizon.clear();
    for (StagedIsophotes* set : {&tables.MilkyFilled, &tables.MilkyLines, &tables.ZodiacFilled, &tables.ZodiacLines})
        set->Horizon = {};
}

void SetSkyMoment(SkyTables& tables, double jd)
{
    // Stars, names, labels and the Milky Way keep a date stage that is close to jd. Every horizon
    // stage is emptied, since the sidereal time has changed.
    ClearDatesFarFrom(tables.Stars, jd);
    ClearDatesFarFrom(tables.StarNames, jd);
    ClearDatesFarFrom(tables.ConstellationLabels, jd);
    ClearDatesFarFrom(tables.MilkyFilled, jd);
    ClearDatesFarFrom(tables.MilkyLines, jd);
    InvalidateSkyHorizon(tables);
    // The zodiacal light's date rotation follows the Sun's longitude at the moment, so its date
    // stage is never reused.
    ClearDates(tables.ZodiacFilled);
    ClearDates(tables.ZodiacLines);
}

void RefreshNamesAndPlanets(SkyTables& tables)
{
    // Both stages of the star names and the planets are emptied. The planets' date stage is
    // refilled by SkyPlanets, not by the Ensure functions.
    ClearDate(tables.StarNames);
    tables.StarNames.Horizon.clear();
    ClearDate(tables.Planets);
    tables.Planets.Horizon.clear();
}

void PrecessStars(SkyTables& tables, double jd)
{
    Precess(tables.Stars, jd);
}

void PrecessStarNames(SkyTables& tables, double jd)
{
    Precess(tables.StarNames, jd);
}

void PrecessConstellationLabels(SkyTables& tables, double jd)
{
    Precess(tables.ConstellationLabels, jd);
}

astro::EquatorialPosition GalacticToB1950(double longitude, double b)
{
    const double sinPole = std::sin(GalacticPoleDeclination);
    const double cosPole = std::cos(GalacticPoleDeclination);
    // x is the longitude counted from the pole meridian's longitude, kept in [0, 2 Pi).
    const double x = Normalised(longitude - GalacticPoleLongitude);
    // The usual form with tan b, multiplied through by cos b so that the poles stay finite.
    const double ra1950 = std::atan2(std::sin(x) * std::cos(b), std::cos(x) * std::cos(b) * sinPole - std::sin(b) * cosPole) +
                          GalacticPoleRightAscension;
    const double dec1950 = std::asin(std::clamp(std::sin(b) * sinPole + std::cos(b) * cosPole * std::cos(x), -1.0, 1.0));
    // Example: at b = 90 degrees, cos b is 0, so RA is atan2(0, -cos 27.4°) + 12.25° = 192.25° and
    // Dec is asin(sin 27.4°) = 27.4°. RA is left unnormalised, so atan2 plus the offset can exceed
    // Pi.
    return {ra1950, dec1950};
}

astro::Rotation GalacticToDateRotation(double jd)
{
    // The rotation is fixed by where the galactic x axis (l = 0, b = 0) and y axis (l = 90°, b =
    // 0) land in B1950 equatorial coordinates.
    const astro::Rotation toB1950 = astro::RotationOfAxes(astro::UnitVectorOf(GalacticToB1950(0.0, 0.0)),
                                                          astro::UnitVectorOf(GalacticToB1950(astro::Pi / 2, 0.0)));
    // This is then combined with the precession from B1950 to the equator of jd.
    return astro::Then(toB1950, astro::PrecessionRotation(B1950, jd));
}

void MilkyToEquatorial(SkyTables& tables, double jd, bool lineSet)
{
    IsophotesToDate(Milky(tables, lineSet), GalacticToDateRotation(jd), jd);
}

astro::Rotation EclipticToDateRotation(double obliquity, double longitudeZero)
{
    // The images of the axes, as GalacticToDateRotation takes them, keep the formula in one place.
    const double yLongitude = longitudeZero + astro::Pi / 2;
    // The x axis goes to ecliptic longitude longitudeZero, so an elongation of 0 lies there; the y
    // axis lies 90 degrees further along the ecliptic.
    return astro::RotationOfAxes(astro::UnitVectorOf(astro::EclipticToEquatorial(obliquity, longitudeZero, 0.0)),
                                 astro::UnitVectorOf(astro::EclipticToEquatorial(obliquity, yLongitude, 0.0)));
}

void ZodiacToEquatorial(SkyTables& tables, double jd, double sunLongitude, bool lineSet)
{
    // An elongation of 0 is placed at the Sun's longitude, using the mean obliquity of jd.
    IsophotesToDate(Zodiac(tables, lineSet), EclipticToDateRotation(astro::MeanObliquity(jd), sunLongitude), jd);
}

double LocalSiderealTime(double jd, double westLongitude)
{
    // Julian days begin at noon, so floor(jd) + 0.5 is a 0h UT. Example: jd = N + 0.25 gives
    // zeroHours N + 0.5, six hours later, so jd - zeroHours is -0.25 day; jd = N + 0.75 gives
    // +0.25. Either way the offset stays under a day.
    const double zeroHours = std::floor(jd) + 0.5;
    // West longitude is subtracted, so a site further west gets an earlier local sidereal time.
    return astro::SiderealTimeAtZeroHours(zeroHours) + astro::SiderealRate * (jd - zeroHours) - westLongitude;
}

void StarsToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude)
{
    ToHorizon(tables.Stars, HorizonOf(jd, westLongitude, latitude));
}

void StarNamesToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude)
{
    NamedObjectsToHorizon(tables.StarNames, jd, westLongitude, latitude);
}

void NamedObjectsToHorizon(StagedTable<NamedSkyObject>& table, double jd, double westLongitude, double latitude)
{
    ToHorizon(table, HorizonOf(jd, westLongitude, latitude));
}

void ConstellationLabelsToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude)
{
    ToHorizon(tables.ConstellationLabels, HorizonOf(jd, westLongitude, latitude));
}

void MilkyToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude, bool lineSet)
{
    IsophotesToHorizon(Milky(tables, lineSet), HorizonOf(jd, westLongitude, latitude));
}

void ZodiacToHorizon(SkyTables& tables, double jd, double westLongitude, double latitude, bool lineSet)
{
    IsophotesToHorizon(Zodiac(tables, lineSet), HorizonOf(jd, westLongitude, latitude));
}

float Extinction(double altitudeDegrees)
{
    // Lower limit of each row's altitude (exclusive) and the dimming above it.
    static constexpr struct {
        double above;
        float magnitudes;
    } rows[] = {{30, 0.0f}, {20, 0.2f}, {15, 0.4f}, {12, 0.6f}, {10, 0.8f}, {9, 1.0f}, {8, 1.1f}, {7, 1.2f},
                {6, 1.4f},  {5, 1.6f},  {4, 1.9f},  {3, 2.3f},  {2, 2.9f},  {1, 3.7f}, {0, 5.2f}};
    // Example: 12.5 degrees passes the rows for 30, 20 and 15 and stops at 12, giving 0.6. Exactly
    // 30 gives 0.2, because each limit is exclusive. An altitude of 0 or below passes every row
    // and gets 8.0.
    for (const auto& row : rows)
        if (altitudeDegrees > row.above)
            return row.magnitudes;
    return 8.0f;
}

void EnsureStarStages(SkyTables& tables, const StageMoment& at)
{
    // The date stage comes first because the horizon stage is built from it, and each is built
    // only when empty. An empty catalogue leaves both stages empty, so they are recomputed on
    // every call.
    if (tables.Stars.Date.empty())
        PrecessStars(tables, at.jd);
    if (tables.Stars.Horizon.empty())
        StarsToHorizon(tables, at.jd, at.westLongitude, at.latitude);
}

void EnsureStarNameStages(SkyTables& tables, const StageMoment& at)
{
    if (tables.StarNames.Date.empty())
        PrecessStarNames(tables, at.jd);
    if (tables.StarNames.Horizon.empty())
        StarNamesToHorizon(tables, at.jd, at.westLongitude, at.latitude);
}

void EnsureConstellationStages(SkyTables& tables, const StageMoment& at)
{
    if (tables.ConstellationLabels.Date.empty())
        PrecessConstellationLabels(tables, at.jd);
    if (tables.ConstellationLabels.Horizon.empty())
        ConstellationLabelsToHorizon(tables, at.jd, at.westLongitude, at.latitude);
}

void EnsureMilkyStages(SkyTables& tables, const StageMoment& at, bool lineSet)
{
    if (Milky(tables, lineSet).DatePoints.empty())
        MilkyToEquatorial(tables, at.jd, lineSet);
    if (Milky(tables, lineSet).Horizon.Points.empty())
        MilkyToHorizon(tables, at.jd, at.westLongitude, at.latitude, lineSet);
}

void EnsureZodiacStages(SkyTables& tables, const StageMoment& at, bool lineSet)
{
    // Only the zodiacal light needs the Sun's longitude, for its date rotation.
    if (Zodiac(tables, lineSet).DatePoints.empty())
        ZodiacToEquatorial(tables, at.jd, at.sunLongitude, lineSet);
    if (Zodiac(tables, lineSet).Horizon.Points.empty())
        ZodiacToHorizon(tables, at.jd, at.westLongitude, at.latitude, lineSet);
}

void BuildSkyStages(SkyTables& tables, double jd, double sunLongitude, double westLongitude, double latitude)
{
    const StageMoment at{jd, sunLongitude, westLongitude, latitude};
    EnsureStarStages(tables, at);
    EnsureStarNameStages(tables, at);
    EnsureConstellationStages(tables, at);
    // Both the filled set and the line set of each isophote kind are built.
    for (bool lineSet : {false, true}) {
        EnsureMilkyStages(tables, at, lineSet);
        EnsureZodiacStages(tables, at, lineSet);
    }
}

} // namespace sky
