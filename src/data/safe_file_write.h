#pragma once
// Whole-file rewrites that a crash, a kill or a full disk can never leave half done.
#include <QByteArray>
#include <QString>

namespace data {

struct WriteResult {
    bool ok = false;
    QString error; // what went wrong, for a message to the user; empty when ok
};

// Writes `contents` completely to `stagingPath` (flushed to disk), then replaces `targetPath` with
// it in one atomic rename, and syncs the folder so that the new name survives a power cut. On any failure the target keeps its old content and the staging file is
// removed. The staging file must lie in the same folder as the target (e.g. SITES.TMP beside
// SITES.DAT), so that the rename never crosses file systems.
WriteResult ReplaceFileContents(const QString& targetPath, const QString& stagingPath,
                                const QByteArray& contents);

// Removes a staging file that a rewrite killed before its rename left behind: the target still
// holds its last complete content, which the staging file never replaced. Readers of a file call
// this when they open it; a folder that cannot be written keeps the stray file, harmlessly.
void DropStaleStagingFile(const QString& stagingPath);

} // namespace data
