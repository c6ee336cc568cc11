/*
 * Tests the small-body orbit code: checking elements, preparing an orbit from comet-style or
 * minor-planet-style elements, the parabolic and hyperbolic solver, heliocentric and geocentric
 * places, magnitude laws, and daily runs of an OrbitRunObject. Most tests build elements with the
 * Comet or MinorPlanet helpers and pass them through PrepareOrbit. The position calls take the
 * prepared orbit, so PrepareOrbit always comes first. Results are checked against published values
 * or against another path through the same code. The tests share no state.
 */
#include "astro/orbit_position.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/daily_run.h"
#include "astro/non_elliptic.h"
#include "astro/orbit_run_object.h"
#include "astro/small_body_magnitude.h"
#include "support/expect_near.h"

namespace {

using namespace astro;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

// Quiet NaN used to make a field non-finite without raising a floating-point trap.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Only T, q and e vary; semiMajorAxis, epoch and meanAnomaly keep their defaults, which the
// NaN-in-unused-field case relies on being ignored for this style.
OrbitalElements Comet(double perihelionDate, double q, double e)
{
    OrbitalElements elements;
    elements.style = CometStyle;
    elements.name = "Test comet";
    elements.perihelionDate = perihelionDate;
    elements.perihelionDistance = q;
    elements.eccentricity = e;
    elements.argumentOfPerihelion = 111.8657;
    elements.ascendingNode = 58.1540;
    elements.inclination = 162.2422;
    return elements;
}

// The mean anomaly is in degrees at the epoch; perihelionDate and perihelionDistance keep their
// defaults because this style derives them.
OrbitalElements MinorPlanet(double epoch, double meanAnomaly, double a, double e)
{
    OrbitalElements elements;
    elements.style = MinorPlanetStyle;
    elements.name = "Test minor planet";
    elements.epoch = epoch;
    elements.meanAnomaly = meanAnomaly;
    elements.semiMajorAxis = a;
    elements.eccentricity = e;
    elements.argumentOfPerihelion = 73.0;
    elements.ascendingNode = 80.3;
    elements.inclination = 10.6;
    return elements;
}

TEST(CheckOrbitalElements, RefusesElementsWithoutAnOrbit)
{
    struct Case {
        OrbitalElements elements;
        ElementsFault expected;
        const char* what;
    };
    // A NaN semi-major axis on a comet shows that the check reads only the fields its style uses.
    OrbitalElements nanInUnusedField = Comet(J2000, 1, 0.5);
    nanInUnusedField.semiMajorAxis = NaN;
    OrbitalElements nanNode = MinorPlanet(J2000, 10, 2.5, 0.1);
    nanNode.ascendingNode = NaN;
    // With q = 0, an unknown style letter must produce the comet fault, which shows that any
    // letter other than the minor-planet one takes the comet branch.
    OrbitalElements otherLetter = Comet(J2000, 0, 0.5);
    otherLetter.style = 'X'; // read as the comet style
    const std::vector<Case> cases{
        {Comet(J2000, 1, 0.5), ElementsFault::None, "elliptic comet"},
        {Comet(J2000, 1, 1), ElementsFault::None, "parabolic comet"},
        {Comet(J2000, 1, 1.5), ElementsFault::None, "hyperbolic comet"},
        {MinorPlanet(J2000, 10, 2.5, 0.1), ElementsFault::None, "minor planet"},
        {nanInUnusedField, ElementsFault::None, "NaN in a field the style does not use"},
        {Comet(J2000, 0, 1), ElementsFault::PerihelionDistanceNotPositive, "q = 0"},
        {Comet(J2000, -0.5, 0.5), ElementsFault::PerihelionDistanceNotPositive, "q < 0"},
        {otherLetter, ElementsFault::PerihelionDistanceNotPositive, "style X with q = 0"},
        {MinorPlanet(J2000, 10, 0, 0.1), ElementsFault::SemiMajorAxisNotPositive, "a = 0"},
        {MinorPlanet(J2000, 10, -2, 0.1), ElementsFault::SemiMajorAxisNotPositive, "a < 0"},
        {Comet(J2000, 1, -0.1), ElementsFault::NegativeEccentricity, "e < 0"},
        {MinorPlanet(J2000, 10, 2.5, 1.2), ElementsFault::MinorPlanetNotElliptic, "minor planet with e > 1"},
        {Comet(NaN, 1, 0.5), ElementsFault::NotFinite, "NaN perihelion date"},
        {Comet(J2000, std::numeric_limits<double>::infinity(), 0.5), ElementsFault::NotFinite, "infinite q"},
        {nanNode, ElementsFault::NotFinite, "NaN node"},
    };
    // Each case binds three results together: the fault code, PrepareOrbit refusing exactly the
    // faulty elements, and an empty text only for None.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckOrbitalElements(c.elements), c.expected) << c.what;
        EXPECT_EQ(PrepareOrbit(c.elements).has_value(), c.expected == ElementsFault::None) << c.what;
        EXPECT_EQ(ElementsFaultText(c.expected).empty(), c.expected == ElementsFault::None) << c.what;
    }
}

