/*
 * Builds the help file's path in the program folder and opens it, checking first that the file
 * exists, so a missing file and a viewer that fails to start get separate messages.
 */
#include "app/help_file.h"

#include "ui/help_viewer.h"
#include "ui/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace app {

QString HelpFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Noctihelp.html"));
}

void OpenHelp(const QString& programFolder)
{
    const QString path = HelpFilePath(programFolder);
    if (!QFileInfo(path).isFile()) {
        ui::ShowMessage(QStringLiteral("Help file not found: ") + QDir::toNativeSeparators(path));
        return;
    }
    if (!ui::OpenHelpFile(path))
        ui::ShowMessage(QStringLiteral("No viewer could be started for the help file ") + QDir::toNativeSeparators(path));
}

} // namespace app
