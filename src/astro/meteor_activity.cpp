/*
 * Turns the Sun's longitude into a signed distance from a stream's maximum, then derives the
 * radiant and the hourly rate from that distance. MeteorActivityOffset is the gate that both other
 * functions call first: its NoValue outside the widened window becomes no position in
 * RadiantPosition and an inactive result in MeteorRate.
 */
#include "astro/meteor_activity.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace astro {

namespace {

constexpr double DaysPerYear = 365.25;
constexpr double WindowMarginDays = 3;

// Solar longitude covered in `days`, radians.
double SolarMotion(double days) { return TwoPi * days / DaysPerYear; }

} // namespace

float MeteorActivityOffset(const MeteorStream& stream, double sunLongitude)
{
    // The offset is signed, so a Sun at 358 degrees against a maximum at 2 degrees gives about -4
    // degrees, not 356.
    const float offset =
        static_cast<float>(NormSignedRadians(sunLongitude - NormRadians(stream.solarLongitude * DegToRad)));
    if (offset >= -SolarMotion(stream.daysBefore + WindowMarginDays) &&
        offset <= SolarMotion(stream.daysAfter + WindowMarginDays))
        return offset;
    return static_cast<float>(NoValue);
}

std::optional<EquatorialPosition> RadiantPosition(const MeteorStream& stream, double sunLongitude)
{
    const float offset = MeteorActivityOffset(stream, sunLongitude);
    if (offset == static_cast<float>(NoValue))
        return std::nullopt;
    const float days = static_cast<float>(DaysPerYear * offset / TwoPi);
    return EquatorialPosition{NormRadians((15.0 * stream.radiantRa + days * stream.dailyRa) * DegToRad),
                              (stream.radiantDec + days * stream.dailyDec) * DegToRad};
}

MeteorRateResult MeteorRate(const MeteorStream& stream, double sunLongitude)
{
    const MeteorRateResult inactive;
    const float offset = MeteorActivityOffset(stream, sunLongitude);
    if (offset == static_cast<float>(NoValue))
        return inactive;
    const bool beforeMaximum = offset < 0;
    const double limitDays = beforeMaximum ? stream.daysBefore : stream.daysAfter;
    // The gate is narrowed here to the stream's own limit on the side of the maximum, so the three
    // margin days yield a radiant but no rate.
    if (std::fabs(offset) > SolarMotion(limitDays))
        return inactive;
    const double peakTotal = static_cast<double>(stream.zhr) + stream.backgroundZhr;
    if (stream.zhr > 0 && peakTotal <= 0)
        return inactive;

    const double degrees = std::fabs(offset) * RadToDeg;
    // A stored slope of 0 selects the default, so a main slope of exactly 0 cannot be expressed.
    const double mainSlope = stream.mainSlope == 0 ? DefaultMainSlope : stream.mainSlope;
    double rate = stream.zhr * std::pow(10.0, -mainSlope * degrees);
    if (stream.backgroundZhr > 0) {
        const double backgroundSlope = beforeMaximum ? stream.slopeBefore : stream.slopeAfter;
        rate += stream.backgroundZhr * std::pow(10.0, -backgroundSlope * degrees);
    }
    MeteorRateResult result;
    result.active = true;
    result.rate = static_cast<float>(rate);
    // When zhr is 0 or less, relative keeps its NoValue default, because peakTotal is then no peak
    // rate to compare with.
    if (stream.zhr > 0)
        result.relative = static_cast<float>(rate / peakTotal);
    return result;
}

} // namespace astro
