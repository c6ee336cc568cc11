// A moving object near the Earth followed sample by sample: its topocentric place, the samples of a
// day line, and its crossings of an altitude, up to two of each kind.
#include "astro/close_approach.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/sidereal_time.h"
#include "astro/site.h"
#include "support/expect_near.h"

namespace {

using astro::DegToRad;
using testsupport::Arcsecond;
using testsupport::ExpectNear;

constexpr double EarthRadiusAu = 4.265e-5;
constexpr double Day = 2460676.5; // 2025-01-01, 0h UT
const astro::SiteQuantities London = astro::MakeSiteQuantities(51.5, 0.12, 0);

struct Vector {
    double x, y, z;
};

// A body on a straight line past the Earth: geocentric position p0 + v t (AU, J2000.0), t in days
// from 0h UT of the day; the Earth stays at (1, 0, 0), as over a day only the difference counts.
struct Flyby {
    Vector p0;
    Vector v;

    Vector At(double t) const { return {p0.x + v.x * t, p0.y + v.y * t, p0.z + v.z * t}; }

    astro::DayWindow Window() const
    {
        astro::DayWindow window{};
        for (int i = 0; i < 3; ++i) {
            const Vector g = At(i - 1);
            astro::DailyEphemeris& day = window[static_cast<std::size_t>(i)];
            day.julianDay = Day + i - 1;
            day.earthX = 1;
            day.objectX = 1 + g.x;
            day.objectY = g.y;
            day.objectZ = g.z;
            day.objectEarthDistance = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
        }
        return window;
    }
};

astro::EventContext ContextAt(const astro::SiteQuantities& site, double zoneHours = 0)
{
    return {site, zoneHours, astro::SiderealTimeAtZeroHours(Day)};
}

struct Horizontal {
    double altitude;
    double azimuth;
    double distance;
};

// The same place found another way: the observer's position vector is taken from the geocentric
// one (of the day's equinox), and the altitude and azimuth come from the resulting direction.
Horizontal ByObserverVector(const Flyby& flyby, const astro::EventContext& context, double t)
{
    const Vector g = flyby.At(t);
    const double distance = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
    const astro::EquatorialPosition j2000{astro::AngleOfVector(g.y, g.x), std::asin(g.z / distance)};
    const astro::EquatorialPosition ofDate = astro::Precess(astro::J2000, Day, j2000.rightAscension, j2000.declination);
    const double localSidereal = context.daySiderealTime + astro::SiderealRate * t - context.site.longitude;
    const double f = context.site.latitude;
    const double x = distance * std::cos(ofDate.declination) * std::cos(ofDate.rightAscension) -
                     EarthRadiusAu * std::cos(f) * std::cos(localSidereal);
    const double y = distance * std::cos(ofDate.declination) * std::sin(ofDate.rightAscension) -
                     EarthRadiusAu * std::cos(f) * std::sin(localSidereal);
    const double z = distance * std::sin(ofDate.declination) - EarthRadiusAu * std::sin(f);
    const double declination = std::atan2(z, std::hypot(x, y));
    const double hourAngle = localSidereal - std::atan2(y, x);
    return {astro::AltitudeOf(hourAngle, declination, f),
            astro::NormRadians(astro::AzimuthOf(hourAngle, declination, f)), distance};
}

// 300 000 km from the Earth at 12h UT, moving 0.005 AU a day along the equator: seen from London it
// rises, sets and rises again within the day.
const Flyby NearFlyby{{-0.002, -0.0025, 0}, {0, 0.005, 0}};

TEST(ClosePosition, AgreesWithTheObserversPositionVector)
{
    const astro::DayWindow window = NearFlyby.Window();
    const struct {
        const char* what;
        astro::SiteQuantities site;
    } sites[] = {{"London", London}, {"Sydney", astro::MakeSiteQuantities(-33.9, -151.2, 10)},
                 {"the equator", astro::MakeSiteQuantities(0, 60, 4)}};
    for (const auto& s : sites) {
        const astro::EventContext context = ContextAt(s.site);
        for (double t = 0; t <= 1; t += 0.125) {
            SCOPED_TRACE(std::string(s.what) + " at " + std::to_string(24 * t) + " h UT");
            const astro::ClosePositionResult place = astro::ClosePosition(window, context, t);
            const Horizontal expected = ByObserverVector(NearFlyby, context, t);
            ExpectNear(place.altitude, expected.altitude, 2 * Arcsecond, "altitude", Arcsecond, "\"");
            ExpectNear(place.azimuth, expected.azimuth, 2 * Arcsecond / std::cos(expected.altitude), "azimuth",
                       Arcsecond, "\"");
            ExpectNear(place.distanceAu, expected.distance, 1e-12, "distance");
        }
    }
}

TEST(ClosePosition, ParallaxShiftsTheBodyByUpToTheHorizontalParallax)
{
    // At 0.002 AU the horizontal parallax is 4.265e-5 / 0.002 rad = 73': the topocentric place lies
    // that much lower than the geocentric one near the horizon, and not at all at the zenith.
    const Flyby still{{-0.002, 0, 0}, {0, 0, 0}};
    const astro::ClosePositionResult place = astro::ClosePosition(still.Window(), ContextAt(London), 0.3);
    const double geocentricAltitude = [&] {
        const astro::EquatorialPosition ofDate = astro::Precess(astro::J2000, Day, astro::Pi, 0);
        const double hourAngle = astro::SiderealTimeAtZeroHours(Day) + astro::SiderealRate * 0.3 -
                                 London.longitude - ofDate.rightAscension;
        return astro::AltitudeOf(hourAngle, ofDate.declination, London.latitude);
    }();
    const double parallax = EarthRadiusAu / 0.002;
    const double expectedDepression = parallax * std::cos(geocentricAltitude);
    ExpectNear(geocentricAltitude - place.altitude, expectedDepression, 0.01 * parallax, "depression");
}

TEST(CloseAltitudes, SamplesTheLineEveryStep)
{
    const struct {
        const char* what;
        double firstHour, lastHour, zoneHours;
        double start;
        std::size_t samples;
    } cases[] = {
        {"day line 0 to 24, zone 0", 0, 24, 0, 0.0, 502},
        {"reduced night line -10 to 10, zone +1", -10, 10, 1, -11.0 / 24, 419},
    };
    for (const auto& c : cases) {
        const astro::CloseSamples samples =
            astro::CloseAltitudes(NearFlyby.Window(), ContextAt(London, c.zoneHours), c.firstHour, c.lastHour);
        EXPECT_DOUBLE_EQ(samples.start, c.start) << c.what;
        EXPECT_EQ(samples.altitudes.size(), c.samples) << c.what;
        EXPECT_EQ(samples.azimuths.size(), c.samples) << c.what;
        const std::size_t last = samples.altitudes.size() - 1;
        const double t = samples.start + static_cast<double>(last) * astro::CloseStep;
        const astro::ClosePositionResult place = astro::ClosePosition(NearFlyby.Window(), ContextAt(London, c.zoneHours), t);
        EXPECT_NEAR(samples.altitudes[last], place.altitude, 1e-6) << c.what;
    }
}

// The first time after `from` (days) at which the body crosses the altitude, by bisection on the
// observer-vector altitude.
double CrossingAfter(const Flyby& flyby, const astro::EventContext& context, double altitude, double from)
{
    const auto above = [&](double t) { return ByObserverVector(flyby, context, t).altitude >= altitude; };
    constexpr double Scan = 0.0005;
    double t = from;
    while (above(t + Scan) == above(from))
        t += Scan;
    double low = t;
    double high = t + Scan;
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (above(middle) == above(from) ? low : high) = middle;
    }
    return high;
}

