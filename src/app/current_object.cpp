#include "app/current_object.h"

#include "astro/planet_tables.h"

namespace app {

namespace {

using graph::GraphType;

// The field of the type's current name, for a constant or a changeable record alike.
template <typename Record>
auto CurrentNameField(Record& preferences, GraphType type) -> decltype(&preferences.CurrentFixed)
{
    switch (type) {
    case GraphType::Fixed: return &preferences.CurrentFixed;
    case GraphType::Moving: return &preferences.CurrentMoving;
    case GraphType::List: return &preferences.CurrentList;
    case GraphType::Planet: return &preferences.CurrentPlanet;
    case GraphType::MeteorStream: return &preferences.CurrentMeteor;
    default: return nullptr;
    }
}

QStringList PlanetNames()
{
    QStringList names;
    for (astro::Planet planet : astro::AllPlanets)
        names << QString::fromUtf8(astro::PlanetName(planet).data(), qsizetype(astro::PlanetName(planet).size()));
    return names;
}

ObjectLoad NotFound(const char* message)
{
    return {false, QString::fromLatin1(message)};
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

bool HasObjectBox(GraphType type)
{
    switch (type) {
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::List:
    case GraphType::Planet:
    case GraphType::MeteorStream:
        return true;
    default:
        return false;
    }
}

QStringList ObjectNames(GraphType type, const QString& /*programFolder*/)
{
    if (type == GraphType::Planet)
        return PlanetNames();
    // The object files of the other types are not read by this version yet.
    return {};
}

ObjectLoad LoadCurrentObject(graph::GraphState& /*state*/, const data::Preferences& preferences,
                             const QString& /*programFolder*/)
{
    switch (graph::GraphTypeFromName(preferences.CurrentType)) {
    case GraphType::Moon:
    case GraphType::Sun:
    case GraphType::AllPlanets:
    case GraphType::LunarCalendar:
    case GraphType::WorldMap:
        return {true, {}};
    case GraphType::Planet:
        if (astro::PlanetFromName(preferences.CurrentPlanet.trimmed().toStdString()))
            return {true, {}};
        return NotFound("Planet not found");
    case GraphType::Fixed:
        return NotFound("Fixed object not found");
    case GraphType::Moving:
        return NotFound("Moving object not found");
    case GraphType::List:
        return NotFound("List not found");
    case GraphType::MeteorStream:
        return NotFound("Meteor stream not found");
    case GraphType::Unknown:
        break;
    }
    return {false, {}};
}

} // namespace app
