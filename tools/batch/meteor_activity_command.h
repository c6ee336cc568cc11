#pragma once
#include "batch/commands.h"

namespace batch {

// meteor-activity --object meteor:FILE|NAME --from DATE --days N: for 0h UT of each day the stream's
// activity at the Sun's longitude, "date,active,relative,zhr,radiant_ra_deg,radiant_dec_deg";
// active is 1 or 0, the rates are empty when inactive, the radiant (J2000.0) is empty outside the
// widened window of the stream.
void MeteorActivityCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
