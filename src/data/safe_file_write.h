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
// it in one atomic rename. On any failure the target keeps its old content and the staging file is
// removed. The staging file must lie in the same folder as the target (e.g. SITES.TMP beside
// SITES.DAT), so that the rename never crosses file systems.
WriteResult ReplaceFileContents(const QString& targetPath, const QString& stagingPath,
                                const QByteArray& contents);

} // namespace data
