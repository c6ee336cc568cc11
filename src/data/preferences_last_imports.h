#pragma once
// The recently imported files that the import dialog offers, most recent first. Stored in the
// settings file as LASTIMPORT records, apart from Preferences.
#include <QString>
#include <array>

namespace data {

// Ten file names; a blank entry holds nothing.
using LastImportList = std::array<QString, 10>;

// Puts a file name at the head of the list, moving the others down one place and dropping the
// tenth. Nothing changes when the trimmed name is blank or equals the trimmed first entry; an
// older identical entry further down stays where it is.
void RememberImportFile(LastImportList& lastImports, const QString& name);

} // namespace data
