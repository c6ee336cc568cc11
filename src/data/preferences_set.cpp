#include "data/preferences_set.h"
#include "data/settings_file.h"

namespace data {

PreferenceSet LoadPreferenceSet(const QString& programFolder)
{
    PreferenceSet set;
    set.SavedPreferences = set.DefaultPreferences;
    ReadPreferences(programFolder, set.SavedPreferences, set.LastImports);
    set.WorkingPreferences = set.SavedPreferences;
    // On a first start the preferred type is "All Planets" while the type shown first is "Moon".
    if (set.WorkingPreferences.CurrentType.isEmpty())
        set.WorkingPreferences.CurrentType = QStringLiteral("Moon");
    // STARTOFFSET needs no check here: the reader keeps it within the longest graph, 5000 days.
    return set;
}

} // namespace data
