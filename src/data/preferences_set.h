#pragma once
// The three Preferences records that live for the whole run, and the recent import files. The
// main window owns one PreferenceSet; dialogs edit copies and hand them back on OK.
#include "data/preferences.h"
#include "data/preferences_last_imports.h"

#include <QString>

namespace data {

struct PreferenceSet {
    Preferences DefaultPreferences; // the built-in defaults, never changed
    Preferences SavedPreferences;   // what the settings file holds: the defaults with the file over them
    Preferences WorkingPreferences; // what every display and dialog reads
    LastImportList LastImports;
};

// The start of the program: the defaults, the settings file of `programFolder` read over them, the
// working copy made from that; a blank CurrentType shows the Moon first. A missing or damaged
// settings file leaves the defaults in force.
PreferenceSet LoadPreferenceSet(const QString& programFolder);

} // namespace data
