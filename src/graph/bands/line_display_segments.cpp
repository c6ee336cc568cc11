/*
 * Builds the segments of a day's line display: stretches of the day line with a thickness in pens.
 * TimetableSegments appends night segments first, then dusk, then haze, and that order is the
 * drawing order. Each kind is cut to the object's up time with IntersectUpTimes or LevelLines. The
 * AlwaysUp and NeverUp values in the event times serve as markers for "always" and "never".
 */
#include "graph/bands/line_display_segments.h"

#include "astro/constants.h"
#include "graph/rounding.h"

#include <algorithm>

namespace graph {

namespace {

// Event times are floats, so the markers are compared as floats.
constexpr float Up = static_cast<float>(astro::AlwaysUp);
constexpr float Down = static_cast<float>(astro::NeverUp);

bool Both(float a, float b, float marker)
{
    return a == marker && b == marker;
}

// The first Moon piece that meets [a, b].
const LinePiece* FirstMeeting(const UpPieces& moonPieces, float a, float b)
{
    // A Moon piece meets [a, b] when it covers a, or when it starts at or after a and before b.
    // The first such piece in list order is taken.
    for (const LinePiece& moon : moonPieces)
        if ((moon.start < a && a <= moon.end) || (a <= moon.start && moon.start < b))
            return &moon;
    return nullptr;
}

} // namespace

NightThickness MoonLevelFor(int linePixels, double elongation)
{
    const int p = linePixels;
    // A p of 1 gives {1, 0}, and a level of 0 is never drawn.
    if (p < 3)
        return {p, p - 1};
    // At p = 6 and elongation pi/2: (pi/2)/pi x 5 = 2.5, floored to 2, so moon is 3 and full is 5.
    // At full Moon (elongation pi) moon is 1; at new Moon the 6 is cut back to 4.
    int moon = RoundInt(1 + FloorInt((astro::Pi - elongation) / astro::Pi * (p - 1)));
    if (moon <= 0)
        moon = 1;
    if (moon >= p - 1)
        moon = p - 2;
    return {p - 1, moon};
}

void NightSegments(DaySegments& segments, DayLineSpan line, const astro::DayEvents& e, RiseSetTimes object,
                   int linePixels)
{
    if (Both(e.nightStart, e.nightEnd, Down))
        return;
    const NightThickness thickness = MoonLevelFor(linePixels, e.elongation);
    const UpPieces moonPieces = IntersectUpTimes(line, e.nightStart, e.nightEnd, e.moonRise, e.moonSet);
    const UpPieces objectPieces = IntersectUpTimes(line, e.nightStart, e.nightEnd, object.rise, object.set);
    for (const LinePiece& piece : objectPieces) {
        const float a = piece.start;
        const float b = piece.end;
        if (Both(e.moonRise, e.moonSet, Down)) {
            segments.push_back({a, b, thickness.full});
            continue;
        }
        // Example: an object piece (1, 5) with the Moon up over (2, 3) gives a thin (1, 5), then
        // full (1, 2) and full (3, 5).
        segments.push_back({a, b, thickness.moon});
        if (Both(e.moonRise, e.moonSet, Up))
            continue;
        // The moonless parts before and after the first Moon piece; where the Moon is up the thinner
        // line stays, since the thicker segments are drawn over it.
        if (const LinePiece* moon = FirstMeeting(moonPieces, a, b)) {
            if (a < moon->start)
                segments.push_back({a, moon->start, thickness.full});
            if (a < moon->end && moon->end < b)
                segments.push_back({moon->end, b, thickness.full});
        } else {
            segments.push_back({a, b, thickness.full});
        }
    }
}

void TwilightSegments(DaySegments& segments, DayLineSpan line, float start, float finish, RiseSetTimes object,
                      int dayPixelsSetting, int twilightLevel)
{
    if (dayPixelsSetting < 2)
        return;
    for (const LinePiece& piece : IntersectUpTimes(line, start, finish, object.rise, object.set))
        segments.push_back({piece.start, piece.end, twilightLevel, true, false});
}

void HazeSegments(DaySegments& segments, const astro::DayEvents& e, const LevelPieces& pieces, int linePixels,
                  int hazeLevel)
{
    if (Both(e.nightStart, e.nightEnd, Down) || linePixels == 1)
        return;
    for (const LinePiece& piece : pieces)
        segments.push_back({piece.start, piece.end, hazeLevel, false, true});
}

DaySegments TimetableSegments(DayLineSpan line, const DayLineEvents& events, bool moonOnly, const DayLineStyle& style)
{
    const astro::DayEvents& e = events.sunMoon;
    // On a moon-only graph the object counts as always up, so its night segments cover the whole
    // night.
    const RiseSetTimes object = moonOnly ? RiseSetTimes{Up, Up} : RiseSetTimes{events.ObjectRise, events.ObjectSet};
    DaySegments segments;
    NightSegments(segments, line, e, object, style.linePixels);

    if (style.duskShown && !Both(e.nightStart, e.nightEnd, Up)) {
        auto twilight = [&](float start, float finish) {
            TwilightSegments(segments, line, start, finish, object, style.dayPixelsSetting, style.bands.TwilightLevel);
        };
        if (!Both(e.nightStart, e.nightEnd, Down)) {
            // Dusk before the night and dusk after it, each cut to the object's up time.
            twilight(e.duskStart, e.nightStart);
            twilight(e.nightEnd, e.duskEnd);
        } else if (!Both(e.duskStart, e.duskEnd, Down)) {
            // Without night or dusk the span (-99, -99) would read as equal ends, the whole line.
            twilight(e.duskStart, e.duskEnd);
        }
    }

    if (style.maskShown && events.hazeLevel) {
        // With moonOnly, the haze is measured against the Moon's own rise and set rather than the
        // always-up object.
        const RiseSetTimes up = moonOnly ? RiseSetTimes{e.moonRise, e.moonSet} : object;
        const LevelPieces pieces = LevelLines(line, e.nightStart, e.nightEnd, up, *events.hazeLevel).pieces;
        HazeSegments(segments, e, pieces, style.linePixels, style.bands.HazeLevel);
    }
    return segments;
}

} // namespace graph
