// Every visibility code of the three days, reached with synthetic declinations.
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "astro/interpolation.h"
#include "astro/rise_transit_set.h"
#include "astro/site.h"
#include "event_test_support.h"

namespace {

using astro::AlwaysUp;
using astro::DegToRad;
using astro::NeverUp;

// At 85 N and the stars' rising altitude a declination is circumpolar from 4.43 deg and never
// rises below -5.57 deg. Each letter has its own value per day so that no two days are equal.
constexpr double LatitudeDeg = 85;
double DeclinationOf(char letter, int day)
{
    constexpr std::array<double, 3> circumpolar{6.0, 6.4, 5.8};
    constexpr std::array<double, 3> risesAndSets{-0.3, 0.5, 0.2};
    constexpr std::array<double, 3> neverRises{-7.0, -7.5, -6.8};
    const std::array<double, 3>& values = letter == astro::Circumpolar   ? circumpolar
                                          : letter == astro::NeverRises ? neverRises
                                                                        : risesAndSets;
    return values[day] * DegToRad;
}

std::vector<std::string> AllCodes()
{
    std::vector<std::string> codes;
    for (char a : {'N', 'C', 'A'})
        for (char b : {'N', 'C', 'A'})
            for (char c : {'N', 'C', 'A'})
                codes.push_back({a, b, c});
    return codes;
}

// The code as the engine forms it: a window that ends after the day is classified at its end.
std::string CodeOf(const eventtest::EventDay& day, bool dayMode, double altitude)
{
    const double windowEnd = dayMode ? (24 - day.context.zoneHours) / 24
                                     : (12 - day.context.zoneHours) / 24;
    const astro::ThreeDayPositions& p = day.positions;
    const double last = windowEnd > 1 ? astro::Interpolate3(p[0].declination, p[1].declination,
                                                            p[2].declination, windowEnd)
                                      : p[2].declination;
    const double latitude = day.context.site.latitude;
    return {astro::VisibilityClass(p[0].declination, latitude, altitude),
            astro::VisibilityClass(p[1].declination, latitude, altitude),
            astro::VisibilityClass(last, latitude, altitude)};
}

struct Expected {
    std::set<std::string> codes;
    float rise, set;   // markers
    bool transitNeverUp;
};

TEST(RiseTransitSet, EveryVisibilityCodeGivesTrueEventsOrMarkers)
{
    // Codes whose outcome is fixed by their class alone.
    const std::vector<Expected> fixedOutcomes{
        {{"AAA", "CAN", "ACN", "NAC", "NCA", "CAC", "ACA"}, NeverUp, NeverUp, true},
        {{"CCC", "NCN", "CNC"}, AlwaysUp, AlwaysUp, false},
    };
    const double altitude = eventtest::StarRiseAltitude;
    std::set<std::string> reached;

    for (const std::string& code : AllCodes()) {
        for (const double hemisphere : {1.0, -1.0}) {
            // Zone +2 keeps both windows within the day after; zone -5 makes the day window end
            // after it.
            for (const double westLongitudeDeg : {-25.0, 70.0}) {
                for (const double siderealTime : {0.3, 2.5, 4.7}) {
                    eventtest::EventDay day;
                    const double zone = eventtest::ZoneOfLongitude(westLongitudeDeg);
                    day.context = {astro::MakeSiteQuantities(hemisphere * LatitudeDeg,
                                                             westLongitudeDeg, zone),
                                   zone, siderealTime};
                    for (int i = 0; i < 3; ++i)
                        day.positions[i] = {1.0 + 0.2 * i, hemisphere * DeclinationOf(code[i], i)};

                    for (const bool dayMode : {true, false}) {
                        const std::string formed = CodeOf(day, dayMode, altitude);
                        reached.insert(formed);
                        const astro::RiseTransitSetTimes times =
                            astro::RiseTransitSet(day.context, dayMode, altitude, day.positions);
                        const std::string what =
                            "code " + formed + (hemisphere > 0 ? " north" : " south") + ", zone " +
                            std::to_string(zone) + ", sidereal time " + std::to_string(siderealTime) +
                            (dayMode ? ", day mode" : ", night mode");
                        eventtest::ExpectSoundEvents(day, dayMode, altitude, times, what);
                        for (const Expected& e : fixedOutcomes) {
                            if (e.codes.count(formed) == 0)
                                continue;
                            EXPECT_EQ(times.rise, e.rise) << what;
                            EXPECT_EQ(times.set, e.set) << what;
                            if (e.transitNeverUp) {
                                EXPECT_EQ(times.transit, static_cast<float>(NeverUp)) << what;
                            }
                        }
                    }
                }
            }
        }
    }
    for (const std::string& code : AllCodes())
        EXPECT_EQ(reached.count(code), 1u) << "code " << code << " never formed";
}

} // namespace
