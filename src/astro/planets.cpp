/*
 * Builds a planet's fixed Keplerian ellipse for a run and places the planet on it for each day.
 * SetupPlanetOrbit evaluates the mean-element polynomials once, at the middle of the range, and
 * stores the elements, the P and Q vectors of the equator of that date and the rotation to J2000.0
 * in a PlanetRecord. PlanetPosition then solves Kepler's equation from the perihelion time and
 * period, rotates the heliocentric vector to J2000.0 and combines it with the Sun's position. The
 * by-name wrappers look up the planet first and give no record, or an all-zero result, for an
 * unknown name.
 */
#include "astro/planets.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/kepler.h"

namespace astro {

namespace {

constexpr double JulianCentury = 36525.0;

// Horner form of c[0] + c[1] t + c[2] t^2 + c[3] t^3, with t in Julian centuries.
double Evaluate(const Polynomial& c, double t) { return ((c[3] * t + c[2]) * t + c[1]) * t + c[0]; }

} // namespace

PlanetRecord SetupPlanetOrbit(Planet planet, double rangeStart, double rangeFinish)
{
    const double middle = (rangeStart + rangeFinish) / 2;
    // The element polynomials take time in Julian centuries from J2000; for example, a range whose
    // middle is 36525 days after J2000 gives t = 1.
    const double t = (middle - J2000) / JulianCentury;
    const ElementPolynomials& elements = PlanetElementPolynomials(planet);
    // Only the mean longitude is reduced to [0, 360); the perihelion longitude and node keep the
    // polynomial's value, so the differences taken below may fall outside one revolution.
    const double meanLongitude = NormDegrees(Evaluate(elements.meanLongitude, t));
    const double perihelionLongitude = Evaluate(elements.perihelionLongitude, t);
    const double node = Evaluate(elements.node, t);
    const double a = Evaluate(elements.semiMajorAxis, t);
    // Degrees a day, falling as a^1.5: a = 4 AU gives one eighth of the rate at 1 AU.
    const double meanMotion = MeanMotionAtOneAuDeg / (a * std::sqrt(a));

    PlanetRecord record;
    record.planet = planet;
    record.name = PlanetName(planet);
    record.elementsJulianDay = middle;
    record.meanLongitude = meanLongitude * DegToRad;
    record.perihelionLongitude = perihelionLongitude * DegToRad;
    record.semiMajorAxis = a;
    record.eccentricity = Evaluate(elements.eccentricity, t);
    record.perihelionDistance = a * (1 - record.eccentricity);
    record.inclination = Evaluate(elements.inclination, t) * DegToRad;
    record.node = node * DegToRad;
    record.perihelionArgument = (perihelionLongitude - node) * DegToRad;
    // Days for 360 degrees at that rate; a = 4 AU gives eight times the period at 1 AU.
    record.period = 360 / meanMotion;
    // The mean anomaly L - varpi, divided by the daily motion, is the time since perihelion. For
    // example, 90 degrees at 1 degree a day puts the passage 90 days before the middle.
    record.perihelionTime = middle - (meanLongitude - perihelionLongitude) / meanMotion;
    // P and Q are built with the obliquity of the middle date, so the ellipse lies in the
    // equatorial frame of elementsJulianDay, which toJ2000 then leaves.
    record.orbit = OrbitVectorsPQ(record.node, record.perihelionArgument, record.inclination,
                                  RangeObliquity(middle));
    record.toJ2000 = PrecessionRotation(middle, J2000);
    record.magnitudeCoefficients = PlanetMagnitudeCoefficients(planet);
    return record;
}

std::optional<PlanetRecord> SetupPlanet(std::string_view name, double rangeStart, double rangeFinish)
{
    const std::optional<Planet> planet = PlanetFromName(name);
    if (!planet)
        return std::nullopt;
    return SetupPlanetOrbit(*planet, rangeStart, rangeFinish);
}

PlanetPositionResult PlanetPosition(const PlanetRecord& record, double julianDay, const SunPositionResult& sun)
{
    // Eccentric anomaly at julianDay, from the mean anomaly since perihelionTime over one period.
    const double eccentricAnomaly =
        SolveKepler(MeanAnomalyAt(julianDay, record.perihelionTime, record.period), record.eccentricity);
    const Vector3 ofElementsDate =
        EllipticPosition(record.orbit, record.semiMajorAxis, record.eccentricity, eccentricAnomaly);
    // Rotating to J2000.0 before GeocentricPosition keeps the planet's vector and the Sun's vector
    // in the same frame.
    const Vector3 heliocentric = Rotate(record.toJ2000, ofElementsDate);
    const GeocentricPositionResult geocentric = GeocentricPosition(heliocentric, sun);
    // r is the length of the heliocentric vector, which the rotation leaves unchanged.
    return {geocentric.j2000, Length(heliocentric), geocentric.earthDistanceAu, geocentric.vector};
}

PlanetPositionResult PlanetPositionByName(std::string_view name, double julianDay, double rangeStart,
                                          double rangeFinish)
{
    const std::optional<PlanetRecord> record = SetupPlanet(name, rangeStart, rangeFinish);
    // An unknown name gives the default result, with every field zero.
    if (!record)
        return {};
    return PlanetPosition(*record, julianDay, SunPosition(julianDay));
}

} // namespace astro
