#pragma once
#include "batch/arguments.h"
#include "batch/commands.h"

namespace batch {

// list --list NAME --date YYYY-MM-DD [--order ...] [--day-mode] + site options: the rows of the
// single-night object list of that date in the sorted order, as CSV (name,kind,rise,transit,set;
// the event cells of the events command: UT instants, up or down; empty for an entry without
// positions). The events are those the row draws (a close approach's first rising and last
// setting; a meteor stream out of season is down).
void ListCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
