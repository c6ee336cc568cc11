#pragma once
// The line display of a day (object colours off): the night as a black line whose thickness tells
// whether the Moon is up and how bright it is, thin stretches of dusk, and haze stretches where the
// object is low. These functions build the segments; DrawTimetableSegments draws them.
#include "graph/day/day_line_events.h"
#include "graph/day/day_line_style.h"
#include "graph/day/up_and_level_pieces.h"

#include <vector>

namespace graph {

struct DaySegment {
    float start = 0;
    float end = 0;
    int level = 0;         // thickness in pens; 0 is not drawn
    bool twilight = false; // drawn only while dusk is shown
    bool haze = false;     // broken while the haze is shown

    bool operator==(const DaySegment&) const = default;
};

using DaySegments = std::vector<DaySegment>;

// The night line's thickness where the Moon is down (full) and where it is up (moon): on lines of
// fewer than 3 pixels the line's pixels and one less; otherwise one less than the line's pixels, and
// for the Moon 1 + Int((pi - elongation) / pi x (p - 1)), kept within 1 to p - 2: thin at full Moon,
// thicker towards new Moon.
struct NightThickness {
    int full = 0;
    int moon = 0;
};
NightThickness MoonLevelFor(int linePixels, double elongation);

// NightSegments: the object's up time within the night, at full thickness where the Moon is down and
// at the Moon's thickness where it is up. object: the object's rise and set, or (99, 99) for the
// "Sun" and "Moon" graphs, whose object is the night itself.
void NightSegments(DaySegments& segments, DayLineSpan line, const astro::DayEvents& events, RiseSetTimes object,
                   int linePixels);

// TwilightSegments: the object's up time within the span (start, finish), as twilight segments.
// Nothing on lines set to fewer than 2 pixels.
void TwilightSegments(DaySegments& segments, DayLineSpan line, float start, float finish, RiseSetTimes object,
                      int dayPixelsSetting, int twilightLevel);

// HazeSegments: the level pieces (up but below the haze level, within the night) as haze segments.
// Nothing on a day without night or on lines of one pixel.
void HazeSegments(DaySegments& segments, const astro::DayEvents& events, const LevelPieces& pieces,
                  int linePixels, int hazeLevel);

// All segments of a day's line display, in drawing order: night, then (with dusk shown) the dusk
// between night and twilight, then (with the haze shown) the haze.
DaySegments TimetableSegments(DayLineSpan line, const DayLineEvents& events, bool moonOnly, const DayLineStyle& style);

} // namespace graph
