#pragma once
// The moment of a batch command as a click on a graph makes it: --moment, the site options and
// --object (default the Moon), from a short run around the moment's day; or --list NAME, every
// entry of the list from the list run of the moment's UT date.
#include "batch/arguments.h"
#include "batch/commands.h"
#include "sky/moment/sky_moment.h"

namespace batch {

// --moment YYYY-MM-DDTHH:MM[:SS]Z within the accepted dates; throws UsageError otherwise.
sky::SkyMoment BatchSkyMoment(const Arguments& args, const CommandContext& context);

} // namespace batch
