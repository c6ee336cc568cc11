#pragma once
#include "batch/commands.h"

namespace batch {

// positions --object OBJECT --from DATE --days N [--step DAYS]: J2000.0 positions from 0h UT on.
// OBJECT: see ParseObjectOption; the columns of other objects: see WriteObjectPositions.
void PositionsCommand(const Arguments& args, const CommandContext& context);

// phases --from DATE --to DATE: the Moon's principal phases in time order (for --table, see
// PhasesOrTableCommand, which noctigram-batch-draw runs).
void PhasesCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
