#pragma once
// What a moment is taken from: the tables of the graph's last run, the site and the chosen objects.
// The main window fills it from its graph state; the batch tool from its own run.
#include "astro/all_planets_run.h"
#include "astro/daily_ephemeris.h"
#include "astro/meteor_stream.h"
#include "astro/orbital_elements.h"
#include "astro/planet_tables.h"
#include "sky/moment/sky_moment.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sky {

struct MomentSource;

// One entry of the single-night list: its object as a source of its own (subject Fixed, Moving,
// Planet or MeteorStream, name and magnitudes), or none when its object was not found.
struct ListMomentEntry {
    bool hasObject = false;
    std::shared_ptr<const MomentSource> object;
};

struct MomentSource {
    MomentSubject subject = MomentSubject::Moon;
    // The run's table: record k holds the day GraphStart - 2 + k. "All Planets" reads `planets`.
    // "List" reads ListEphemeris here: entry i's three records at 3 i, 3 i + 1, 3 i + 2, and the
    // record of a moment is the middle one of the entry clicked.
    const std::vector<astro::DailyEphemeris>* daily = nullptr;
    const std::vector<astro::PlanetEphemeris>* planets = nullptr;

    QString siteName;
    double latitudeDeg = 0;      // north positive
    double westLongitudeDeg = 0; // west positive
    double hoursFromUt = 0;      // east positive
    bool summerTime = false;     // USESUMMERTIME
    bool narrow = false;         // the main window is narrow: short weekday

    QString objectName;          // the fixed or moving object, planet or stream
    double fixedMagnitude = NoMomentValue;
    double rangeMiddle = 0;      // (GraphStart + GraphFinish) / 2: the equinox of a fixed object's place
    char movingStyle = 'C';      // astro::CometStyle or astro::MinorPlanetStyle
    double absoluteMagnitude = NoMomentValue; // H
    double magnitudeConstant = -1;            // G or K
    astro::Planet planet = astro::Planet::Mercury;
    astro::MeteorStream stream;

    std::vector<ListMomentEntry> listEntries;         // "List": every entry, in list order

    std::int32_t clickColour = 0;                     // CLICKCOLOUR
    std::array<bool, astro::PlanetTotal> planetShown{}; // "All Planets": the display flags
    std::array<std::int32_t, astro::PlanetTotal> planetColours{}; // MERCURYCOLOUR .. NEPTUNECOLOUR
};

// Whether a record has its neighbours in the table (1 to the table's upper bound less 1) and all
// three were filled by the run.
bool MomentRecordUsable(const MomentSource& source, int record);

// The moment filled from the table record the graph picked for it (record k holds the day
// GraphStart - 2 + k): the texts, the Sun, the Moon and the objects of the
// subject. Nothing when the record is not usable.
std::optional<SkyMoment> MomentAt(const MomentSource& source, double moment, int record);

} // namespace sky
