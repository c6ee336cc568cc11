#pragma once
// SortObjectList: the order of the list's rows (lbxSort) by LISTORDER.
#include "calendar/list/list_table.h"
#include "astro/rise_transit_set.h"

#include <QString>
#include <QStringList>

namespace calendar {

// The orders of LISTORDER, as the sort buttons write them: "List", "Name", "Rise", "Set",
// "Transit", "Right Ascension", "Declination".
const QStringList& ListOrders();

// Sorts the rows of the table by the trimmed order name; any other name keeps list order.
//   "List": file order. "Name": letter case ignored, namesakes in list order.
//   "Rise", "Set", "Transit": the object's events on the list date's line at the site (rising
//   altitude of a point source, as the rows draw them), compared as numbers. An object that is up
//   at the line's start (always up, or only setting) counts as risen before every rise, and one
//   up at its end (always up, or only rising) as setting after every set; objects that never come
//   up follow all others, and then, last in every order but "List" and "Name", the entries without
//   positions (object missing, or a meteor radiant out of season). Objects without a transit on
//   the line follow those with one.
//   "Right Ascension": increasing right ascension (0 to 2 pi), then declination; "Declination":
//   increasing declination (south first), then right ascension; both of the list date's 0h UT record.
//   Ties always fall back to list order.
//   site, zone: the site's quantities and the standard zone of its event times.
void SortObjectList(ListTable& table, const QString& order, const astro::SiteQuantities& site, const astro::Zone& zone,
                    bool dayMode);

} // namespace calendar
