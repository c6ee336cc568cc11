#include "calendar/list/list_run.h"
#include "calendar/list/sort_object_list.h"
#include "list_test_support.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/rise_transit_set.h"
#include "astro/sidereal_time.h"
#include "support/expect_near.h"

#include <gtest/gtest.h>

namespace calendar::testing {

namespace {

QStringList RowNames(const ListTable& table)
{
    QStringList names;
    for (int row = 1; row <= table.Count(); ++row)
        names << EntryName(table, table.EntryOfRow(row));
    return names;
}

// The night of 15 to 16 January 2025 and of 15 to 16 July 2025 from London: night lines run from
// noon to noon, so the list date is the 16th.
ListTable NightOf(int month, std::initializer_list<const Star*> stars)
{
    ListTable table = TableOf(stars);
    RunListTable(table, astro::DateToJulian({2025, month, 16}));
    return table;
}

const std::initializer_list<const Star*> FiveObjects{&Sirius, &Vega, nullptr, &Arcturus, &Betelgeuse, &M31};

// The engine's own events of an entry on its line, as the darkness graph of a "Fixed" object finds them.
astro::RiseTransitSetTimes EventsOf(const ListTable& table, int entry)
{
    const TestSite london;
    const astro::DayWindow window = table.Window(entry);
    const astro::EventContext context{london.site, london.zone.zoneHours,
                                      astro::SiderealTimeAtZeroHours(window[1].julianDay)};
    const astro::ThreeDayPositions positions{{{window[0].objectRa, window[0].objectDec},
                                              {window[1].objectRa, window[1].objectDec},
                                              {window[2].objectRa, window[2].objectDec}}};
    return astro::RiseTransitSet(context, false, astro::StarRiseAltitude, positions);
}

TEST(SortObjectList, SevenOrdersOfAWinterNightFromLondon)
{
    const TestSite london;
    ListTable table = NightOf(1, FiveObjects);
    // Vega (dec +38.8) and M31 (+41.3) never set at latitude 51.5: they are up before any rise and
    // after any set.
    struct Case {
        const char* order;
        QStringList rows;
    };
    const Case cases[] = {
        {"List", {"Sirius", "Vega", "Missing star", "Arcturus", "Betelgeuse", "M31 Andromeda galaxy"}},
        {"Name", {"Arcturus", "Betelgeuse", "M31 Andromeda galaxy", "Missing star", "Sirius", "Vega"}},
        {"Rise", {"Vega", "M31 Andromeda galaxy", "Betelgeuse", "Sirius", "Arcturus", "Missing star"}},
        // Arcturus sets first: in the afternoon before the night, having risen the previous evening.
        {"Set", {"Arcturus", "Sirius", "Betelgeuse", "Vega", "M31 Andromeda galaxy", "Missing star"}},
        {"Transit", {"M31 Andromeda galaxy", "Betelgeuse", "Sirius", "Arcturus", "Vega", "Missing star"}},
        {"Right Ascension", {"M31 Andromeda galaxy", "Betelgeuse", "Sirius", "Arcturus", "Vega", "Missing star"}},
        {"Declination", {"Sirius", "Betelgeuse", "Arcturus", "Vega", "M31 Andromeda galaxy", "Missing star"}},
        {"Nonsense", {"Sirius", "Vega", "Missing star", "Arcturus", "Betelgeuse", "M31 Andromeda galaxy"}},
    };
    for (const Case& c : cases) {
        SortObjectList(table, QString::fromLatin1(c.order), london.site, london.zone, false);
        EXPECT_EQ(RowNames(table).join(", ").toStdString(), c.rows.join(", ").toStdString()) << c.order;
    }
}

// The order agrees with the events the engine finds for each object, times compared as numbers.
TEST(SortObjectList, RiseSetAndTransitFollowTheEnginesEvents)
{
    const TestSite london;
    for (int month : {1, 7}) {
        ListTable table = NightOf(month, FiveObjects);
        for (const char* order : {"Rise", "Set", "Transit"}) {
            SortObjectList(table, QString::fromLatin1(order), london.site, london.zone, false);
            float previous = -1000;
            for (int row = 1; row <= table.Count(); ++row) {
                const int entry = table.EntryOfRow(row);
                if (!HasPositions(table.Window(entry)))
                    continue;
                const astro::RiseTransitSetTimes times = EventsOf(table, entry);
                const float time = order[0] == 'R' ? times.rise : order[0] == 'S' ? times.set : times.transit;
                if (time <= astro::NeverUp || time >= astro::AlwaysUp)
                    continue;
                EXPECT_GE(time, previous) << order << " month " << month << " row " << row;
                previous = time;
            }
        }
    }
    // Sirius transits near local midnight in January: hour 0 of the night line, within 20 minutes.
    const ListTable january = NightOf(1, {&Sirius});
    testsupport::ExpectNear(EventsOf(january, 0).transit, -0.9, 0.35, "Sirius transit, hours from midnight");
}

TEST(SortObjectList, RightAscensionAndDeclinationAreThoseOfThePublishedPositionsBroughtToTheDate)
{
    const ListTable table = NightOf(7, {&Sirius, &Vega, &Arcturus, &Betelgeuse, &M31});
    const Star* stars[] = {&Sirius, &Vega, &Arcturus, &Betelgeuse, &M31};
    for (int entry = 0; entry < 5; ++entry) {
        const astro::DailyEphemeris day = table.Window(entry)[1];
        // 25 years of precession move these positions by at most 2 minutes of time and 0.2 degrees.
        testsupport::ExpectNear(day.objectRa * 12 / std::numbers::pi, stars[entry]->raHours, 2.0 / 60,
                                stars[entry]->name);
        testsupport::ExpectNear(day.objectDec * 180 / std::numbers::pi, stars[entry]->decDegrees, 0.2,
                                stars[entry]->name);
    }
}

TEST(SortObjectList, NameOrderIgnoresLetterCaseAndKeepsListOrderForNamesakes)
{
    const TestSite london;
    ListTable table;
    for (const char* name : {"beta", "Alpha", "alpha", "ALPHA", "Gamma"}) {
        table.List.entries.push_back({QStringLiteral("F"), QString::fromLatin1(name)});
        table.Objects.push_back({});
    }
    RunListTable(table, astro::DateToJulian({2025, 1, 16}));
    SortObjectList(table, QStringLiteral(" Name "), london.site, london.zone, false);
    EXPECT_EQ(RowNames(table), (QStringList{"Alpha", "alpha", "ALPHA", "beta", "Gamma"}));
}

// Equatorial objects that rise at London at about 18h and 23.5h on 16 January and 1h on the 17th:
// on the night line of the 17th (noon to noon) those are hours -6, -0.5 and 1, in that order; on the
// day line of the 17th (midnight to midnight) the one rising at 1h comes first.
TEST(SortObjectList, RiseOrderFollowsTheLinesHoursInNightAndDayMode)
{
    static constexpr Star Evening{"Evening", 7.8, 0};
    static constexpr Star LateEvening{"Late evening", 13.3, 0};
    static constexpr Star AfterMidnight{"After midnight", 14.8, 0};
    const TestSite london;
    for (const bool dayMode : {false, true}) {
        ListTable table = TableOf({&AfterMidnight, &Evening, &LateEvening});
        RunListTable(table, astro::DateToJulian({2025, 1, 17}));
        SortObjectList(table, QStringLiteral("Rise"), london.site, london.zone, dayMode);
        const QStringList expected = dayMode ? QStringList{"After midnight", "Evening", "Late evening"}
                                             : QStringList{"Evening", "Late evening", "After midnight"};
        EXPECT_EQ(RowNames(table), expected) << (dayMode ? "day mode" : "night mode");
    }
}

} // namespace

} // namespace calendar::testing
