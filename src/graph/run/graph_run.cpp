/*
 * Computes the ephemeris run for the graph type and stores it in the state. "All Planets" and the
 * list each have their own run. Every other type builds a run object that supplies the object's
 * columns and passes it to DailyRun inside the host's progress window. Twilight altitudes are read
 * from the preferences before any run that goes ahead. A convergence failure shows two messages
 * and leaves the previous run in the state.
 */
#include "graph/run/graph_run.h"

#include "astro/all_planets_run.h"
#include "astro/meteor_run_object.h"
#include "astro/orbit_run_object.h"
#include "astro/planet_run_object.h"
#include "astro/run_object.h"
#include "calendar/list/list_run.h"
#include "calendar/lunar/lunar_rows.h"
#include "graph/list/list_order.h"
#include "ui/message_box.h"

#include <memory>

namespace graph {

namespace {

// The object columns of the run; nothing for a type whose run is not here, an unknown planet or
// elements without an orbit.
std::unique_ptr<astro::RunObject> RunObjectFor(const GraphState& state)
{
    switch (state.Type) {
    case GraphType::Sun:
    case GraphType::Moon:
    case GraphType::LunarCalendar:
        // These types add no object columns of their own to the run.
        return std::make_unique<astro::NoRunObject>();
    case GraphType::Fixed:
        return std::make_unique<astro::FixedRunObject>(state.Fixed.rightAscension, state.Fixed.declination,
                                                       state.Fixed.equinox, state.GraphStart, state.GraphFinish);
    case GraphType::Planet:
        if (const auto planet = astro::PlanetFromName(state.WorkingObjectName.toStdString()))
            return std::make_unique<astro::PlanetRunObject>(*planet, state.GraphStart, state.GraphFinish);
        // An unknown planet name yields no run object, and RunEphemeris then returns false without
        // a message.
        return nullptr;
    case GraphType::Moving:
        if (const auto orbit = astro::PrepareOrbit(state.Moving))
            return std::make_unique<astro::OrbitRunObject>(*orbit);
        return nullptr;
    case GraphType::MeteorStream:
        return std::make_unique<astro::MeteorRunObject>(state.Meteor);
    default:
        return nullptr;
    }
}

} // namespace

bool RunEphemeris(GraphState& state, const data::Preferences& preferences, GraphHost& host)
{
    if (state.Type == GraphType::AllPlanets) {
        state.Twilight = astro::SetTwilightAltitudes(preferences.TWILIGHT.toStdString());
        // The lambda captures by reference and is run inside the modal progress call, so state is
        // written before this function returns.
        host.RunPlanetsWithProgress([&](const astro::RunProgress& progress) {
            state.Planets = astro::AllPlanetsRun(state.GraphStart, state.GraphFinish, progress);
        });
        return true;
    }
    if (state.Type == GraphType::List) {
        state.Twilight = astro::SetTwilightAltitudes(preferences.TWILIGHT.toStdString());
        host.RunWithProgress(
            [&](const astro::RunProgress& progress) { calendar::RunListTable(state.List, state.GraphStart, progress); });
        // The sort runs after the run, so the fresh rows take the order the preferences ask for.
        SortGraphList(state, preferences);
        return true;
    }
    const std::unique_ptr<astro::RunObject> object = RunObjectFor(state);
    if (!object)
        return false;
    // Twilight is set only once a run object exists, so a type with nothing to run leaves the
    // previous twilight in place.
    state.Twilight = astro::SetTwilightAltitudes(preferences.TWILIGHT.toStdString());
    // The lunar calendar's rows run from before the start to after the finish.
    const double margin = state.Type == GraphType::LunarCalendar ? calendar::LunarRunMarginDays : 0;
    astro::DailyRunResult result;
    host.RunWithProgress([&](const astro::RunProgress& progress) {
        result = astro::DailyRun(state.GraphStart - margin, state.GraphFinish + margin, *object, progress);
    });
    // On failure state.Run keeps the previous run, because result is moved into the state only
    // after this check.
    if (result.convergenceFailure) {
        ui::ShowMessage(QString::fromLatin1(astro::ConvergenceFailureMessage.data(),
                                            qsizetype(astro::ConvergenceFailureMessage.size())));
        ui::ShowMessage(QStringLiteral(" Convergence failure  - nothing to draw "));
        return false;
    }
    state.Run = std::move(result);
    return true;
}

} // namespace graph
