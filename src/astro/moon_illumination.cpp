/*
 * Computes the Moon's illuminated fraction and bright-limb angle from the equatorial positions of
 * the Moon and the Sun. The table overload picks three neighbouring daily records, the
 * three-position overload interpolates each body's position to the instant, and IlluminationOf
 * applies the spherical formulas to the result.
 */
#include "astro/moon_illumination.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/interpolation.h"

namespace astro {

namespace {

EquatorialPosition InterpolatedPosition(const EquatorialPosition& before,
                                        const EquatorialPosition& middle,
                                        const EquatorialPosition& after, double n)
{
    return {
        Interpolate3Angle(before.rightAscension, middle.rightAscension, after.rightAscension, n),
        Interpolate3(before.declination, middle.declination, after.declination, n)};
}

SunMoonPositions SunMoonOf(const DailyEphemeris& record)
{
    return {{record.sunRa, record.sunDec}, {record.moonRa, record.moonDec}};
}

} // namespace

MoonIlluminationResult IlluminationOf(const EquatorialPosition& moon, const EquatorialPosition& sun)
{
    const double d = sun.rightAscension - moon.rightAscension;
    const double cosElongation =
        std::sin(sun.declination) * std::sin(moon.declination) +
        std::cos(sun.declination) * std::cos(moon.declination) * std::cos(d);
    // Rounding can carry the cosine just past +-1; the fraction stays within [0, 1].
    const double fraction = std::clamp(0.5 * (1.0 - cosElongation), 0.0, 1.0);
    // The numerator and the denominator of Meeus's tan chi are passed as two components rather
    // than as a quotient, so the angle can span a full turn.
    const double brightLimb =
        AngleOfVector(std::cos(sun.declination) * std::sin(d),
                      std::sin(sun.declination) * std::cos(moon.declination) -
                          std::cos(sun.declination) * std::sin(moon.declination) * std::cos(d));
    return {fraction, brightLimb};
}

MoonIlluminationResult MoonIllumination(const SunMoonPositions& dayBefore,
                                        const SunMoonPositions& day,
                                        const SunMoonPositions& dayAfter, double dayFraction)
{
    return IlluminationOf(
        InterpolatedPosition(dayBefore.moon, day.moon, dayAfter.moon, dayFraction),
        InterpolatedPosition(dayBefore.sun, day.sun, dayAfter.sun, dayFraction));
}

MoonIlluminationResult MoonIllumination(std::span<const DailyEphemeris> table, int c,
                                        double dayFraction)
{
    if (table.size() < 3) {
        // Without three records to interpolate, the result is a fraction of 0 with the angle fixed
        // at Pi/2.
        return {0.0, 0.5 * Pi};
    }
    // Moving the middle inward is balanced by shifting n. For c = 0 the middle becomes 1 and n
    // becomes dayFraction - 1, so the same instant is reached by extrapolating from records 0, 1
    // and 2.
    const int middle = std::clamp(c, 1, static_cast<int>(table.size()) - 2);
    const auto at = [&](int index) { return SunMoonOf(table[static_cast<std::size_t>(index)]); };
    return MoonIllumination(at(middle - 1), at(middle), at(middle + 1), dayFraction + (c - middle));
}

} // namespace astro
