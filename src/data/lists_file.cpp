/*
 * LIST.DAT is read into lines afresh for every call and, for a change, rewritten whole through
 * LIST.TMP. Names are matched by parsing only the first field of each line, and a change edits the
 * list of lines before handing it to WriteLines. A file that exists but cannot be read makes every
 * change refuse to write, while the look-ups treat it as empty.
 */
#include "data/lists_file.h"

#include "data/ansi_text.h"
#include "data/file_problem.h"
#include "data/record_codec.h"

#include <QDir>
#include <QFile>

namespace data {

namespace {

const QString ListFileName = QStringLiteral("LIST.DAT");
const QString ListStagingName = QStringLiteral("LIST.TMP");

// The file's lines without their line ends; nothing when it exists but cannot be read, so that a
// rewrite never replaces a file it could not read. A missing file has no lines.
std::optional<QStringList> ReadLines(const QString& folder)
{
    // A leftover LIST.TMP is handed to DropStaleStagingFile before the real file is read.
    DropStaleStagingFile(QDir(folder).filePath(ListStagingName));
    QFile file(QDir(folder).filePath(ListFileName));
    if (!file.exists())
        return QStringList{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = FromAnsi(file.readAll());
    // Splitting at LF and then chopping a final CR covers both CR LF and LF ends. For example,
    // "A\r\nB\r\n" gives "A\r", "B\r" and "", the empty last piece is dropped and the CRs are cut.
    // An empty file gives no lines. The enclosing quotes stay here, and ParseListLine drops them.
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

QString LineName(const QString& line)
{
    // A limit of 1 stops at the name, so no entries are built and nothing is reported as passed
    // over or unread.
    return ParseListLine(line, 1).list.name;
}

WriteResult WriteLines(const QString& folder, const QStringList& lines)
{
    return ReplaceFileContents(QDir(folder).filePath(ListFileName), QDir(folder).filePath(ListStagingName),
                               EncodeListLines(lines));
}

WriteResult Unreadable(const QString& folder)
{
    return {false, QStringLiteral("cannot read %1").arg(QDir(folder).filePath(ListFileName))};
}

QString ListProblem(const ObjectList& list)
{
    // The first problem found wins, in this order. With 1000 entries ListEntryLimitProblem is
    // given 1000, so it always returns its message here.
    if (TrimSpaces(list.name).isEmpty())
        return QStringLiteral("A list needs a name");
    if (QString problem = ListNameProblem(list.name); !problem.isEmpty())
        return problem;
    for (const ObjectListEntry& entry : list.entries) {
        if (QString problem = ListNameProblem(entry.Name); !problem.isEmpty())
            return problem;
    }
    if (list.entries.size() > static_cast<std::size_t>(MaximumListEntries))
        return ListEntryLimitProblem(static_cast<int>(list.entries.size()));
    return {};
}

} // namespace

QByteArray EncodeListLines(const QStringList& lines)
{
    QByteArray contents;
    for (QString line : lines) {
        line.remove(u'"');
        // Quotes inside the line are removed so that none can end the pair early. For example,
        // Mine,P:Mars is written as "Mine,P:Mars" followed by CR LF.
        contents += '"' + ToAnsi(line) + "\"\r\n";
    }
    return contents;
}

std::optional<LoadedList> LoadObjectList(const QString& folder, const QString& name)
{
    const QString wanted = TrimSpaces(name);
    if (wanted.isEmpty())
        return std::nullopt;
    // An unreadable file is searched as an empty one, and WhyListNotFound tells the two cases
    // apart.
    for (const QString& line : ReadLines(folder).value_or(QStringList{})) {
        if (LineName(line) != wanted)
            continue;
        ParsedListLine parsed = ParseListLine(line);
        return LoadedList{std::move(parsed.list), parsed.passedOver, parsed.unreadFields};
    }
    return std::nullopt;
}

QString WhyListNotFound(const QString& folder, const QString& name)
{
    const QString wanted = TrimSpaces(name);
    if (wanted.isEmpty())
        return QStringLiteral("no name was given");
    // Only the file is examined. With a non-blank name and no file problem, the answer is that the
    // name is not in LIST.DAT.
    const QString problem = FileProblem(QDir(folder).filePath(ListFileName), !ReadLines(folder));
    if (!problem.isEmpty())
        return problem;
    return QStringLiteral("%1 is not in %2").arg(wanted, ListFileName);
}

QString PassedOverMessage(const LoadedList& loaded)
{
    QStringList parts;
    for (const QString& field : loaded.passedOver)
        parts.append(QStringLiteral("List %1: entry \"%2\" passed over").arg(loaded.list.name, field));
    if (loaded.unreadFields > 0)
        parts.append(QStringLiteral("List %1: %2 entries after the first %3 not read")
                         .arg(loaded.list.name)
                         .arg(loaded.unreadFields)
                         .arg(MaximumListEntries));
    return parts.join(u'\n');
}

RecordList FillListNames(const QString& folder, const QString& selectName)
{
    RecordList names;
    QStringList texts;
    const QStringList lines = ReadLines(folder).value_or(QStringList{});
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = LineName(lines[i]);
        if (name.isEmpty())
            continue;
        // Record numbers are 1-based line numbers counted over nameless lines too, so they can
        // skip.
        names.entries.push_back({name, i + 1});
        texts.append(name);
    }
    names.selected = FindListIndex(texts, selectName);
    return names;
}

WriteResult SaveObjectList(const QString& folder, const ObjectList& list)
{
    if (const QString problem = ListProblem(list); !problem.isEmpty())
        return {false, problem};
    std::optional<QStringList> lines = ReadLines(folder);
    // A file that cannot be read is never rewritten, since its lines would be lost.
    if (!lines)
        return Unreadable(folder);
    const QString wanted = TrimSpaces(list.name);
    bool replaced = false;
    for (QString& line : *lines) {
        // The flag keeps later namesakes unchanged.
        if (!replaced && LineName(line) == wanted) {
            line = ListLine(list);
            replaced = true;
        }
    }
    if (!replaced)
        lines->append(ListLine(list));
    return WriteLines(folder, *lines);
}

WriteResult DeleteObjectList(const QString& folder, const QString& name)
{
    std::optional<QStringList> lines = ReadLines(folder);
    if (!lines)
        return Unreadable(folder);
    const QString wanted = TrimSpaces(name);
    // A blank name matches every line whose name parses empty.
    lines->removeIf([&](const QString& line) { return LineName(line) == wanted; });
    return WriteLines(folder, *lines);
}

} // namespace data
