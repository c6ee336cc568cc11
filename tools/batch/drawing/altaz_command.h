#pragma once
#include "batch/arguments.h"
#include "batch/commands.h"

namespace batch {

// altaz --moment YYYY-MM-DDTHH:MM[:SS]Z [--object OBJECT | --list NAME] + site options: the rows
// of the altitude and azimuth window for that moment, as CSV (name,altitude_deg,azimuth_deg,
// magnitude,visibility,ra,dec; texts as the window shows them). Without --object the Sun and the
// Moon; with it, the object too; with --list, every entry of the list that has positions. The custom
// horizon is that of --site in HORIZON.DAT, the haze level that of NOCTIG.DAT of the program folder.
void AltazCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
