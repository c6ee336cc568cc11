#pragma once
#include "batch/arguments.h"
#include "batch/commands.h"

#include <ostream>
#include <string>
#include <vector>

namespace batch {

// render: the darkness graph as the main window draws it, with every setting from NOCTIG.DAT of
// the program folder (the defaults where it has none); the object and --mask NAME from its data
// files (ChooseRenderObject, ChooseRenderMask); --day-pixels N for DAYPIXELS. Without --width
// (landscape) or --height (portrait) the frame grows until every day line fits, up to a size
// limit; days still left out are reported on err. Writes "file,width,height" and one row.
void RenderCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
