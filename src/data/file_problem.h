#pragma once
// What keeps a data file of the program folder from being used, said the same way for every file.
#include <QString>

namespace data {

// "PATH is missing", "PATH is not a file", or "PATH cannot be read" when the caller's own read of
// it failed; empty when none of these holds. The path is shown with the system's separators.
QString FileProblem(const QString& path, bool readFailed);

} // namespace data
