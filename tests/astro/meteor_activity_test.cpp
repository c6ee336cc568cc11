/*
 * Tests a meteor stream's activity as a function of the Sun's longitude: whether a radiant exists,
 * whether the stream is active, its rate and its rate relative to the peak, and the offset from
 * the maximum. Stream builds one fixed test stream that each case varies. Sun longitudes are made
 * from a maximum plus a day count at a uniform 360° per 365.25 days, and the expected values
 * assume that same rate. Further tests cover radiant drift and its wrap through 0h, peak rates
 * that cancel, and the run object's radiant precessed to each day.
 */
#include "astro/meteor_activity.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/meteor_run_object.h"
#include "support/expect_near.h"

namespace {

using namespace astro;
using testsupport::ExpectNear;

// The Sun's longitude `days` after (negative: before) it stood at `degrees`.
double SunLongitudeDaysFrom(double degrees, double days) { return NormRadians(degrees * DegToRad + TwoPi * days / 365.25); }

// Units as the tests read them: solarLongitude, radiantDec and the daily drifts in degrees,
// radiantRa in hours. The stream is active from 5 days before to 3 days after the maximum.
MeteorStream Stream()
{
    MeteorStream stream;
    stream.name = "Test stream";
    stream.solarLongitude = 140.0f;
    stream.radiantRa = 3.2f; // hours
    stream.radiantDec = 58.0f;
    stream.dailyRa = 1.35f;
    stream.dailyDec = 0.12f;
    stream.zhr = 100;
    stream.daysBefore = 5;
    // The cases show the radiant lasts 3 days beyond each limit: to 8 days before and 6 after.
    stream.daysAfter = 3;
    stream.mainSlope = 0; // means 0.19
    stream.backgroundZhr = 20;
    stream.slopeBefore = 0.05f;
    stream.slopeAfter = 0.1f;
    return stream;
}

TEST(MeteorActivity, WindowsAndRatesAroundTheMaximum)
{
    struct Case {
        float maximumDeg;
        double daysFromMaximum;
        bool hasRadiant, active;
        double rate, relative;
        const char* what;
    };
    // Degrees of solar longitude per day, for the expected rates.
    const double perDay = 360 / 365.25;
    const std::vector<Case> cases{
        {140, 0, true, true, 120, 1, "at the maximum: ZHR + background"},
        {140, -2, true, true, 100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.05 * 2 * perDay),
         (100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.05 * 2 * perDay)) / 120,
         "two days before: background slope before"},
        {140, 2, true, true, 100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.1 * 2 * perDay),
         (100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.1 * 2 * perDay)) / 120,
         "two days after: background slope after"},
        {140, 4, true, false, NoValue, NoValue, "four days after: radiant in the widened window, inactive"},
        {140, 5.99, true, false, NoValue, NoValue, "just inside the widened window after"},
        {140, 6.01, false, false, NoValue, NoValue, "just beyond the widened window after"},
        {140, 7, false, false, NoValue, NoValue, "seven days after: no radiant"},
        {140, -5.5, true, false, NoValue, NoValue, "beyond the limit before, inside the widened window"},
        {140, -7.99, true, false, NoValue, NoValue, "just inside the widened window before"},
        {140, -8.01, false, false, NoValue, NoValue, "just beyond the widened window before"},
        {140, 182, false, false, NoValue, NoValue, "half a year away"},
        {359, 2, true, true, 100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.1 * 2 * perDay),
         (100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.1 * 2 * perDay)) / 120,
         "maximum at 359 degrees, the Sun past 0 degrees"},
        {1, -2, true, true, 100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.05 * 2 * perDay),
         (100 * std::pow(10, -0.19 * 2 * perDay) + 20 * std::pow(10, -0.05 * 2 * perDay)) / 120,
         "maximum at 1 degree, the Sun before 360 degrees"},
    };
    for (const Case& c : cases) {
        MeteorStream stream = Stream();
        stream.solarLongitude = c.maximumDeg;
        const double sunLongitude = SunLongitudeDaysFrom(c.maximumDeg, c.daysFromMaximum);
        const std::string what = c.what;
        // The radiant is checked on its own, since it also exists on inactive days inside the
        // widened window.
        EXPECT_EQ(RadiantPosition(stream, sunLongitude).has_value(), c.hasRadiant) << what;
        const MeteorRateResult rate = MeteorRate(stream, sunLongitude);
        EXPECT_EQ(rate.active, c.active) << what;
        ExpectNear(rate.rate, c.rate, 1e-3, what + ", rate");
        ExpectNear(rate.relative, c.relative, 1e-5, what + ", relative");
        // The offset is the solar longitude from the maximum in radians, signed by side. Without a
        // radiant it equals NoValue after conversion to float.
        if (c.hasRadiant)
            ExpectNear(MeteorActivityOffset(stream, sunLongitude), TwoPi * c.daysFromMaximum / 365.25, 1e-6,
                       what + ", offset");
        else
            EXPECT_EQ(MeteorActivityOffset(stream, sunLongitude), static_cast<float>(NoValue)) << what;
    }
}

