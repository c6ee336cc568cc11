#pragma once
// The moment's source for a single-night list: every entry of the list as a source of its own, read
// from the list's ListEphemeris.
#include "calendar/list/list_table.h"
#include "sky/moment/moment_source.h"

namespace sky {

// Makes `source` (site, texts and click colour already set) the source of the list: subject List,
// the table's ListEphemeris, and for each entry its object placed as its single-object graph places
// it (a fixed object at the list date's equinox). The record of a moment is 3 e + 1 for entry e.
void ChooseListSource(MomentSource& source, const calendar::ListTable& table, double listDate);

} // namespace sky
