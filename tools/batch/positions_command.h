#pragma once
#include "batch/commands.h"

namespace batch {

// positions --object Sun|Moon --from DATE --days N [--step DAYS]: J2000.0 positions at 0h UT.
void PositionsCommand(const std::vector<std::string>& args, std::ostream& out);

// phases --from DATE --to DATE: the Moon's principal phases in time order.
void PhasesCommand(const std::vector<std::string>& args, std::ostream& out);

} // namespace batch
