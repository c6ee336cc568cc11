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
                            "code " + formed + (hemisphere > 0 ? " north" : " south") +
                            ", zone " + std::to_string(zone) + ", sidereal time " +
                            std::to_string(siderealTime) +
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

TEST(RiseTransitSet, ChangesOfClassKeepTheMarkerOfTheMissingKind)
{
    // Night windows (-0.5 to 0.5 day) at Greenwich with altitude 0. The body's right ascension
    // stays 0; its upper culmination falls at `upperCulmination` days. A kind with no event in the
    // window keeps the marker that the body's state implies.
    constexpr float Time = 0; // a returned time, checked against the altitude curve
    struct Case {
        const char* code;
        double latitudeDeg;
        std::array<double, 3> declinationsDeg;
        double upperCulmination;
        float rise, set;
        const char* what;
    };
    const std::vector<Case> cases{
        {"CNN", 60, {31.5, 29.5, 27.5}, -0.02, AlwaysUp, Time,
         "leaves the circumpolar zone; dips below at 0.43 and rises after the window"},
        {"ANN", 60, {-31.5, -29.5, -27.5}, 0.45, Time, NeverUp,
         "begins to rise at 0.40 and sets after the window"},
        {"NCC", 60, {27, 31, 33}, 0, Time, NeverUp,
         "below at the window's start, rises at -0.46 and is circumpolar from -0.30"},
        {"ACC", 85, {-25, 6, 7}, -0.25, Time, AlwaysUp,
         "rises between its two changes and is circumpolar from -0.06"},
        {"CNA", 85, {7, 2, -20}, 0.45, AlwaysUp, Time,
         "sets between its two changes and never rises after 0.41"},
    };
    for (const Case& c : cases) {
        eventtest::EventDay day;
        day.context = {astro::MakeSiteQuantities(c.latitudeDeg, 0, 0), 0,
                       -astro::SiderealRate * c.upperCulmination};
        for (int i = 0; i < 3; ++i)
            day.positions[i] = {0, c.declinationsDeg[i] * DegToRad};
        ASSERT_EQ(CodeOf(day, false, 0), c.code) << c.what;

        const astro::RiseTransitSetTimes times =
            astro::RiseTransitSet(day.context, false, 0, day.positions);
        const std::string what = std::string(c.code) + ", " + c.what;
        eventtest::ExpectSoundEvents(day, false, 0, times, what);
        const auto expectKind = [&what](float got, float expected, const char* kind) {
            if (expected == Time)
                EXPECT_FALSE(eventtest::IsMarker(got)) << what << ": " << kind << " " << got;
            else
                EXPECT_EQ(got, expected) << what << ": " << kind;
        };
        expectKind(times.rise, c.rise, "rise");
        expectKind(times.set, c.set, "set");
    }
}

} // namespace
