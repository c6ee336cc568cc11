/*
 * Writes the position table of a planet, orbit, fixed position or meteor radiant as CSV, with one
 * row per step from the first Julian day. WriteObjectPositions picks a row builder by kind and
 * collects every row before printing. It then writes a header whose extra columns appear only for
 * planets and orbits. The planet, orbit and radiant builders each compute the Sun's position for
 * the day and derive their values from it.
 */
#include "batch/object_positions.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/earth_sun.h"
#include "astro/meteor_activity.h"
#include "astro/orbit_position.h"
#include "astro/planet_magnitude.h"
#include "astro/planets.h"
#include "astro/small_body_magnitude.h"
#include "batch/arguments.h"

namespace batch {

namespace {

// Absent values print as empty cells; fixed and radiant rows fill only the position.
struct PositionRow {
    double julianDay = 0;
    std::optional<astro::EquatorialPosition> j2000;
    std::optional<double> sunDistance, earthDistance, magnitude;
};

std::string Cell(const std::optional<double>& value, int decimals)
{
    if (!value)
        return "";
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

PositionRow PlanetRow(const astro::PlanetRecord& record, double julianDay)
{
    const astro::SunPositionResult sun = astro::SunPosition(julianDay);
    const astro::PlanetPositionResult place = astro::PlanetPosition(record, julianDay, sun);
    // The Sun's position is computed once and passed on, giving both the planet's place and the
    // Sun distance that the magnitude uses.
    return {julianDay, place.j2000, place.sunDistanceAu, place.earthDistanceAu,
            astro::PlanetMagnitude(record.planet, place.sunDistanceAu, place.earthDistanceAu, sun.distanceAu,
                                   place.j2000.rightAscension, place.j2000.declination, julianDay)};
}

std::optional<double> OrbitMagnitude(const astro::OrbitalElements& elements, double r, double delta, double sunDistance)
{
    // Minor planets use the phase angle from the Sun, Earth and object distances, while comets use
    // only r and delta.
    if (astro::IsMinorPlanetStyle(elements))
        return astro::MinorPlanetMagnitude(elements.absoluteMagnitude, elements.magnitudeConstant, r, delta,
                                           astro::PhaseAngleDegrees(r, delta, sunDistance));
    return astro::CometMagnitude(elements.absoluteMagnitude, elements.magnitudeConstant, r, delta);
}

PositionRow OrbitRow(const astro::OrbitalElements& elements, const astro::OrbitParameters& orbit, double julianDay)
{
    const astro::SunPositionResult sun = astro::SunPosition(julianDay);
    const std::optional<astro::OrbitPositionResult> place = astro::OrbitPosition(orbit, julianDay, sun);
    // An unsolved orbit stops the whole command, naming the date of the first failing day.
    if (!place)
        throw UsageError(ConvergenceFailureText(julianDay));
    return {julianDay, place->j2000, place->sunDistanceAu, place->earthDistanceAu,
            OrbitMagnitude(elements, place->sunDistanceAu, place->earthDistanceAu, sun.distanceAu)};
}

PositionRow FixedRow(const BatchObject& object, double julianDay)
{
    // Precession from the given equinox to J2000 does not depend on the day, so every fixed row
    // carries the same position.
    return {julianDay, astro::Precess(astro::EquinoxJulian(object.fixedEquinox), astro::J2000,
                                      object.fixedRaDeg * astro::DegToRad, object.fixedDecDeg * astro::DegToRad),
            {}, {}, {}};
}

PositionRow RadiantRow(const astro::MeteorStream& stream, double julianDay)
{
    return {julianDay, astro::RadiantPosition(stream, astro::SunPosition(julianDay).longitude), {}, {}, {}};
}

} // namespace

void WriteObjectPositions(const BatchObject& object, double first, int days, double step, std::ostream& out)
{
    const bool hasOrbit = object.kind == ObjectKind::Planet || object.kind == ObjectKind::Orbit;
    // Set up for every kind over first to first + days - 1, but read only by planet rows; for
    // other kinds object.planet keeps its default.
    const astro::PlanetRecord planet = astro::SetupPlanetOrbit(object.planet, first, first + days - 1);
    const std::optional<astro::OrbitParameters> orbit =
        object.kind == ObjectKind::Orbit ? astro::PrepareOrbit(object.elements) : std::nullopt;

    // Rows first: a convergence failure must not leave half a table behind.
    std::vector<PositionRow> rows;
    // Offsets run from 0 while they stay below days: with days 2 and step 0.5, rows fall at 0,
    // 0.5, 1 and 1.5 days after first.
    for (double offset = 0; offset < days; offset += step) {
        const double julianDay = first + offset;
        switch (object.kind) {
        case ObjectKind::Planet: rows.push_back(PlanetRow(planet, julianDay)); break;
        case ObjectKind::Orbit: rows.push_back(OrbitRow(object.elements, *orbit, julianDay)); break;
        case ObjectKind::Fixed: rows.push_back(FixedRow(object, julianDay)); break;
        case ObjectKind::Meteor: rows.push_back(RadiantRow(object.stream, julianDay)); break;
        case ObjectKind::Sun:
        case ObjectKind::Moon: break; // written by the positions command itself
        }
    }

    // The header is written even when rows is empty, as it is for the Sun and the Moon.
    out << (hasOrbit ? "jd,ra_j2000_deg,dec_j2000_deg,distance,sun_distance_au,earth_distance_au,magnitude\n"
                     : "jd,ra_j2000_deg,dec_j2000_deg,distance\n");
    for (const PositionRow& row : rows) {
        const std::optional<double> ra =
            row.j2000 ? std::optional<double>(row.j2000->rightAscension * astro::RadToDeg) : std::nullopt;
        const std::optional<double> dec =
            row.j2000 ? std::optional<double>(row.j2000->declination * astro::RadToDeg) : std::nullopt;
        // The distance column holds the Earth distance, so for planets and orbits it is repeated
        // in earth_distance_au, and for fixed and radiant rows it is empty.
        out << Cell(row.julianDay, 5) << ',' << Cell(ra, 6) << ',' << Cell(dec, 6) << ',' << Cell(row.earthDistance, 8);
        if (hasOrbit)
            out << ',' << Cell(row.sunDistance, 8) << ',' << Cell(row.earthDistance, 8) << ',' << Cell(row.magnitude, 2);
        out << '\n';
    }
}

} // namespace batch
