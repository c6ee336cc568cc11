#pragma once
// What the render command draws for: the object of its graph type and the altitude mask, taken from
// the options and the data files of the program folder as the main window takes them.
#include "batch/arguments.h"
#include "data/preferences.h"
#include "graph/layout/graph_state.h"

#include <QString>

#include <ostream>

namespace batch {

// The graph types the render command draws.
graph::GraphType ReadRenderType(const Arguments& args);

// Puts the object of the type into the graph's state and its name into the preferences:
//   Planet:        --planet NAME (Mercury .. Neptune)
//   Fixed:         --object NAME from POSITION.DAT, or --ra HOURS --dec DEGREES [--equinox YEAR] [--name NAME]
//   Moving:        --object NAME from ELEMENTS.DAT
//   Meteor stream: --object NAME from METEOR.DAT
//   List:          --list NAME from LIST.DAT (default LISTNAME) with --order (default LISTORDER)
// Without --object or --planet the name that NOCTIG.DAT keeps for the type (FIXED, MOVING, PLANET,
// METEORSTREAM), already in preferences, is taken, as the main window takes it. A name not found
// (or none at all) raises UsageError; a list's entries passed over are reported on err.
void ChooseRenderObject(const Arguments& args, graph::GraphType type, const QString& programFolder,
                        data::Preferences& preferences, graph::GraphState& state, std::ostream& err);

// --mask NAME: the altitude mask of ALTMASK.DAT (or "Haze", the pseudo-mask of the settings) becomes
// the mask in use and is shown. A name not found raises UsageError.
void ChooseRenderMask(const Arguments& args, const QString& programFolder, data::Preferences& preferences,
                      graph::GraphState& state);

} // namespace batch
