#pragma once
// Every day line's events as one layout computes them, so that a paint or a scroll only reads them.
#include "graph/day/day_line_events.h"
#include "graph/day/level_crossings.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace graph {

struct DayLineEntry {
    double julianDay = 0;              // the line's date, 0h UT of its record
    std::vector<DayLineEvents> passes; // one per time the object is up (ObjectPasses); one for most lines
    LevelCrossingTable levels;         // the object's crossings of the mask's levels, for its bands
};

// What a table was computed from. The run's records are identified by their address: each run
// allocates its table while the previous one still lives, so a new run never has the old address.
struct DayLineTableKey {
    const void* run = nullptr;
    std::size_t records = 0;
    GraphType type = GraphType::Moon;
    double latitudeDeg = 0;
    double westLongitudeDeg = 0;
    double hoursFromUt = 0;
    double nightAltitude = 0;
    double duskAltitude = 0;
    bool dayMode = false;
    float firstHour = 0;
    float lastHour = 0;
    std::optional<double> hazeDegrees;
    std::optional<std::array<float, data::MaskLevelCount>> levelAltitudes; // when the bands carry levels

    bool operator==(const DayLineTableKey&) const = default;
};

struct DayLineTable {
    DayLineTableKey key;
    std::vector<DayLineEntry> lines; // in date order
};

} // namespace graph
