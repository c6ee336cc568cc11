/*
 * Handles the selection's current object for each graph type: reading and writing its name in the
 * preferences, choosing the name the object box starts with, listing the names a type offers from
 * the program folder's files, and loading the chosen record into the graph state. A private
 * template returns a pointer to the type's name field, so the constant reader and the setter share
 * one switch. LoadCurrentObject takes the type from the preferences' CurrentType and writes only
 * the state member that matches it. Failures come back as an ObjectLoad with a message and, where
 * known, the file's reason.
 */
#include "app/current_object.h"

#include "astro/planet_tables.h"
#include "calendar/list/list_objects.h"
#include "data/lists_file.h"
#include "data/elements_file.h"
#include "data/meteor_streams_file.h"
#include "data/planet_names.h"
#include "data/positions_file.h"

namespace app {

namespace {

using graph::GraphType;

// The field of the type's current name, for a constant or a changeable record alike.
template <typename Record>
auto CurrentNameField(Record& preferences, GraphType type) -> decltype(&preferences.CurrentFixed)
{
    // Types without a name field give nullptr; both callers test for it, so the setter then does
    // nothing and the reader returns an empty string.
    switch (type) {
    case GraphType::Fixed: return &preferences.CurrentFixed;
    case GraphType::Moving: return &preferences.CurrentMoving;
    case GraphType::List: return &preferences.CurrentList;
    case GraphType::Planet: return &preferences.CurrentPlanet;
    case GraphType::MeteorStream: return &preferences.CurrentMeteor;
    default: return nullptr;
    }
}

ObjectLoad NotFound(const char* message, const QString& reason)
{
    return {false, QString::fromLatin1(message), reason};
}

ObjectLoad LoadFixedObject(graph::GraphState& state, const QString& name, const QString& folder)
{
    const std::optional<data::FixedObject> object = data::FindFixedObject(folder, name);
    // The position is computed only for a found object; a missing object and an object without a
    // position both count as not found.
    const auto position = object ? data::FixedObjectPosition(*object) : std::nullopt;
    if (!position)
        return NotFound("Fixed object not found", data::WhyFixedObjectNotFound(folder, name));
    // The stored name is trimmed, and the equinox is taken from the record itself.
    state.Fixed = {object->name.trimmed(), position->rightAscension, position->declination,
                   data::FixedObjectEquinox(*object), object->magnitude};
    return {true, {}};
}

} // namespace

QString CurrentObjectName(const data::Preferences& preferences, GraphType type)
{
    const QString* field = CurrentNameField(preferences, type);
    return field ? *field : QString();
}

void SetCurrentObjectName(data::Preferences& preferences, GraphType type, const QString& name)
{
    if (QString* field = CurrentNameField(preferences, type))
        *field = name;
}

QString PreselectedObjectName(const data::Preferences& preferences, GraphType type, const QStringList& names)
{
    const QString* preferred = nullptr;
    switch (type) {
    case GraphType::Fixed: preferred = &preferences.FIXED; break;
    case GraphType::Moving: preferred = &preferences.MOVING; break;
    case GraphType::List: preferred = &preferences.LISTNAME; break;
    case GraphType::Planet: preferred = &preferences.PLANET; break;
    case GraphType::MeteorStream: preferred = &preferences.METEORSTREAM; break;
    default: return {};
    }
    // Both sides are trimmed before comparing, so padding in the file or the settings does not
    // stop a match; the first match is returned with its own spacing, e.g. preferred "M31 " finds
    // and returns "M31".
    for (const QString& name : names)
        if (name.trimmed() == preferred->trimmed())
            return name;
    // With no match the first listed name is used; an empty list gives an empty string.
    return names.isEmpty() ? QString() : names.front();
}

QStringList ObjectNames(GraphType type, const QString& programFolder)
{
    switch (type) {
    case GraphType::Planet: return data::PlanetNames();
    case GraphType::Fixed: return data::NamesOf(data::FillFixedList(programFolder, {}));
    case GraphType::Moving: return data::NamesOf(data::FillMovingList(programFolder, {}));
    case GraphType::MeteorStream: return data::NamesOf(data::FillMeteorList(programFolder, {}));
    case GraphType::List: return data::NamesOf(data::FillListNames(programFolder, {}));
    default: return {};
    }
}

ObjectLoad LoadCurrentObject(graph::GraphState& state, const data::Preferences& preferences,
                             const QString& programFolder)
{
    switch (graph::GraphTypeFromName(preferences.CurrentType)) {
    case GraphType::Moon:
    case GraphType::Sun:
    case GraphType::AllPlanets:
    case GraphType::LunarCalendar:
    case GraphType::WorldMap:
        return {true, {}};
    case GraphType::Planet:
        // For a planet only the name's validity is checked, after trimming; nothing is written
        // into the state.
        if (astro::PlanetFromName(preferences.CurrentPlanet.trimmed().toStdString()))
            return {true, {}};
        return NotFound("Planet not found",
                        QStringLiteral("%1 is not a planet").arg(preferences.CurrentPlanet.trimmed()));
    case GraphType::Fixed:
        return LoadFixedObject(state, preferences.CurrentFixed, programFolder);
    case GraphType::Moving:
        // On success the orbital elements are copied whole into state.Moving; on failure
        // state.Moving keeps its previous contents.
        if (const auto elements = data::FindOrbitalElements(programFolder, preferences.CurrentMoving)) {
            state.Moving = *elements;
            return {true, {}};
        }
        return NotFound("Moving object not found",
                        data::WhyOrbitalElementsNotFound(programFolder, preferences.CurrentMoving));
    case GraphType::List: {
        // The list loader fills state.List itself; its outcome is passed through field by field.
        const calendar::ListLoad load = calendar::LoadCurrentList(state.List, programFolder, preferences.CurrentList);
        return {load.loaded, load.message, load.reason};
    }
    case GraphType::MeteorStream:
        // As with moving objects, a failed lookup leaves state.Meteor as it was.
        if (const auto stream = data::FindMeteorStream(programFolder, preferences.CurrentMeteor)) {
            state.Meteor = *stream;
            return {true, {}};
        }
        return NotFound("Meteor stream not found",
                        data::WhyMeteorStreamNotFound(programFolder, preferences.CurrentMeteor));
    case GraphType::Unknown:
        break;
    }
    // Reached by Unknown, which fails with empty message and reason.
    return {false, {}};
}

} // namespace app
