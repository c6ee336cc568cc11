#pragma once
// render --view horizon: the horizon view's panorama of a moment as its window draws it.
#include "batch/arguments.h"
#include "batch/commands.h"

#include <string>

namespace batch {

// --moment YYYY-MM-DDTHH:MM[:SS]Z + site options [--object NAME] [--orientation DEG] [--width PX]
// [--height PX] [--dusk] [--grid]: the panorama of that moment (1200 pixels wide by default, as high
// as the window's picture at that width), with the settings of NOCTIG.DAT and the site's custom
// horizon from HORIZON.DAT of the program folder. Writes "file,width,height,orientation" and one row.
void RenderHorizon(const Arguments& args, const CommandContext& context, const std::string& path);

} // namespace batch
