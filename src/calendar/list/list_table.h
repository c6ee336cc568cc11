#pragma once
// The single-night object list of a draw request: the loaded list, each entry's object as its file
// holds it, the list run's three records per entry (ListEphemeris) and the order of the rows.
#include "astro/day_events.h"
#include "astro/meteor_stream.h"
#include "astro/orbital_elements.h"
#include "astro/planet_tables.h"
#include "data/object_list.h"

#include <vector>

namespace calendar {

// What an entry stands for; None when its record is missing or its kind letter unknown.
enum class ListObjectKind { None, Planet, Fixed, Moving, Meteor };

struct ListObject {
    ListObjectKind kind = ListObjectKind::None;
    astro::Planet planet = astro::Planet::Mercury;
    double rightAscension = 0; // a fixed object: radians, mean equinox of `equinox`
    double declination = 0;
    double equinox = 2000;
    astro::OrbitalElements elements;
    astro::MeteorStream stream;
    // The entry's fields that the list run fills: "F" the magnitude and 0; "M" AbsoluteMagnitude and
    // MagnitudeConstant; "T" -100 twice; "P" 0 twice. RunKind: "F", "P", "T", or the moving object's
    // Style letter.
    float Magnitude1 = 0;
    float Magnitude2 = 0;
    QString RunKind;
};

struct ListTable {
    data::ObjectList List;                        // as LoadObjectList found it
    std::vector<ListObject> Objects;              // one per entry
    std::vector<astro::DailyEphemeris> Ephemeris; // ListEphemeris: entry i at 3 i, 3 i + 1, 3 i + 2
    std::vector<int> Rows;                        // lbxSort: row r (from 1) shows entry Rows[r - 1]

    int Count() const { return static_cast<int>(List.entries.size()); }
    // The entry's three records: the day before the list date, the list date, the day after;
    // empty records (Julian date 0) where the run left none.
    astro::DayWindow Window(int entry) const;
    // The entry of row r (from 1), or -1 beyond the rows.
    int EntryOfRow(int row) const;
};

// Whether the list date's record has positions (its Julian date is above 0).
bool HasPositions(const astro::DayWindow& window);

// The entry's name as the rows and messages show it.
QString EntryName(const ListTable& table, int entry);

} // namespace calendar
