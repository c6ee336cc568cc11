/*
 * Checks that PhaseName maps an illuminated fraction k and a bright-limb position angle chi to one
 * of eight phase names.
 */
#include "calendar/lunar/phase_name.h"

#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"

namespace {

using astro::Pi;

TEST(PhaseName, NamesTheEightPhasesByFractionAndSide)
{
    struct Case {
        double k;
        double chi;
        const char* name;
    };
    const double waxing = 3 * Pi / 2; // bright limb to the west
    const double waning = Pi / 2;
    // For k = 0.05 the moon counts as new on either side, while 0.0501 is already a crescent. k =
    // 0.5 and 0.55 give quarters, 0.95 gibbous and 0.96 full. Waxing holds only for chi strictly
    // between 5π/4 and 7π/4 after reducing by whole turns, so 3π/2 + 4π is still waxing.
    const std::vector<Case> cases{
        {0.0, waxing, "New moon"},          {0.05, waxing, "New moon"},
        {0.05, waning, "New moon"},         {0.0501, waxing, "Waxing crescent"},
        {0.3, waning, "Waning crescent"},   {0.45, waxing, "Waxing crescent"},
        {0.5, waxing, "First quarter"},     {0.5, waning, "Last quarter"},
        {0.55, waning, "Last quarter"},     {0.7, waxing, "Waxing gibbous"},
        {0.95, waning, "Waning gibbous"},   {0.96, waxing, "Full moon"},
        {1.0, waning, "Full moon"},
        // The side: waxing only strictly between 5 pi/4 and 7 pi/4, any turn of the angle.
        {0.5, 5 * Pi / 4 + 0.01, "First quarter"}, {0.5, 7 * Pi / 4 - 0.01, "First quarter"},
        {0.5, 5 * Pi / 4 - 0.01, "Last quarter"},  {0.5, 7 * Pi / 4 + 0.01, "Last quarter"},
        {0.5, waxing - 2 * Pi, "First quarter"},   {0.5, waxing + 4 * Pi, "First quarter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calendar::PhaseName(c.k, c.chi), QString::fromLatin1(c.name)) << "k " << c.k << ", chi " << c.chi;
}

} // namespace
