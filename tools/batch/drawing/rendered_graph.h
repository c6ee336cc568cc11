#pragma once
// The darkness graph of a drawing command's options, laid out, computed and painted offscreen as
// the main window draws it: what render writes as a picture and print puts on paper.
#include "batch/arguments.h"
#include "batch/commands.h"
#include "data/preferences.h"
#include "data/site_record.h"
#include "graph/run/offscreen_graph.h"

#include <memory>
#include <string>

namespace batch {

// Fonts, images and printers need a GUI application; the batch tool makes one on first use (tests
// have their own). It lives until the process ends.
void EnsureGuiApplication();

// NOCTIG.DAT of the folder; the defaults where it has none.
data::Preferences ReadSettings(const std::string& folder);

// The site of --site, or of --lat and --west-longitude.
data::Site SiteRecord(const Arguments& args, const std::string& executableFolder);

// The graph of --type (not "World map") with every setting from NOCTIG.DAT of the program folder:
// the object and --mask NAME from its data files, --day-pixels N for DAYPIXELS, --dusk, --grid,
// --rows. Without --width (landscape) or --height (portrait) the frame grows until every day line
// fits, up to a size limit; days still left out are reported on err in the name of `command`.
std::unique_ptr<graph::OffscreenGraph> DrawGraphOfOptions(const char* command, const Arguments& args,
                                                          const CommandContext& context);

} // namespace batch
