/*
 * Checks that StandardTimeZone returns a zone in whole or half hours and a correction that makes
 * up the rest of hoursFromUt. The Madrid case shows that the zone follows the longitude and not
 * the clock.
 */
#include "astro/standard_time.h"

#include <gtest/gtest.h>

TEST(StandardTimeZone, WholeAndHalfHourZones)
{
    struct Case {
        const char* site;
        double westLongitude;
        double hoursFromUt;
        double zoneHours;
    };
    const Case cases[] = {
        {"London", 0.1, 0, 0},
        {"New York", 74.0, -5, -5},
        {"Tokyo", -139.7, 9, 9},
        {"Madrid (clock an hour off its longitude)", 3.7, 1, 0},
        {"Delhi", -77.2, 5.5, 5.5},
        {"Adelaide", -138.6, 9.5, 9.5},
        {"St. John's", 52.7, -3.5, -3.5},
        {"Kathmandu", -85.3, 5.75, 5.5},
        {"Date line, east", -179.9, 12, 12},
    };
    for (const Case& c : cases) {
        const astro::Zone zone = astro::StandardTimeZone(c.westLongitude, c.hoursFromUt);
        EXPECT_EQ(zone.zoneHours, c.zoneHours) << c.site;
        // For Kathmandu this is 5.75 − 5.5 = 0.25 h, and for Madrid 1 − 0 = 1 h.
        EXPECT_EQ(zone.zoneCorrection, c.hoursFromUt - c.zoneHours) << c.site;
    }
}
