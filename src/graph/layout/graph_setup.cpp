/*
 * Derives the graph's settings from the preferences: the type and its mode flags, whether the Moon
 * is shown, the working object name, the hour range, the orientation and the band levels.
 * GraphEphemInit resets the flags and the name before setting the current type's, and returns
 * whether that type has what it needs to run.
 */
#include "graph/layout/graph_setup.h"

namespace graph {

namespace {

// The name fields the run and the caption read are fixed-width in the files.
QString WorkingName(const QString& name, int width)
{
    // Trimming both before and after the cut means a cut that ends in spaces leaves none.
    return name.trimmed().left(width).trimmed();
}

} // namespace

void SetupGraphType(GraphState& state, const data::Preferences& preferences)
{
    state.Type = GraphTypeFromName(preferences.CurrentType);
    state.Flags.LunarMode = state.Type == GraphType::LunarCalendar;
    state.Flags.AllPlanetsMode = state.Type == GraphType::AllPlanets;
    state.Flags.WorldMode = state.Type == GraphType::WorldMap;
    // The Moon type always shows the Moon and the Sun type never does. Other types follow
    // DisplayMoon.
    if (state.Type == GraphType::Moon)
        state.MoonShown = true;
    else if (state.Type == GraphType::Sun)
        state.MoonShown = false;
    else
        state.MoonShown = data::IsOn(preferences.DisplayMoon);
}

bool GraphEphemInit(GraphState& state, const data::Preferences& preferences)
{
    // Flags set by an earlier type, including those set in SetupGraphType, are cleared here. The
    // case below then sets them again.
    state.Flags = {};
    state.WorkingObjectName.clear();
    state.Run.convergenceFailure = false;
    TypeFlags& flags = state.Flags;
    switch (state.Type) {
    case GraphType::Fixed:
        flags.FixedMode = true;
        state.WorkingObjectName = WorkingName(state.Fixed.name, 26);
        return !state.WorkingObjectName.isEmpty();
    case GraphType::Moving:
        flags.MovingMode = true;
        state.WorkingObjectName = WorkingName(QString::fromStdString(state.Moving.name), 26);
        return !state.WorkingObjectName.isEmpty();
    case GraphType::AllPlanets:
        flags.AllPlanetsMode = true;
        return true;
    case GraphType::Planet:
        state.WorkingObjectName = WorkingName(preferences.CurrentPlanet, 10);
        return !state.WorkingObjectName.isEmpty();
    case GraphType::Moon:
    case GraphType::Sun:
        flags.MoonOnly = true;
        state.WorkingObjectName = QStringLiteral("Moon Only");
        return true;
    case GraphType::List:
        flags.ListMode = true;
        // A list needs a name but does not set WorkingObjectName.
        return !WorkingName(preferences.CurrentList, 30).isEmpty();
    case GraphType::LunarCalendar:
        flags.LunarMode = true;
        return true;
    case GraphType::WorldMap:
        flags.WorldMode = true;
        return true;
    case GraphType::MeteorStream:
        flags.MeteorMode = true;
        state.WorkingObjectName = WorkingName(preferences.CurrentMeteor, 26);
        return !state.WorkingObjectName.isEmpty();
    // An unknown type falls out of the switch and is refused.
    case GraphType::Unknown:
        break;
    }
    return false;
}

bool IsDayMode(const data::Preferences& preferences)
{
    return preferences.DAYMODE != 0;
}

void SetupHours(GraphGeometry& geometry, const data::Preferences& preferences)
{
    const bool reduced = preferences.FRAMETYPE.trimmed() == QLatin1String("Reduced");
    const bool dayMode = IsDayMode(preferences);
    // A Reduced frame covers 2 to 22 in day mode and -10 to 10 otherwise. A full frame covers 0 to
    // 24 or -12 to 12.
    if (reduced) {
        geometry.FirstHour = dayMode ? 2 : -10;
        geometry.LastHour = dayMode ? 22 : 10;
    } else {
        geometry.FirstHour = dayMode ? 0 : -12;
        geometry.LastHour = dayMode ? 24 : 12;
    }
}

void SetFrameLand(GraphGeometry& geometry, GraphType type, const data::Preferences& preferences)
{
    // List and lunar calendar are always portrait, and World map is always landscape. Other types
    // follow DISPLAY.
    if (type == GraphType::List || type == GraphType::LunarCalendar)
        geometry.Landscape = false;
    else if (type == GraphType::WorldMap)
        geometry.Landscape = true;
    else
        geometry.Landscape = preferences.DISPLAY.trimmed() == QLatin1String("Landscape");
}

BandLevels SetBandLevels(int dayPixels, GraphType type)
{
    // A line size outside 1 to 10 counts as 6. One-pixel lines get {0, 0}, a List gets {2, 1}, and
    // every other type gets {1, 1}.
    const int pixels = dayPixels <= 0 || dayPixels > 10 ? 6 : dayPixels;
    if (pixels == 1)
        return {0, 0};
    return {type == GraphType::List ? 2 : 1, 1};
}

} // namespace graph
