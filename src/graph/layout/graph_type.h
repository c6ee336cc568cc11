#pragma once
// The kind of display the main window shows, named everywhere by one of the type box's texts.
#include <QString>

namespace graph {

enum class GraphType {
    Sun,
    Moon,
    Planet,
    Fixed,
    Moving,
    List,
    AllPlanets,
    LunarCalendar,
    WorldMap,
    MeteorStream,
    Unknown, // a text that names no display: nothing is computed or drawn for it
};

// "Sun", "Moon", "Planet", "Fixed", "Moving", "List", "All Planets", "Lunar Calendar", "World map",
// "Meteor stream" (exact, after trimming); an empty text means "Moon", as the program starts with
// the Moon when nothing was chosen; any other text is Unknown.
GraphType GraphTypeFromName(const QString& name);

// The type box's text; empty for Unknown.
QString GraphTypeName(GraphType type);

// The single-object types drawn by the per-day loop, one day line per date.
bool IsObjectTimetable(GraphType type);

// The types of a chosen object or list: they have an object box, and their band is the object's.
bool HasChosenObject(GraphType type);

// "Sun" and "Moon": the run carries no object; the Sun's or the Moon's own columns serve as it.
bool IsMoonOnly(GraphType type);

} // namespace graph
