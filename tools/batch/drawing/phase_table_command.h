#pragma once
#include "batch/commands.h"

namespace batch {

// phases --table [--time UT|Local|Summer] SITE --from DATE --to DATE: the rows of the lunar phase
// dates table for a graph over that range, as CSV "year,new_moon,first_quarter,full_moon,last_quarter",
// each phase cell as the table window shows it ("Jan-06 18.2 h"). --time defaults to Local.
// Without --table, PhasesCommand. (The table comes from the calendar display's code, which links
// the GUI libraries: so the phases command runs here when --table is given.)
void PhasesOrTableCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
