#pragma once
// The world map's companions: render --type "World map" and world-status.
#include "batch/arguments.h"
#include "batch/commands.h"
#include "data/preferences.h"
#include "data/site_record.h"

#include <ostream>
#include <string>
#include <vector>

namespace batch {

// Draws the map of --moment (YYYY-MM-DDTHH:MMZ) centred on the site as the main window does,
// 1440 x 720 unless --width and --height say otherwise; --mode Day|Night|Map, --moon, --grid,
// --markers, --political. Prints "file,width,height" and the row.
void RenderWorldMap(const Arguments& args, const data::Preferences& preferences, const data::Site& site,
                    const std::string& programFolder, const std::string& path, std::ostream& out);

// world-status --moment YYYY-MM-DDTHH:MMZ --lat DEG --west-longitude DEG: the point's status texts
// and altitudes as the status line shows them, as CSV.
// (It runs in noctigram-batch-draw: the world map's code links the GUI libraries.)
void WorldStatusCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
