/*
 * Builds the message for the first thing that stops a data file from being used: missing, then not
 * a plain file, then the caller's failed read.
 */
#include "data/file_problem.h"

#include <QDir>
#include <QFileInfo>

namespace data {

QString FileProblem(const QString& path, bool readFailed)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("%1 is missing").arg(shown);
    if (!info.isFile())
        return QStringLiteral("%1 is not a file").arg(shown);
    if (readFailed)
        return QStringLiteral("%1 cannot be read").arg(shown);
    return {};
}

} // namespace data