TEST(PrepareOrbit, DerivesTheEllipseOfEitherStyle)
{
    const auto comet = PrepareOrbit(Comet(2446470.5, 0.587104, 0.967277));
    ASSERT_TRUE(comet);
    // For Halley, a = 0.587104 / 0.032723 ≈ 17.94 AU, and a^1.5 gives about 76 years.
    ExpectNear(comet->semiMajorAxis, 0.587104 / (1 - 0.967277), 1e-12, "a = q / (1 - e)");
    ExpectNear(comet->period / 365.25, 76.0, 0.05, "Halley's period from q and e, years");
    EXPECT_EQ(comet->perihelionTime, 2446470.5);
    // T lies about 0.139 century before J2000.0, so the expected obliquity is about 23.4411
    // degrees, taken at T rather than at J2000.0.
    ExpectNear(comet->orbitObliquity, (23.4393 - 0.013 * (2446470.5 - J2000) / 36525) * DegToRad, 1e-15,
               "obliquity of the perihelion time");

    const auto hyperbola = PrepareOrbit(Comet(J2000, 2, 1.2));
    ASSERT_TRUE(hyperbola);
    // A period of zero marks an orbit with no period; q passes through unchanged.
    EXPECT_EQ(hyperbola->period, 0.0);
    EXPECT_EQ(hyperbola->perihelionDistance, 2.0);

    // A mean anomaly of 90 degrees: a quarter of the period after perihelion.
    const auto planet = PrepareOrbit(MinorPlanet(2460000.5, 90, 4, 0.1));
    ASSERT_TRUE(planet);
    // With a = 4, a^1.5 = 8, so the mean motion is 0.9856076686 / 8 degrees a day and the period
    // is about 2922 days.
    ExpectNear(planet->period, 8 * 360 / 0.9856076686, 1e-6, "period from a^1.5");
    // Ninety degrees of mean anomaly is a quarter period, so T is about 730.5 days before the
    // epoch.
    ExpectNear(planet->perihelionTime, 2460000.5 - planet->period / 4, 1e-9, "T = epoch - M / n");
    // q = 4 × (1 − 0.1) = 3.6 AU.
    ExpectNear(planet->perihelionDistance, 3.6, 1e-15, "q = a (1 - e)");
}

