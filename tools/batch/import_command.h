#pragma once
#include "batch/commands.h"

namespace batch {

// import --format NAME --file F [--lines A-B] --program-folder DIR: imports the records that the
// import dialog lists for the file (those on lines A to B, or all), into that folder's files.
// Prints each refusal and then the summary as the dialog shows them; a file that cannot be read
// is a usage error.
void ImportCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
