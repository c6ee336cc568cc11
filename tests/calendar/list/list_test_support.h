#pragma once
// Lists of real objects for the list tests: fixed objects at their J2000.0 catalogue positions, and
// London as the site.
#include "calendar/list/list_table.h"
#include "astro/site.h"
#include "astro/standard_time.h"

#include <QString>

#include <initializer_list>
#include <numbers>

namespace calendar::testing {

struct Star {
    const char* name;
    double raHours;    // J2000.0
    double decDegrees; // J2000.0
};

// Published positions: the Hipparcos catalogue for the stars, the SEDS Messier catalogue for M31.
inline constexpr Star Sirius{"Sirius", 6 + 45 / 60.0 + 9 / 3600.0, -(16 + 42 / 60.0 + 58 / 3600.0)};
inline constexpr Star Vega{"Vega", 18 + 36 / 60.0 + 56 / 3600.0, 38 + 47 / 60.0 + 1 / 3600.0};
inline constexpr Star Arcturus{"Arcturus", 14 + 15 / 60.0 + 40 / 3600.0, 19 + 10 / 60.0 + 57 / 3600.0};
inline constexpr Star Betelgeuse{"Betelgeuse", 5 + 55 / 60.0 + 10 / 3600.0, 7 + 24 / 60.0 + 25 / 3600.0};
inline constexpr Star M31{"M31 Andromeda galaxy", 0 + 42.7 / 60.0, 41 + 16 / 60.0};

inline ListObject FixedObject(const Star& star)
{
    ListObject object;
    object.kind = ListObjectKind::Fixed;
    object.rightAscension = star.raHours * std::numbers::pi / 12;
    object.declination = star.decDegrees * std::numbers::pi / 180;
    object.RunKind = QStringLiteral("F");
    return object;
}

// A table of the stars in the given order; a null entry stands for an object missing from its file.
inline ListTable TableOf(std::initializer_list<const Star*> stars)
{
    ListTable table;
    table.List.name = QStringLiteral("Test");
    for (const Star* star : stars) {
        table.List.entries.push_back({QStringLiteral("F"), star ? QString::fromLatin1(star->name)
                                                                 : QStringLiteral("Missing star")});
        table.Objects.push_back(star ? FixedObject(*star) : ListObject{});
    }
    return table;
}

// London (Greenwich), on UT.
struct TestSite {
    astro::SiteQuantities site = astro::MakeSiteQuantities(51.48, 0.0, 0);
    astro::Zone zone = astro::StandardTimeZone(0.0, 0);
};

} // namespace calendar::testing