// Meeus example 33.b publishes the astrometric place of comet Encke (elements of J2000.0), with the
// correction for light time (about 20" here) that this model does not make; the obliquity of the
// perihelion time instead of J2000.0 adds a few arcseconds.
TEST(OrbitPosition, ReproducesCometEnckeOfMeeusExample33bInBothStyles)
{
    // The day is about 22.545 days before perihelion.
    const double day = 2448170.5;              // 1990 October 6.0
    const double perihelionTime = 2448193.04502; // 1990 October 28.54502
    const double a = 2.2091404, e = 0.8502196;
    // Comet style needs q, so it is derived as a(1 − e) ≈ 0.3309 AU.
    OrbitalElements cometStyle = Comet(perihelionTime, a * (1 - e), e);
    cometStyle.argumentOfPerihelion = 186.23352;
    cometStyle.ascendingNode = 334.75006;
    cometStyle.inclination = 11.94524;
    // The rate 0.300171252215 degrees a day equals 0.9856076686 / a^1.5 for this a. Over −22.545
    // days it gives about −6.767 degrees, which NormDegrees carries to about 353.23. Both styles
    // therefore describe one orbit.
    OrbitalElements minorPlanetStyle = MinorPlanet(day, NormDegrees(0.300171252215 * (day - perihelionTime)), a, e);
    minorPlanetStyle.argumentOfPerihelion = cometStyle.argumentOfPerihelion;
    minorPlanetStyle.ascendingNode = cometStyle.ascendingNode;
    minorPlanetStyle.inclination = cometStyle.inclination;

    for (const OrbitalElements& elements : {cometStyle, minorPlanetStyle}) {
        // The style letter is appended so a failure names the branch.
        const std::string what = std::string("Encke, ") + elements.style + " style, ";
        const auto orbit = PrepareOrbit(elements);
        ASSERT_TRUE(orbit);
        const auto position = OrbitPosition(*orbit, day, SunPosition(day));
        ASSERT_TRUE(position);
        // The expected right ascension is converted from hours to degrees (×15) and then to
        // radians. Both coordinates allow 60 arcseconds and are printed in arcseconds.
        ExpectNear(position->j2000.rightAscension, (10 + 34 / 60.0 + 14.2 / 3600) * 15 * DegToRad, 60 * Arcsecond,
                   what + "right ascension 10h34m14.2s", Arcsecond, "\"");
        ExpectNear(position->j2000.declination, (19 + 9 / 60.0 + 31 / 3600.0) * DegToRad, 60 * Arcsecond,
                   what + "declination +19d09'31\"", Arcsecond, "\"");
    }
}

TEST(SolveNonElliptic, AgreesWithPublishedSolutions)
{
    struct Case {
        double q, e, t;
        double trueAnomalyDeg, radius, angleTolerance, radiusTolerance;
        const char* source;
    };
    // Negative t lies before perihelion. The expected true anomaly is then negative while r is the
    // same, as the −100 day row shows against the +100 day row.
    const std::vector<Case> cases{
        {1.487469, 1, 2451030.5 - 2450917.9358, 66.78862, 2.133911, 1e-5, 1e-6, "Meeus example 34.a, parabola"},
        {0.921326, 1, 138.4783, 102.74426, 2.364192, 1e-5, 1e-6, "Meeus ch. 35 table, parabola"},
        {3.363943, 1.05731, 1237.1, 109.40598, 10.668551, 1e-5, 1e-6, "Meeus ch. 35 table, hyperbola"},
        {1, 1, 100, 86.44, 1.883, 0.005, 0.0005, "q = 1, 100 days after perihelion"},
        {1, 1.001, 100, 86.44, 1.884, 0.005, 0.0005, "the same with e = 1.001"},
        {1, 1, -100, -86.44, 1.883, 0.005, 0.0005, "100 days before perihelion"},
        {0.5, 1, 0, 0, 0.5, 0, 0, "parabola at perihelion"},
        {0.5, 1.5, 0, 0, 0.5, 0, 0, "hyperbola at perihelion"},
    };
    // At t = 0 the tolerances are zero, so v must come out exactly 0 and r exactly q.
    for (const Case& c : cases) {
        const auto anomaly = SolveNonElliptic(c.t, c.q, c.e);
        ASSERT_TRUE(anomaly) << c.source;
        ExpectNear(anomaly->trueAnomaly * RadToDeg, c.trueAnomalyDeg, c.angleTolerance, std::string(c.source) + ", v (deg)");
        ExpectNear(anomaly->radiusAu, c.radius, c.radiusTolerance, std::string(c.source) + ", r (AU)");
    }
}

