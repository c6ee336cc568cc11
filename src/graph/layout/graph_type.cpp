/*
 * Maps the graph type box's texts to GraphType values and back, through one shared table. It also
 * groups the types by how the run and the day loop treat them: per-day timetables, types with a
 * chosen object, and Sun/Moon runs that carry no object.
 */
#include "graph/layout/graph_type.h"

#include <array>
#include <utility>

namespace graph {

namespace {

// Both lookups scan this table linearly, so its order does not matter. Unknown has no entry, so
// GraphTypeName returns an empty text for it.
constexpr std::array<std::pair<GraphType, const char*>, 10> TypeNames{{
    {GraphType::Sun, "Sun"},
    {GraphType::Moon, "Moon"},
    {GraphType::Planet, "Planet"},
    {GraphType::Fixed, "Fixed"},
    {GraphType::Moving, "Moving"},
    {GraphType::List, "List"},
    {GraphType::AllPlanets, "All Planets"},
    {GraphType::LunarCalendar, "Lunar Calendar"},
    {GraphType::WorldMap, "World map"},
    {GraphType::MeteorStream, "Meteor stream"},
}};

} // namespace

GraphType GraphTypeFromName(const QString& name)
{
    // Only surrounding spaces are forgiven. The match is exact and case-sensitive: " Moon " gives
    // Moon, but "moon" gives Unknown.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return GraphType::Moon;
    for (const auto& [type, text] : TypeNames)
        if (trimmed == QLatin1String(text))
            return type;
    return GraphType::Unknown;
}

QString GraphTypeName(GraphType type)
{
    for (const auto& [known, text] : TypeNames)
        if (known == type)
            return QString::fromLatin1(text);
    return {};
}

// Sun and Moon count as timetables but not as chosen-object types, while List is a chosen-object
// type but not a timetable.
bool IsObjectTimetable(GraphType type)
{
    switch (type) {
    case GraphType::Sun:
    case GraphType::Moon:
    case GraphType::Planet:
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::MeteorStream:
        return true;
    default:
        return false;
    }
}

bool HasChosenObject(GraphType type)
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

bool IsMoonOnly(GraphType type)
{
    return type == GraphType::Sun || type == GraphType::Moon;
}

} // namespace graph
