#pragma once
#include "batch/commands.h"

namespace batch {

// export --program-folder DIR [--sites NAMES] [--objects NAMES] [--lists NAMES] --out F.ncx: writes an
// exchange file of the named sites, fixed and moving objects (an object name is looked up in both
// POSITION.DAT and ELEMENTS.DAT) and object lists; NAMES are separated by commas. Prints the
// export dialog's message.
void ExportCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
