#pragma once
// render --view zenith: the zenith chart of a moment as its window draws it.
#include "batch/arguments.h"
#include "batch/commands.h"
#include "sky/zenith/zenith_chart.h"

#include <string>

namespace batch {

// The sky views' state as their windows open for a moment: the settings, the sky colours (--dusk),
// "Grids" pressed by --grid, SKY.DAT and the site's custom horizon from the program folder.
void SetUpSkyChart(sky::ZenithChart& chart, const sky::SkyMoment& moment, const Arguments& args,
                   const CommandContext& context);

// --moment YYYY-MM-DDTHH:MM[:SS]Z + site options [--object NAME] [--size PX] [--dusk] [--grid]: the chart of
// that moment, PX x PX (default 800), with the settings of NOCTIG.DAT and the site's custom horizon
// from HORIZON.DAT of the program folder. Writes "file,width,height" and one row.
void RenderZenith(const Arguments& args, const CommandContext& context, const std::string& path);

} // namespace batch
