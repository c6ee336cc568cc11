#pragma once
// The world map's companions: render --type "World map" and world-status.
#include "batch/arguments.h"
#include "data/preferences.h"
#include "data/site_record.h"

#include <ostream>
#include <string>
#include <vector>

namespace batch {

// The options render takes for the world map on top of its own.
inline const std::set<std::string> WorldRenderOptions = {"moment", "mode"};
inline const std::set<std::string> WorldRenderFlags = {"moon", "markers", "political"};

// Draws the map of --moment (YYYY-MM-DDTHH:MMZ) centred on the site as the main window does,
// 1440 x 720 unless --width and --height say otherwise; --mode Day|Night|Map, --moon, --grid,
// --markers, --political. Prints "file,width,height" and the row.
void RenderWorldMap(const Arguments& args, const data::Preferences& preferences, const data::Site& site,
                    const std::string& programFolder, const std::string& path, std::ostream& out);

// world-status --moment YYYY-MM-DDTHH:MMZ --lat DEG --west-longitude DEG: the point's status texts
// and altitudes as the status line shows them, as CSV.
void WorldStatusCommand(const std::vector<std::string>& argv, const std::string& executableFolder, std::ostream& out);

} // namespace batch
