#include "astro/delta_t.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "support/expect_near.h"

namespace {

using testsupport::ExpectNear;

TEST(DeltaT, AgreesWithThePublishedValuesOfEachCentury)
{
    struct Case {
        astro::CalendarDate date;
        double seconds;
        double tolerance;
    };
    // Espenak and Meeus's table of Delta T (observed values from 1620 on), to the second.
    const std::vector<Case> cases{
        {{1500, 1, 1}, 200, 5},  {{1700, 1, 1}, 9, 2},  {{1800, 1, 1}, 14, 1},
        {{1900, 1, 1}, -3, 1},   {{1950, 1, 1}, 29, 1}, {{1980, 1, 1}, 51, 1},
        {{2000, 1, 1}, 64, 1},   {{2010, 1, 1}, 67, 1}, {{2017, 8, 21}, 69, 2},
    };
    for (const Case& c : cases)
        ExpectNear(astro::DeltaTSeconds(astro::DateToJulian(c.date)), c.seconds, c.tolerance,
                   "Delta T in " + std::to_string(c.date.year), 1, " s");
}

TEST(DeltaT, GrowsWithoutJumpsAcrossTheJoinsOfThePolynomials)
{
    // Neighbouring pieces meet within a few seconds; a wrong coefficient jumps by minutes.
    for (const int year : {1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150}) {
        const double join = astro::DateToJulian({year, 1, 1});
        ExpectNear(astro::DeltaTSeconds(join + 1), astro::DeltaTSeconds(join - 1), 3,
                   "Delta T across " + std::to_string(year), 1, " s");
    }
}

TEST(DeltaT, UniversalTimeIsDynamicalTimeLessDeltaT)
{
    const double tt = 2451550.25965; // the new moon of 2000 January 6
    ExpectNear((tt - astro::DynamicalToUniversal(tt)) * 86400, 63.8, 0.5, "TT - UT in 2000", 1, " s");
}

} // namespace
