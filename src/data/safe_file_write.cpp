#include "data/safe_file_write.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace data {

namespace {

WriteResult Failed(const QString& stagingPath, const QString& error)
{
    QFile::remove(stagingPath);
    return {false, error};
}

// The rename lives in the folder's entries: until they reach the disk, a power cut may bring back
// the old name. A failure here loses nothing that the rename had not already made safe for a crash.
void SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

WriteResult ReplaceFileContents(const QString& targetPath, const QString& stagingPath,
                                const QByteArray& contents)
{
    QFile staging(stagingPath);
    if (!staging.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Failed(stagingPath, staging.errorString());
    if (staging.write(contents) != contents.size() || !staging.flush())
        return Failed(stagingPath, staging.errorString());
    // The data must be on disk before the rename makes it the file of record.
    if (::fsync(staging.handle()) != 0)
        return Failed(stagingPath, QStringLiteral("the disk did not confirm the write"));
    staging.close();
    const QByteArray from = QFile::encodeName(stagingPath);
    const QByteArray to = QFile::encodeName(targetPath);
    if (std::rename(from.constData(), to.constData()) != 0)
        return Failed(stagingPath, QStringLiteral("cannot replace %1").arg(targetPath));
    SyncFolderOf(targetPath);
    return {true, {}};
}

void DropStaleStagingFile(const QString& stagingPath)
{
    if (QFileInfo(stagingPath).isFile())
        QFile::remove(stagingPath);
}

} // namespace data
