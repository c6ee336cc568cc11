/*
 * Checks that SkyBandPiecesOf splits a day line into daylight, night, twilight and dusk pieces
 * from the Sun's events. The first test compares each band with an expected list over ordinary,
 * midnight-crossing, night-free and polar cases. The second adds up the lengths of the day, night
 * and twilight pieces for several event sets and expects exactly the line's 24 hours. Dusk stays
 * out of that sum: in every listed case its pieces lie inside twilight.
 */
#include "graph/bands/sky_band_pieces.h"
#include "line_pieces_printing.h"

#include <gtest/gtest.h>

#include <vector>

namespace graph {
namespace {

constexpr DayLineSpan NightLine{-12, 12};
// On a midnight-to-midnight line, a night that crosses midnight comes back as two pieces, one at
// each end of the line, as the second case shows.
constexpr DayLineSpan DayLine{0, 24};
using Pieces = std::vector<LinePiece>;

// Sun rise and set, night start and end, dusk start and end, as DayEvents carries them (night and
// dusk markers exchanged: 99 dark along the whole line, -99 never dark).
astro::DayEvents Events(float sunRise, float sunSet, float nightStart, float nightEnd, float duskStart,
                        float duskEnd)
{
    astro::DayEvents e;
    e.sunRise = sunRise;
    e.sunSet = sunSet;
    e.nightStart = nightStart;
    e.nightEnd = nightEnd;
    e.duskStart = duskStart;
    e.duskEnd = duskEnd;
    return e;
}

struct Case {
    const char* what;
    DayLineSpan line;
    astro::DayEvents events;
    Pieces day, night, twilight, dusk;
};

TEST(SkyBandPieces, DaylightTwilightDuskAndNight)
{
    // In the first case the Sun sets at -8 and rises at 8, and night runs from -6 to 6. Daylight
    // is therefore -12..-8 and 8..12, twilight fills the gaps -8..-6 and 6..8, and dusk is the
    // part of twilight from -7 and up to 7.
    const Case cases[] = {
        {"night line of a winter night", NightLine, Events(8, -8, -6, 6, -7, 7),
         {{-12, -8}, {8, 12}}, {{-6, 6}}, {{-8, -6}, {6, 8}}, {{-7, -6}, {6, 7}}},
        {"day line of the same kind: night across midnight", DayLine, Events(8, 16, 18, 6, 17, 7),
         {{8, 16}}, {{0, 6}, {18, 24}}, {{6, 8}, {16, 18}}, {{6, 7}, {17, 18}}},
        {"day line, night wholly after midnight, sunset before the night", DayLine, Events(5, 22, 1, 3, 0.5f, 4),
         {{5, 22}}, {{1, 3}}, {{0, 1}, {3, 5}, {22, 24}}, {{0.5f, 1}, {3, 4}}},
        {"midsummer night without night: twilight between set and rise", NightLine, Events(4, -4, -99, -99, -1, 1),
         {{-12, -4}, {4, 12}}, {}, {{-4, 4}}, {{-1, 1}}},
        {"polar day (Sun class NS)", NightLine, Events(99, 99, -99, -99, -99, -99),
         {{-12, 12}}, {}, {}, {}},
        {"polar night (Sun NR, night NS): one night piece", NightLine, Events(-99, -99, 99, 99, 99, 99),
         {}, {{-12, 12}}, {}, {}},
        {"polar night with a twilight noon", DayLine, Events(-99, -99, 17, 7, 15, 9),
         {}, {{0, 7}, {17, 24}}, {{7, 17}}, {{7, 9}, {15, 17}}},
    };
    for (const Case& c : cases) {
        // Labels any failure of the four checks below with the case's description, since those
        // checks carry no message of their own.
        SCOPED_TRACE(c.what);
        const SkyBandPieces pieces = SkyBandPiecesOf(c.line, c.events);
        EXPECT_EQ(Filled(pieces.day), c.day);
        EXPECT_EQ(Filled(pieces.night), c.night);
        EXPECT_EQ(Filled(pieces.twilight), c.twilight);
        EXPECT_EQ(Filled(pieces.dusk), c.dusk);
    }
}

// Day, night and twilight together cover the line once: no stretch left in the background colour,
// none painted twice.
TEST(SkyBandPieces, DayNightAndTwilightTileTheLine)
{
    const astro::DayEvents samples[] = {
        Events(8, -8, -6, 6, -7, 7), Events(4, -4, -99, -99, -1, 1), Events(-99, -99, 99, 99, 99, 99),
        Events(99, 99, -99, -99, -99, -99), Events(-99, -99, -3, 3, -5, 5), Events(11, -11, -2, 2, -4, 4),
    };
    for (const astro::DayEvents& e : samples) {
        const SkyBandPieces pieces = SkyBandPiecesOf(NightLine, e);
        float covered = 0;
        for (const auto* set : {&pieces.day, &pieces.night})
            for (const LinePiece& piece : *set)
                covered += piece.end - piece.start;
        for (const LinePiece& piece : pieces.twilight)
            covered += piece.end - piece.start;
        // FLOAT_EQ allows the few-ULP rounding that summing float lengths can leave.
        EXPECT_FLOAT_EQ(covered, 24) << "sun " << e.sunRise << "/" << e.sunSet << ", night " << e.nightStart << "/"
                                     << e.nightEnd;
    }
}

} // namespace
} // namespace graph
