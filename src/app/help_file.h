#pragma once
// "&Help File": the help file Noctihelp.html in the program folder, opened with the desktop's
// viewer for HTML files.
#include <QString>

namespace app {

// The help file's path in the program folder.
QString HelpFilePath(const QString& programFolder);

// Opens the help file; says so in a message box when it is missing or no viewer starts.
void OpenHelp(const QString& programFolder);

} // namespace app
