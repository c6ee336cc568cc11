/*
 * Tests the site-entry checks. Each single-value check returns an empty string when it accepts and
 * its exact refusal text otherwise. The hours check compares the typed hours with an estimate
 * taken from the west longitude. CheckSiteEntry runs the checks in field order and stops at the
 * first refusal. Each test walks a table of cases, and the streamed input names the failing row.
 */
#include "data/site_checks.h"

#include <gtest/gtest.h>

namespace {

using data::SiteField;

// Messages are compared character for character, leading and trailing spaces included. The rows
// show that longitude is accepted from -360 to 360 inclusive, latitude from -90 to 90, and hours
// from -24 to 24, and that surrounding spaces are accepted. A unit suffix, a decimal comma, "nan",
// "inf" and the overflowing "1e999" are all refused as not a number.
TEST(SiteChecks, EachValueHasItsOwnMessages)
{
    // A check is a plain function pointer, so all three checks share one table.
    const struct {
        QString (*check)(const QString&);
        const char* typed;
        const char* message; // "" when accepted
    } cases[] = {
        {data::CheckWestLongitude, "-360", ""},
        {data::CheckWestLongitude, " 359.9 ", ""},
        {data::CheckWestLongitude, "360.01", "Longitude range exceeded"},
        {data::CheckWestLongitude, "-361", "Longitude range exceeded"},
        {data::CheckWestLongitude, "", "  Site Longitude must be a number "},
        {data::CheckWestLongitude, "12 W", "  Site Longitude must be a number "},
        {data::CheckWestLongitude, "nan", "  Site Longitude must be a number "},
        {data::CheckWestLongitude, "inf", "  Site Longitude must be a number "},
        {data::CheckLatitude, "90", ""},
        {data::CheckLatitude, "-90", ""},
        {data::CheckLatitude, "90.5", "Latitude range exceeded"},
        {data::CheckLatitude, "1,5", "  Site Latitude must be a number "},
        {data::CheckLatitude, "north", "  Site Latitude must be a number "},
        {data::CheckHoursFromUt, "-24", ""},
        {data::CheckHoursFromUt, "5.75", ""},
        {data::CheckHoursFromUt, "24.5", "Timezone range exceeded"},
        {data::CheckHoursFromUt, "1e999", "  Hours from UT must be a number "},
        {data::CheckHoursFromUt, "GMT", "  Hours from UT must be a number "},
    };
    // The typed text is streamed in quotes so that an empty or padded input is visible when a row
    // fails.
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.typed), QString::fromLatin1(c.message)) << '"' << c.typed << '"';
}

// At middle latitudes a gap of 3 hours from the estimate is accepted and a gap of 3.5 is refused:
// at longitude 0 and latitude 50, 3 passes while 5 and -3.5 fail. Beyond 66 degrees north or
// south, a gap of 6 is accepted. A latitude of exactly 66 gets the narrower limit.
TEST(SiteChecks, HoursMustLieNearTheZoneOfTheLongitude)
{
    const struct {
        double westLongitude, latitude, hoursFromUt;
        bool accepted;
    } cases[] = {
        {0, 70, 5, true},           // beyond 66 degrees six hours are allowed
        {0, 50, 5, false},
        {0, -66.5, -6, true},
        {0, 66, 4, false},          // 66 itself is not beyond
        {0, 50, 3, true},
        {0, 50, -3.5, false},
        {-77.21, 28.61, 5.5, true}, // Delhi: estimate 5
        {74.0, 40.7, -5, true},     // New York: estimate -5
        {74.0, 40.7, 5, false},     // the sign of the longitude forgotten
        {-174.76, -36.85, 12, true},
    };
    for (const auto& c : cases) {
        // An empty message means accepted, so isEmpty() turns the returned text into the expected
        // flag.
        EXPECT_EQ(data::CheckHoursNearEstimate(c.westLongitude, c.latitude, c.hoursFromUt).isEmpty(), c.accepted)
            << c.westLongitude << ", " << c.latitude << ", " << c.hoursFromUt;
    }
    // The refusal text carries a trailing space that callers display as is.
    EXPECT_EQ(data::CheckHoursNearEstimate(0, 50, 5), "Please check Hours from UT ");
}