// The series of near-parabolic orbits converges only for moderate true anomalies; beyond them the
// solution fails (the run then stops with a message) instead of giving a wrong place.
TEST(SolveNonElliptic, FailsBeyondTheSeriesRangeOnBothSidesOfPerihelion)
{
    struct Case {
        double e, days;
        bool solved;
        const char* what;
    };
    const std::vector<Case> cases{
        {1.5, 100, true, "e = 1.5, 100 days"},
        {1.5, 130, false, "e = 1.5, 130 days"},
        {1.01, 25 * 365.25, true, "e = 1.01, 25 years"},
        {1.01, 30 * 365.25, false, "e = 1.01, 30 years"},
        {1.001, 500 * 365.25, true, "e = 1.001, 500 years"},
        {1, 1e6 * 365.25, true, "a parabola always has a solution"},
    };
    // Each row runs with t and −t, so a failure limit that held on one side only would show.
    for (const Case& c : cases)
        for (double sign : {1.0, -1.0})
            EXPECT_EQ(SolveNonElliptic(sign * c.days, 1, c.e).has_value(), c.solved)
                << c.what << (sign > 0 ? " after" : " before") << " perihelion";
}

// Without an iteration limit and with an absolute tolerance, q = 0 never ended and a tiny q never
// converged (successive s of 1e7 cannot differ by only 1e-12).
TEST(SolveNonElliptic, EndsForDegenerateAndExtremeInput)
{
    // A zero, negative or NaN q is refused for both a parabola and a hyperbola, and each call must
    // return.
    for (double q : {0.0, -1.0, NaN})
        for (double e : {1.0, 1.3}) {
            EXPECT_FALSE(SolveNonElliptic(100, q, e)) << "q = " << q << ", e = " << e;
        }
    EXPECT_FALSE(SolveNonElliptic(100, 1, 0.5)) << "e below 1 is Kepler's case";
    EXPECT_FALSE(SolveNonElliptic(NaN, 1, 1));

    // Barker's equation s^3 + 3 s = W with W near 1e23: still solved, to full relative precision.
    const double t = 3e6, q = 1e-12;
    const auto far = SolveNonElliptic(t, q, 1);
    ASSERT_TRUE(far);
    // The solver returns v and r but not s, so s is recovered from r = q(1 + s²).
    const double s = std::sqrt(far->radiusAu / q - 1); // r = q (1 + s^2); v is too close to Pi to give s
    // With t = 3e6 and q = 1e-12, q^1.5 = 1e-18, so W ≈ 0.0365 × 3e6 / 1e-18 ≈ 1.1e23.
    const double w = 0.03649116245 * t / (q * std::sqrt(q));
    // The check is relative because an absolute residual cannot be small at this size.
    ExpectNear((s * s * s + 3 * s) / w, 1, 1e-12, "Barker's equation, relative");

    // A hyperbola of tiny q goes beyond the series at once: a failure, not a hang.
    EXPECT_FALSE(SolveNonElliptic(100, 1e-10, 1.2));
}

// Elliptic orbits of every eccentricity go through Kepler's equation and never fail; the rows are
// Meeus' near-parabolic test cases with e below 1 (ch. 35 table).
TEST(OrbitHeliocentricPosition, SolvesNearlyParabolicEllipses)
{
    struct Case {
        double q, e, t, trueAnomalyDeg, radius;
    };
    // The second row has negative t, so its published 221.9119 degrees is shifted by −360 to match
    // the atan2 range.
    const std::vector<Case> cases{
        {0.1, 0.987, 254.9, 164.50029, 4.063777},
        {0.123456, 0.99997, -30.47, 221.91190 - 360, 0.965053},
        {0.5871018, 0.9672746, 20, 52.85331, 0.729116},
        {0.5871018, 0.9672746, 0, 0, 0.5871018},
    };
    for (const Case& c : cases) {
        const auto orbit = PrepareOrbit(Comet(J2000, c.q, c.e));
        ASSERT_TRUE(orbit);
        const auto position = OrbitHeliocentricPosition(*orbit, J2000 + c.t);
        ASSERT_TRUE(position);
        // P points to perihelion and Q lies 90 degrees ahead in the orbit plane. Projecting the
        // heliocentric vector on them gives v through atan2 and r through its length.
        const Vector3& p = orbit->vectors.p;
        const Vector3& q = orbit->vectors.q;
        const double along = position->x * p.x + position->y * p.y + position->z * p.z;
        const double across = position->x * q.x + position->y * q.y + position->z * q.z;
        const std::string what = "q = " + std::to_string(c.q) + ", e = " + std::to_string(c.e);
        ExpectNear(std::atan2(across, along) * RadToDeg, c.trueAnomalyDeg, 1e-5, what + ", v (deg)");
        ExpectNear(Length(*position), c.radius, 1e-6, what + ", r (AU)");
    }
}

