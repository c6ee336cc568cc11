#pragma once
#include "batch/arguments.h"

#include <ostream>
#include <string>
#include <vector>

namespace batch {

// render --type Sun|Moon|Fixed --from DATE --to DATE --out FILE.png|FILE.pdf [--width PX --height PX]
//        [--ra HOURS --dec DEGREES [--equinox YEAR] [--name NAME] for Fixed] [--dusk] [--haze]
//        + site options:
// the darkness graph as the main window draws it, with every setting from NOCTIG.DAT of the program
// folder (the defaults where it has none). Without --width (landscape) or --height (portrait) the
// frame grows until every day line fits. Writes "file,width,height" and one row.
void RenderCommand(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out);

} // namespace batch