// The estimates fit minus the result of dividing the west longitude by 15 and rounding an exact
// half upward. For 7.5, 0.5 rounds to 1, giving -1. For -7.5, -0.5 rounds to 0, giving 0. For
// -22.6, -1.507 rounds to -2, giving 2.
TEST(SiteChecks, EstimateAndRoundingOfTheHours)
{
    const struct {
        double westLongitude;
        int estimate;
    } estimates[] = {{0, 0}, {7.49, 0}, {7.5, -1}, {-7.5, 0}, {-7.6, 1}, {-22.6, 2}, {155.47, -10}, {-360, 24}, {360, -24}};
    for (const auto& e : estimates)
        EXPECT_EQ(data::EstimatedHoursFromUt(e.westLongitude), e.estimate) << e.westLongitude;

    // Halves of an hour are kept, and a typed quarter hour rounds upward: 5.75 becomes 6.0 and
    // -5.75 becomes -5.5. In the same way, 5.2 becomes 5.0 and -0.2 becomes 0.0.
    const struct {
        double typed;
        float stored;
    } roundings[] = {{5.3, 5.5f}, {-3.8, -4.0f}, {5.75, 6.0f}, {-5.75, -5.5f}, {5.2, 5.0f}, {-0.2, 0.0f}, {9.5, 9.5f}};
    for (const auto& r : roundings)
        EXPECT_EQ(data::RoundToHalfHour(r.typed), r.stored) << r.typed;
}

// An entry holds, in order, the name, the longitude text, the latitude text, the hours text and a
// flag. The first row, where every value is bad, reports only the longitude. When the flag is set,
// the hours field is refused with the estimate as the message, both when the hours are empty and
// when they are typed far from it.
TEST(SiteChecks, WholeEntryStopsAtTheFirstRefusal)
{
    const struct {
        data::SiteEntry entry;
        std::optional<SiteField> refused;
        const char* message;
    } cases[] = {
        {{"A", "x", "y", "z", false}, SiteField::WestLongitude, "  Site Longitude must be a number "},
        {{"A", "0", "95", "z", false}, SiteField::Latitude, "Latitude range exceeded"},
        {{"A", "0", "50", "", false}, SiteField::HoursFromUt, "  Hours from UT must be a number "},
        {{"A", "0", "50", "5", false}, SiteField::HoursFromUt, "Please check Hours from UT "},
        {{"A", "-77.2", "28.6", "", true}, SiteField::HoursFromUt, "Hours from GMT estimated as 5"},
        {{"A", "74", "40.7", "3", true}, SiteField::HoursFromUt, "Hours from GMT estimated as -5"},
        {{"A", "-77.2", "28.6", "5.3", false}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // The result carries the refused field, or nullopt when everything passes, together with
        // the message and any estimate.
        const auto check = data::CheckSiteEntry(c.entry);
        EXPECT_EQ(check.refused, c.refused) << c.message;
        EXPECT_EQ(check.message, QString::fromLatin1(c.message));
    }

    // With the flag set and the hours empty, the estimate is also returned as a number: -5 for a
    // west longitude of 74.
    const auto estimated = data::CheckSiteEntry({"A", "74", "40.7", "", true});
    EXPECT_EQ(estimated.estimate, -5);

    // An accepted entry converts the texts to floats and rounds the hours to the half hour, so 5.3
    // is stored as 5.5.
    const auto accepted = data::CheckSiteEntry({"Delhi", "-77.2", "28.6", "5.3", false});
    ASSERT_TRUE(accepted.accepted());
    EXPECT_EQ(accepted.site.name, "Delhi");
    EXPECT_EQ(accepted.site.westLongitude, -77.2f);
    EXPECT_EQ(accepted.site.latitude, 28.6f);
    EXPECT_EQ(accepted.site.hoursFromUt, 5.5f);
}

} // namespace
