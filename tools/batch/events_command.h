#pragma once
#include "batch/commands.h"
#include "batch/arguments.h"

namespace batch {

// events --object OBJECT --from DATE --days N [--twilight NAME] [--day-mode] + site options:
// one row per day line, as the darkness graph computes its events. OBJECT: see ParseObjectOption.
void EventsCommand(const Arguments& args, const CommandContext& command);

} // namespace batch
