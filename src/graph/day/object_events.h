#pragma once
// The object's events of one day line for the single-object graphs: its rising, transit and
// setting from the three daily positions, or from a sampled track when a moving object passes near
// the Earth; a meteor stream's activity.
#include "astro/close_approach.h"
#include "astro/meteor_stream.h"
#include "graph/day/day_line_events.h"

#include <optional>
#include <vector>

namespace graph {

// A moving object near the Earth on one day line: its sampled track and its first two crossings of
// the rising altitude.
struct CloseApproach {
    astro::CloseSamples samples;
    astro::CloseCrossings rising;
};

// What the object's events depend on besides the day; the same for every line of a paint.
struct ObjectEventSettings {
    GraphType type = GraphType::Fixed;
    DayLineSpan line;
    bool dayMode = false;
    std::optional<double> hazeDegrees; // the haze level whose crossings the line display needs
    astro::MeteorStream stream;        // the stream of a "Meteor stream" graph or of a list entry
    // A list row: the stream is tested at the Sun's longitude of the list date's 0h UT, not at dusk.
    bool listRow = false;
};

// The close-approach flag: a "Moving" object nearer than CloseApproachLimit on the day before, the
// day or the day after.
bool IsCloseApproach(GraphType type, const astro::DayWindow& window);

// Sets the object's rise, transit and set (ObjectRiseSet: at the rising altitude of a point source)
// for "Fixed", "Planet" and "Moving". With the close-approach flag they come from the topocentric
// track sampled along the line (CloseAltitudes, CloseRising), which the events then carry, and so
// do the haze crossings. For "Meteor stream", the radiant's on days when the stream is active, with
// its activity factor; a radiant out of season or a stream not active leaves the object never up.
// Other types are left as they are.
//   window: the day's three records; context: the day's site, zone and sidereal time.
void FindObjectEvents(DayLineEvents& events, const ObjectEventSettings& settings, const astro::DayWindow& window,
                      const astro::EventContext& context);

// The passes of a day line to draw: the events as they are, or, near the Earth, one per up piece of
// the line (MultiRising) with the piece's rise and set as the object's and, from the second on,
// the second transit when there is one. A line on which the close object never rises keeps one
// pass with the object never up, so that its sky band and the Sun's ticks are drawn all the same.
std::vector<DayLineEvents> ObjectPasses(DayLineSpan line, const DayLineEvents& events);

} // namespace graph
