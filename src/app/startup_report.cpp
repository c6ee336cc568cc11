/*
 * Gathers start-up problems into one message and checks whether the program folder exists and can
 * be written.
 */
#include "app/startup_report.h"

#include "ui/program_folder.h"

#include <QDir>

namespace app {

void StartupReport::Add(const QString& problem, const QString& instead)
{
    // Each entry becomes two sentences, each closed with a full stop here, so callers pass the
    // problem and the remedy without one.
    lines_ << QStringLiteral("%1.\n%2.").arg(problem, instead);
}

QString StartupReport::Text() const
{
    return QStringLiteral("Some files could not be used:\n\n") + lines_.join(QStringLiteral("\n\n"));
}

QString ProgramFolderProblem(const QString& programFolder)
{
    const QString shown = QDir::toNativeSeparators(programFolder);
    // A missing folder is reported before the write test is tried.
    if (!QFileInfo(programFolder).isDir())
        return QStringLiteral("The program folder %1 does not exist").arg(shown);
    if (!ui::IsWritableFolder(programFolder))
        return QStringLiteral("The program folder %1 cannot be written, nor a folder of your own made").arg(shown);
    return {};
}

} // namespace app
