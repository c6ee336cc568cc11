#pragma once
#include "batch/commands.h"

namespace batch {

// positions --object OBJECT --from DATE --days N [--step DAYS]: J2000.0 positions from 0h UT on.
// OBJECT: see ParseObjectOption; the columns of other objects: see WriteObjectPositions.
void PositionsCommand(const std::vector<std::string>& args, std::ostream& out);

// phases --from DATE --to DATE: the Moon's principal phases in time order; with --table, the lunar
// phase dates table (PhaseTableCommand).
void PhasesCommand(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out);

} // namespace batch
