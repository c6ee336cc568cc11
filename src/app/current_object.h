#pragma once
// The chosen object of the selection: its name among the current names of the preferences, the
// names the object box lists for a type, and the loading of its record (LoadCurrentObject).
#include "data/preferences.h"
#include "graph/layout/graph_state.h"

#include <QString>
#include <QStringList>

namespace app {

// The current name of the type's object (CurrentFixed, CurrentMoving, CurrentList, CurrentPlanet,
// CurrentMeteor); empty for the types without one.
QString CurrentObjectName(const data::Preferences& preferences, graph::GraphType type);
void SetCurrentObjectName(data::Preferences& preferences, graph::GraphType type, const QString& name);

// The names the object box lists for the type, in their file's order; empty for the types without
// an object box.
QStringList ObjectNames(graph::GraphType type, const QString& programFolder);

// The object the box starts with when the user has chosen none of the type (a fresh installation):
// the settings' preferred name (FIXED, MOVING, LISTNAME, PLANET, METEORSTREAM) when the box lists
// it, else the box's first name; empty when the box lists nothing.
QString PreselectedObjectName(const data::Preferences& preferences, graph::GraphType type, const QStringList& names);

struct ObjectLoad {
    bool loaded = false;
    QString message; // why not, for the user; for a loaded list, the entries its line passed over
    QString reason;  // what is wrong with the file or the name, e.g. "ELEMENTS.DAT is missing"; may be empty
};

// Loads the record of the current object into the graph's state. "Moon", "Sun", "All Planets",
// "Lunar Calendar" and "World map" have none to load; an unknown type fails without a message.
ObjectLoad LoadCurrentObject(graph::GraphState& state, const data::Preferences& preferences,
                             const QString& programFolder);

} // namespace app
