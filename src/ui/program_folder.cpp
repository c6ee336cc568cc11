/*
 * Decides the folder for settings and data once per run and lets tests swap it.
 * DecideProgramFolder probes the executable's folder by creating a temporary file, then
 * ChooseProgramFolder picks that folder, or a per-user folder seeded with copies of the shipped
 * files, or the shipped folder itself as a last resort. ProgramFolderOverride objects form a stack
 * through previous_, and ProgramFolder answers from the newest before reaching the cached
 * decision, so an override made before the first call keeps the decision from running at all.
 */
#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ui {

namespace {

ProgramFolderOverride* activeOverride = nullptr;

QString WithoutTrailingSeparator(const QString& folder)
{
    // cleanPath also resolves dot segments, so "/usr/bin/../share/x/" becomes "/usr/share/x".
    return QDir::cleanPath(folder);
}

// An installed program keeps its shipped files apart from the executable; a built one beside it.
QString ShippedFilesFolder(const QString& executableFolder)
{
    const QString installed = executableFolder + QStringLiteral("/../share/noctigram/programfolder");
    // When the installed layout is not present, the executable's own folder is taken to hold the
    // shipped files.
    return QFileInfo(installed).isDir() ? WithoutTrailingSeparator(installed) : executableFolder;
}

QString DecideProgramFolder()
{
    const QString executableFolder = WithoutTrailingSeparator(QCoreApplication::applicationDirPath());
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return ChooseProgramFolder(executableFolder, IsWritableFolder(executableFolder), userFolder);
}

} // namespace

QString ProgramFolder()
{
    if (activeOverride)
        return activeOverride->Folder();
    // Computed on the first call that finds no override and kept for the rest of the run, whatever
    // overrides come and go later.
    static const QString folder = DecideProgramFolder();
    return folder;
}

QString ChooseProgramFolder(const QString& executableFolder, bool executableFolderWritable,
                            const QString& userFolder)
{
    if (executableFolderWritable)
        return WithoutTrailingSeparator(executableFolder);
    const QString shippedFolder = ShippedFilesFolder(executableFolder);
    // mkpath also succeeds for a folder that already exists, so an existing user folder is reused
    // and seeded again on each run; only missing files are copied then.
    if (userFolder.isEmpty() || !QDir().mkpath(userFolder))
        return WithoutTrailingSeparator(shippedFolder);
    SeedProgramFolder(shippedFolder, userFolder);
    return WithoutTrailingSeparator(userFolder);
}

int SeedProgramFolder(const QString& shippedFolder, const QString& userFolder)
{
    int copied = 0;
    const QFileInfoList shipped = QDir(shippedFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : shipped) {
        // Executable files are left out, so the user folder receives data files only.
        if (file.isExecutable())
            continue;
        const QString target = QDir(userFolder).filePath(file.fileName());
        // An existing file is kept as it is, whether the user changed it or not.
        if (QFileInfo::exists(target))
            continue;
        // A failed copy is not counted, and the remaining files are still tried.
        if (!QFile::copy(file.filePath(), target))
            continue;
        // A copy keeps the read-only bits of an installed file; the user's own copy is the user's to change.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadUser | QFileDevice::WriteUser);
        ++copied;
    }
    return copied;
}

bool IsWritableFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-probe-XXXXXX")));
    // The probe file is removed again when probe goes out of scope.
    return probe.open();
}

ProgramFolderOverride::ProgramFolderOverride(const QString& folder)
    : folder_(WithoutTrailingSeparator(folder)), previous_(activeOverride)
{
    activeOverride = this;
}

ProgramFolderOverride::~ProgramFolderOverride()
{
    activeOverride = previous_;
}

} // namespace ui