TEST(SmallBodyMagnitudes, FollowTheHGAndCometLaws)
{
    struct Case {
        std::optional<double> value;
        std::optional<double> expected;
        const char* what;
    };
    // The H, G law takes H, G, r, Delta and the phase in degrees. At opposition the magnitude is 7
    // + 5 log10(2.4) ≈ 8.901. A negative G or a phase above 120 degrees drops the phase term. An H
    // of −100 means no magnitude.
    const std::vector<Case> cases{
        {MinorPlanetMagnitude(7, 0.15, 2, 1.2, 20), 9.90068199354686, "H, G law at 20 degrees (30-digit value)"},
        {MinorPlanetMagnitude(7, 0.15, 2, 1.2, 0), 7 + 5 * std::log10(2.4), "H, G law at opposition"},
        {MinorPlanetMagnitude(7, -0.5, 2, 1.2, 20), 7 + 5 * std::log10(2.4), "negative G: no phase term"},
        {MinorPlanetMagnitude(7, 0.15, 2, 1.2, 130), 7 + 5 * std::log10(2.4), "beyond 120 degrees: no phase term"},
        {MinorPlanetMagnitude(-100, 0.15, 2, 1.2, 20), std::nullopt, "H of -100: no magnitude"},
        {CometMagnitude(6, 10, 2, 0.5), 6 + 5 * std::log10(0.5) + 10 * std::log10(2.0), "comet law"},
        {CometMagnitude(6, -1, 2, 0.5), std::nullopt, "K unknown"},
        {CometMagnitude(-100, 10, 2, 0.5), std::nullopt, "H unknown"},
    };
    for (const Case& c : cases) {
        // Presence is asserted first so that a missing value is never dereferenced.
        ASSERT_EQ(c.value.has_value(), c.expected.has_value()) << c.what;
        if (c.expected)
            ExpectNear(*c.value, *c.expected, 1e-9, c.what);
    }
}

// Halley's comet (e = 0.967, period 76 years) over the longest graph around its 1986 return.
TEST(OrbitRunObject, FillsEveryDayOfAHighlyEccentricEllipse)
{
    // The range from T − 2500 to T + 2499 inclusive is 5000 days centred on perihelion.
    OrbitRunObject halley(*PrepareOrbit(Comet(2446470.5, 0.587104, 0.967277)));
    const DailyRunResult run = DailyRun(2446470.5 - 2500, 2446470.5 + 2499, halley);
    EXPECT_FALSE(run.convergenceFailure);
    // Equality means every requested day produced a record.
    EXPECT_EQ(run.dailyFilled, run.dailyCount);
}