TEST(CloseRising, NearFlybyRisesTwiceInOneDayLine)
{
    const astro::EventContext context = ContextAt(London);
    const astro::CloseSamples samples = astro::CloseAltitudes(NearFlyby.Window(), context, 0, 24);
    const astro::CloseCrossings crossings = astro::CloseRising(samples, astro::StarRiseAltitude);

    const double rise = CrossingAfter(NearFlyby, context, astro::StarRiseAltitude, 0);
    const double set = CrossingAfter(NearFlyby, context, astro::StarRiseAltitude, rise + 0.001);
    const double rise2 = CrossingAfter(NearFlyby, context, astro::StarRiseAltitude, set + 0.001);
    ASSERT_LT(rise2, 1.0) << "the flyby must rise twice within the day";
    // Each crossing is reported at the first sample beyond it.
    const double step = 24 * astro::CloseStep;
    const struct {
        const char* what;
        float got;
        double expected;
    } events[] = {{"rise", crossings.rise, 24 * rise}, {"set", crossings.set, 24 * set},
                  {"second rise", crossings.rise2, 24 * rise2}};
    for (const auto& e : events) {
        EXPECT_GE(e.got, e.expected - 1e-4) << e.what;
        EXPECT_LE(e.got, e.expected + step + 1e-4) << e.what;
    }
    EXPECT_EQ(crossings.set2, astro::NeverUp) << "still up at the line's end";
    EXPECT_GT(crossings.transit, crossings.rise);
    EXPECT_LT(crossings.transit, crossings.set);
}

