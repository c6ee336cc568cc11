#pragma once
// The options that choose a single-night object list: --list, --order and --date.
#include "batch/arguments.h"
#include "calendar/list/list_table.h"
#include "data/preferences.h"

#include <QString>

namespace batch {

// --list NAME of LIST.DAT (default LISTNAME of NOCTIG.DAT) loaded with each entry's object into the
// table; returns the list's name. A list not found or empty raises UsageError with the main window's
// message; entries passed over in the file are reported on `err`.
QString LoadListOption(const Arguments& args, const QString& folder, const data::Preferences& preferences,
                       calendar::ListTable& table, std::ostream& err);

// --order List|Name|Rise|Set|Transit|RA|Dec (or "Right Ascension", "Declination") as LISTORDER
// names it; without it `current`.
QString ListOrderOption(const Arguments& args, const QString& current);

} // namespace batch
