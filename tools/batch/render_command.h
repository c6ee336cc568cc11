#pragma once
#include "batch/arguments.h"

#include <ostream>
#include <string>
#include <vector>

namespace batch {

// render --type Sun|Moon|Planet|Fixed|Moving|"Meteor stream"|"All Planets" --from DATE --to DATE
//        --out FILE.png|FILE.pdf [--width PX --height PX] [--planet NAME] [--object NAME]
//        [--ra HOURS --dec DEGREES [--equinox YEAR] [--name NAME] for Fixed] [--mask NAME] [--dusk] [--grid]
//        + site options:
// the darkness graph as the main window draws it, with every setting from NOCTIG.DAT of the program
// folder (the defaults where it has none); the object and --mask NAME from its data files
// (ChooseRenderObject, ChooseRenderMask). Without --width (landscape) or --height (portrait) the
// frame grows until every day line fits. Writes "file,width,height" and one row.
void RenderCommand(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out);

} // namespace batch