// Samples of a line from 0h UT, one every step, with the given altitudes (degrees) and all azimuths
// east of the meridian unless said.
astro::CloseSamples SamplesOf(std::vector<double> altitudesDeg, double zoneHours = 0)
{
    astro::CloseSamples samples;
    samples.start = -zoneHours / 24;
    samples.zoneHours = zoneHours;
    samples.step = 1.0 / 24; // an hour, to read the times easily
    samples.lineEnd = samples.start + static_cast<double>(altitudesDeg.size() - 1) * samples.step;
    for (const double a : altitudesDeg) {
        samples.altitudes.push_back(static_cast<float>(a * DegToRad));
        samples.azimuths.push_back(static_cast<float>(astro::Pi / 2));
    }
    return samples;
}

TEST(CloseRising, RisingsAndSettingsAtTheirSamples)
{
    constexpr float Never = static_cast<float>(astro::NeverUp);
    constexpr float Always = static_cast<float>(astro::AlwaysUp);
    const struct {
        const char* what;
        std::vector<double> altitudes;
        float rise, set, rise2, set2;
    } cases[] = {
        {"up at the start: set, rise, set, rise", {5, -5, -5, 5, 5, -5, 5}, 3, 1, 6, 5},
        {"rise, set, rise", {-5, 5, -5, -5, 5}, 1, 2, 4, Never},
        {"only the first two of each are kept", {-5, 5, -5, 5, -5, 5, -5}, 1, 2, 3, 4},
        {"a sample exactly at the altitude counts as reached both ways", {-5, 0, -5}, 1, 2, Never, Never},
        {"up all line", {5, 6, 7}, Always, Always, Never, Never},
        {"rises and stays up", {-5, 5, 6}, 1, Always, Never, Never},
        {"never up", {-5, -6, -7}, Never, Never, Never, Never},
        {"up, then sets for good", {5, -1, -7}, Never, 1, Never, Never},
    };
    for (const auto& c : cases) {
        const astro::CloseCrossings crossings = astro::CloseRising(SamplesOf(c.altitudes), 0);
        EXPECT_FLOAT_EQ(crossings.rise, c.rise) << c.what;
        EXPECT_FLOAT_EQ(crossings.set, c.set) << c.what;
        EXPECT_FLOAT_EQ(crossings.rise2, c.rise2) << c.what;
        EXPECT_FLOAT_EQ(crossings.set2, c.set2) << c.what;
    }
}

TEST(CloseRising, TimesAreHoursOfTheZoneAndTransitsHalfAStepBeforeTheMeridianSample)
{
    astro::CloseSamples samples = SamplesOf({-5, 5, 10, 5, -5}, 2);
    samples.azimuths = {1.0f, 2.0f, 3.5f, 4.0f, 5.0f}; // crosses south (azimuth Pi) before sample 2
    const astro::CloseCrossings crossings = astro::CloseRising(samples, 0);
    EXPECT_FLOAT_EQ(crossings.rise, 1.0f) << "sample 1 lies at 0h zone time + 1 hour";
    EXPECT_FLOAT_EQ(crossings.transit, 1.5f);
    EXPECT_FLOAT_EQ(crossings.transit2, static_cast<float>(astro::NeverUp));
    EXPECT_FLOAT_EQ(crossings.set, 4.0f);

    // A passage of the meridian below the altitude is no transit; a passage north (azimuth 2 Pi to 0)
    // above it is.
    samples = SamplesOf({5, 5, -5, 5, 5}, 0);
    samples.azimuths = {6.0f, 0.5f, 3.0f, 3.5f, 3.6f};
    const astro::CloseCrossings north = astro::CloseRising(samples, 0);
    EXPECT_FLOAT_EQ(north.transit, 0.5f);
    EXPECT_FLOAT_EQ(north.transit2, 2.5f) << "the crossing of south at sample 3, which is above";
}

} // namespace
