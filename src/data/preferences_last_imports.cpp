/*
 * Puts a newly imported file at the head of the recent list, skipping blank names and a repeat of
 * the head.
 */
#include "data/preferences_last_imports.h"

#include <algorithm>

namespace data {

void RememberImportFile(LastImportList& lastImports, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == lastImports.front().trimmed())
        return;
    std::shift_right(lastImports.begin(), lastImports.end(), 1);
    lastImports.front() = trimmed;
}

} // namespace data
