/*
 * Holds the shared parts of every source reader: the name rule, the line splitter, and MakeFile.
 * MakeFile reads the source, lets a build callback encode it and collect errors, and writes the
 * target only when the callback reports none.
 */
#include "source_table.h"

#include "data/ansi_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

QString NameProblem(const QString& name, int width)
{
    // A name that does not survive the Windows-1252 round trip comes back different and fails
    // here.
    if (name.isEmpty() || name.size() > width || data::FromAnsi(data::ToAnsi(name)) != name)
        return QStringLiteral("the name must be 1 to %1 Windows-1252 characters").arg(width);
    return {};
}

std::vector<SourceLine> SourceLines(const QString& text)
{
    std::vector<SourceLine> lines;
    const QStringList rawLines = text.split(u'\n');
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        // Everything after the first "#" is a comment, so names and fields cannot contain "#".
        // Line numbers count every raw line, blank ones included, so messages point at the right
        // line of the file.
        const QString line = rawLines[i].section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(u',');
        for (QString& field : fields)
            field = field.trimmed();
        const QString name = fields.takeFirst();
        lines.push_back({static_cast<int>(i + 1), name, fields});
    }
    return lines;
}

int MakeFile(const QString& sourcePath, const QString& targetPath,
             const std::function<QByteArray(const QString& text, QStringList& errors)>& build)
{
    QFile sourceFile(sourcePath);
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(sourceFile.errorString()));
        return 1;
    }
    QStringList errors;
    const QByteArray contents = build(QString::fromUtf8(sourceFile.readAll()), errors);
    for (const QString& error : errors)
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(error));
    if (!errors.isEmpty())
        return 1;

    const QFileInfo target(targetPath);
    // The staging file uses the target's folder and base name, so out/SITES.DAT is staged through
    // out/SITES.TMP.
    const QString staging = target.dir().filePath(target.completeBaseName() + QStringLiteral(".TMP"));
    const auto written = data::ReplaceFileContents(targetPath, staging, contents);
    if (!written.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(targetPath), qPrintable(written.error));
        return 1;
    }
    return 0;
}