// Every column of a moving object's record is consistent: the place is that of the J2000.0 position
// brought to the day's equinox, and Delta is the distance between the two heliocentric vectors,
// which share the frame J2000.0.
TEST(OrbitRunObject, ColumnsOfTheDay)
{
    const auto orbit = PrepareOrbit(MinorPlanet(2460000.5, 40, 2.77, 0.08));
    ASSERT_TRUE(orbit);
    OrbitRunObject object(*orbit);
    // Each day is checked far from the epoch on both sides, as well as near it.
    for (double day : {2451545.5, 2460676.5, 2470000.5}) {
        const SunPositionResult sun = SunPosition(day);
        const auto columns = object.ColumnsAt(day, sun);
        const auto position = OrbitPosition(*orbit, day, sun);
        ASSERT_TRUE(columns && position);
        // Precessing the J2000.0 place to the day must reproduce the record's columns.
        const EquatorialPosition ofDate =
            Precess(J2000, day, position->j2000.rightAscension, position->j2000.declination);
        ExpectNear(columns->rightAscension, ofDate.rightAscension, 1e-12, "right ascension of date");
        ExpectNear(columns->declination, ofDate.declination, 1e-12, "declination of date");
        EXPECT_TRUE(columns->hasEarthVector);
        // The Sun vector is geocentric, so the object's heliocentric vector plus it gives the
        // Earth-to-object vector.
        const double dx = columns->x + sun.x, dy = columns->y + sun.y, dz = columns->z + sun.z;
        ExpectNear(std::sqrt(dx * dx + dy * dy + dz * dz), columns->earthDistance, 1e-12, "Delta from the vectors");
        ExpectNear(std::sqrt(columns->x * columns->x + columns->y * columns->y + columns->z * columns->z),
                   columns->sunDistance, 1e-12, "r from the vector");
    }
}

TEST(OrbitRunObject, RightAscensionStaysInRangeAndSmoothAcrossZeroHours)
{
    const auto orbit = PrepareOrbit(MinorPlanet(2460000.5, 40, 2.77, 0.08));
    OrbitRunObject object(*orbit);
    // A span of 2000 days is long enough for the asteroid to cross 0h.
    const DailyRunResult run = DailyRun(2460000.5, 2461999.5, object);
    int wraps = 0;
    for (int k = 1; k < run.dailyFilled; ++k) {
        const double ra = run.table[k].objectRa, previous = run.table[k - 1].objectRa;
        ASSERT_GE(ra, 0.0);
        ASSERT_LT(ra, TwoPi);
        // After wrapping the step into ±π, a daily change stays below 0.02 rad, so a jump of 2π at
        // 0h is not taken as motion.
        EXPECT_LT(std::fabs(NormSignedRadians(ra - previous)), 0.02) << "day " << k;
        // A raw step above π counts one crossing of 0h.
        wraps += std::fabs(ra - previous) > Pi;
    }
    EXPECT_GE(wraps, 1) << "the orbit should pass 0h of right ascension";
}

// A hyperbolic comet whose solution fails on the tenth day of the table: records 0 to 8 are
// written, the run ends the day before, and the window has its message.
TEST(OrbitRunObject, AFailingDayEndsTheRun)
{
    // The search starts at 100 days, which the earlier table solves for e = 1.5, and stops at the
    // first whole day after perihelion that fails. That day lies before 130.
    double firstFailingDay = 100;
    while (SolveNonElliptic(firstFailingDay, 1, 1.5))
        firstFailingDay += 1;
    const double from = 2460000.5;
    // The arithmetic puts table record k at from − 2 + k, so record 9 falls on this day.
    const double tenthDay = from - 2 + 9;
    // Perihelion is placed so that the tenth record is exactly the first failing offset. Every
    // earlier record is closer to perihelion and solves.
    OrbitRunObject comet(*PrepareOrbit(Comet(tenthDay - firstFailingDay, 1, 1.5)));
    const DailyRunResult run = DailyRun(from, from + 29, comet);
    EXPECT_TRUE(run.convergenceFailure);
    EXPECT_EQ(run.dailyFilled, 9);
    EXPECT_EQ(run.lastGoodDay, tenthDay - 1);
    // The failing record is left zeroed.
    EXPECT_EQ(run.table[9].julianDay, 0.0);
    // The exact text is checked, including its padding and line break.
    EXPECT_EQ(ConvergenceFailureMessage,
              " Convergence failure in orbit calculation \n     try using dates closer to perihelion ");
}

} // namespace
