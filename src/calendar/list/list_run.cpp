/*
 * Builds a run object for every list entry from its kind and loaded data, then hands them all to
 * the list run. The result, three records per entry, is stored as the table's Ephemeris. The rows
 * are then reset to 0, 1, 2 and so on, which is list order. The run objects live only for this
 * call, so ListRun must finish with them before the function returns.
 */
#include "calendar/list/list_run.h"

#include "astro/meteor_run_object.h"
#include "astro/orbit_parameters.h"
#include "astro/orbit_run_object.h"
#include "astro/planet_run_object.h"
#include "astro/run_object.h"

#include <memory>
#include <numeric>

namespace calendar {

namespace {

// Planet and fixed objects get the list date for both date arguments. A moving object gets a run
// object only when PrepareOrbit yields an orbit; otherwise it gets null, as kind None does.
std::unique_ptr<astro::RunObject> RunObjectOf(const ListObject& object, double listDate)
{
    switch (object.kind) {
    case ListObjectKind::Planet:
        return std::make_unique<astro::PlanetRunObject>(object.planet, listDate, listDate);
    case ListObjectKind::Fixed:
        return std::make_unique<astro::FixedRunObject>(object.rightAscension, object.declination, object.equinox,
                                                       listDate, listDate);
    case ListObjectKind::Moving:
        if (const auto orbit = astro::PrepareOrbit(object.elements))
            return std::make_unique<astro::OrbitRunObject>(*orbit);
        return nullptr;
    case ListObjectKind::Meteor:
        return std::make_unique<astro::MeteorRunObject>(object.stream);
    case ListObjectKind::None:
        break;
    }
    return nullptr;
}

} // namespace

void RunListTable(ListTable& table, double listDate, const astro::RunProgress& progress)
{
    // The objects vector owns the run objects while the entries hold raw pointers taken with
    // get(). Both vectors must therefore stay alive through ListRun. Each table object adds
    // exactly one entry, null or not, so entry i stays aligned with Objects[i].
    std::vector<std::unique_ptr<astro::RunObject>> objects;
    std::vector<astro::ListRunEntry> entries;
    for (const ListObject& object : table.Objects) {
        objects.push_back(RunObjectOf(object, listDate));
        entries.push_back({objects.back().get()});
    }
    table.Ephemeris = astro::ListRun(listDate, entries, progress);
    // With n objects the rows become 0 to n - 1, so row r shows entry r - 1 until a sort reorders
    // them.
    table.Rows.resize(table.Objects.size());
    std::iota(table.Rows.begin(), table.Rows.end(), 0);
}

} // namespace calendar