TEST(MeteorRate, MainSlopeAndBackground)
{
    // 5 × 365.25/360 days is exactly 5° of solar longitude. Raising daysAfter to 10 keeps the
    // stream active there, and a zero background leaves the main term alone: 100 × 10^(−0.95) ≈
    // 11.2.
    const double fiveDegrees = SunLongitudeDaysFrom(140, 5 * 365.25 / 360);
    MeteorStream stream = Stream();
    stream.daysAfter = 10;
    stream.backgroundZhr = 0;
    ExpectNear(MeteorRate(stream, fiveDegrees).rate, 100 * std::pow(10, -0.95), 1e-3, "slope 0 means 0.19");
    stream.mainSlope = 0.3f;
    ExpectNear(MeteorRate(stream, fiveDegrees).rate, 100 * std::pow(10, -0.3f * 5), 1e-3, "slope 0.3");

    // No ZHR: a rate, but nothing to be relative to.
    stream.zhr = 0;
    // With zhr 0 only the background remains: 40 × 10^(−0.1 × 5) ≈ 12.6 by the after-slope. The
    // peak is 40, yet relative is still NoValue.
    stream.backgroundZhr = 40;
    const MeteorRateResult background = MeteorRate(stream, fiveDegrees);
    EXPECT_TRUE(background.active);
    ExpectNear(background.rate, 40 * std::pow(10, -0.1f * 5), 1e-3, "background alone");
    EXPECT_EQ(background.relative, static_cast<float>(NoValue));
}

// A background of -ZHR left nothing to divide by: such a stream is inactive, never infinite or NaN.
TEST(MeteorRate, AStreamWhosePeakRatesCancelIsInactive)
{
    // -100 makes the peak zhr + background exactly 0; -150 makes it negative. Both must come out
    // inactive with NoValue.
    for (int background : {-100, -150}) {
        MeteorStream stream = Stream();
        stream.backgroundZhr = background;
        const MeteorRateResult rate = MeteorRate(stream, 140 * DegToRad);
        EXPECT_FALSE(rate.active) << background;
        EXPECT_EQ(rate.rate, static_cast<float>(NoValue));
        EXPECT_EQ(rate.relative, static_cast<float>(NoValue));
    }
}

TEST(RadiantPosition, DriftsDailyFromTheRadiantAtMaximum)
{
    const MeteorStream stream = Stream();
    // 3.2 hours × 15 gives 48° of right ascension.
    const auto atMaximum = RadiantPosition(stream, 140 * DegToRad);
    ASSERT_TRUE(atMaximum);
    ExpectNear(atMaximum->rightAscension, 48 * DegToRad, 1e-6, "RA at maximum (3.2 h)");
    ExpectNear(atMaximum->declination, 58 * DegToRad, 1e-6, "dec at maximum");
    const auto later = RadiantPosition(stream, SunLongitudeDaysFrom(140, 2));
    ASSERT_TRUE(later);
    ExpectNear(later->rightAscension, (48 + 2 * 1.35) * DegToRad, 1e-5, "RA two days later");
    ExpectNear(later->declination, (58 + 2 * 0.12) * DegToRad, 1e-5, "dec two days later");

    // A radiant drifting back through 0h stays in [0, 2 Pi).
    MeteorStream nearZero = stream;
    // 0.05 hours is 0.75°. Drifting -1° a day for 2 days reaches -1.25°, which must come back as
    // 358.75°.
    nearZero.radiantRa = 0.05f;
    nearZero.dailyRa = -1;
    const auto wrapped = RadiantPosition(nearZero, SunLongitudeDaysFrom(140, 2));
    ASSERT_TRUE(wrapped);
    ExpectNear(wrapped->rightAscension, (360 + 0.75 - 2) * DegToRad, 1e-5, "RA through 0h");
}

TEST(MeteorRunObject, TheRadiantOfTheDayOrNoValue)
{
    MeteorRunObject object(Stream());
    // 2025 August: the Sun passes 140 degrees (J2000.0) on August 12.
    for (double day = 2460880.5; day <= 2460910.5; day += 1) {
        const SunPositionResult sun = SunPosition(day);
        // ColumnsAt gives columns on every day, even with no radiant. Then only the position is
        // NoValue, and both distances are 0.
        const auto columns = object.ColumnsAt(day, sun);
        ASSERT_TRUE(columns);
        EXPECT_TRUE(columns->hasEarthVector);
        EXPECT_EQ(columns->sunDistance, 0.0);
        EXPECT_EQ(columns->earthDistance, 0.0);
        // The expected radiant uses the same J2000.0 Sun longitude the object receives, then
        // precesses it to the day. The 1e-12 tolerance therefore requires the object to compute in
        // the same way.
        const auto radiant = RadiantPosition(Stream(), sun.longitude);
        if (!radiant) {
            EXPECT_EQ(columns->rightAscension, NoValue);
            EXPECT_EQ(columns->declination, NoValue);
            continue;
        }
        const EquatorialPosition ofDate = Precess(J2000, day, radiant->rightAscension, radiant->declination);
        ExpectNear(columns->rightAscension, ofDate.rightAscension, 1e-12, "radiant RA of date");
        ExpectNear(columns->declination, ofDate.declination, 1e-12, "radiant dec of date");
    }
}

} // namespace
