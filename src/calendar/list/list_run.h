#pragma once
// The list run: the three days around the list date for every entry of the loaded list.
#include "astro/daily_run.h"
#include "calendar/list/list_table.h"

namespace calendar {

// Fills the table's ListEphemeris for the list date (Julian date of 0h UT) from the objects the
// load found; an entry without an object, or whose orbit fails, keeps records of Julian date 0.
// The rows are left in list order until the list is sorted.
void RunListTable(ListTable& table, double listDate, const astro::RunProgress& progress = {});

} // namespace calendar
