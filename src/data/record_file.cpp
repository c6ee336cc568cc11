/*
 * Keeps a record file as a vector of whole records held only for the length of a call. Every
 * reader goes through Load, which first removes a stale staging file. Every change loads the whole
 * file, edits the vector in memory and passes it to Rewrite, which checks the record lengths,
 * joins the records and replaces the file through ReplaceFileContents. Records are numbered from 1
 * in file order. Delete only blanks a name; Compact and RemoveDuplicates are what drop records,
 * which renumbers those after them.
 */
#include "data/record_file.h"

#include "data/file_problem.h"
#include "data/record_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace data {

std::vector<QByteArray> SplitRecords(const QByteArray& fileBytes, int recordLength)
{
    std::vector<QByteArray> records;
    // A zero or negative length would divide by zero below, so such a format yields no records.
    if (recordLength <= 0)
        return records;
    // Integer division drops a trailing partial record: 250 bytes with a length of 100 give 2
    // records, and the last 50 bytes are ignored.
    const qsizetype count = fileBytes.size() / recordLength;
    records.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        records.push_back(fileBytes.mid(i * recordLength, recordLength));
    return records;
}

QString RecordName(const QByteArray& record, const RecordFormat& format)
{
    return TrimSpaces(RecordReader(record).Text(format.nameOffset, format.nameWidth));
}

RecordFile::RecordFile(QString folder, RecordFormat format)
    : folder_(std::move(folder)), format_(std::move(format))
{
}

QString RecordFile::path() const
{
    return QDir(folder_).filePath(format_.fileName);
}

QString RecordFile::stagingPath() const
{
    // completeBaseName keeps everything before the last dot, so "SITES.DAT" gives "SITES.TMP" in
    // the same folder.
    return QDir(folder_).filePath(QFileInfo(format_.fileName).completeBaseName() + QStringLiteral(".TMP"));
}

std::optional<std::vector<QByteArray>> RecordFile::Load() const
{
    // Because this runs before every read, a .TMP left by a rewrite killed before its rename is
    // cleared the next time the file is used.
    DropStaleStagingFile(stagingPath());
    QFile file(path());
    // A missing file reads as empty so that the first Write or Append creates it; an existing file
    // that cannot be opened gives nullopt, which every change refuses.
    if (!file.exists())
        return std::vector<QByteArray>{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SplitRecords(file.readAll(), format_.length);
}

WriteResult RecordFile::Unreadable() const
{
    return {false, QStringLiteral("cannot read %1").arg(path())};
}

std::vector<QByteArray> RecordFile::Records() const
{
    // Readers treat an unreadable file as empty; WhyNotFound calls Load directly to tell the two
    // apart.
    return Load().value_or(std::vector<QByteArray>{});
}

std::optional<QByteArray> RecordFile::Record(int number) const
{
    const auto records = Records();
    // Numbers start at 1, so 0, negative numbers and numbers past the end give nothing.
    if (number < 1 || static_cast<std::size_t>(number) > records.size())
        return std::nullopt;
    return records[static_cast<std::size_t>(number - 1)];
}

std::optional<NumberedRecord> RecordFile::FindFirst(const QString& name, const RecordCheck& usable) const
{
    const QString wanted = TrimSpaces(name);
    // A blank name would otherwise match every deleted record.
    if (wanted.isEmpty())
        return std::nullopt;
    const auto records = Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Deleted records have an empty name and `wanted` is not empty, so they never match.
        if (RecordName(records[i], format_) == wanted && (!usable || usable(records[i])))
            return NumberedRecord{static_cast<int>(i + 1), records[i]};
    }
    return std::nullopt;
}

QString RecordFile::WhyNotFound(const QString& name, const RecordCheck& usable) const
{
    const QString wanted = TrimSpaces(name);
    if (wanted.isEmpty())
        return QStringLiteral("no name was given");
    const auto records = Load();
    // A problem with the file itself is reported before any record is examined.
    if (const QString problem = FileProblem(path(), !records); !problem.isEmpty())
        return problem;
    std::optional<int> damaged;
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (RecordName((*records)[i], format_) != wanted)
            continue;
        // One usable record of that name means FindFirst would succeed, so there is nothing to
        // explain.
        if (!usable || usable((*records)[i]))
            return {};
        // Only the first refused record of the name is reported, matching the first-match rule of
        // look-ups.
        if (!damaged)
            damaged = static_cast<int>(i + 1);
    }
    if (damaged)
        return QStringLiteral("record %1 of %2 (%3) is damaged").arg(*damaged).arg(format_.fileName, wanted);
    return QStringLiteral("%1 is not in %2").arg(wanted, format_.fileName);
}

RecordList RecordFile::Names(const QString& selectName) const
{
    RecordList list;
    QStringList names;
    const auto records = Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QString name = RecordName(records[i], format_);
        if (name.isEmpty()) {
            ++list.blankRecords;
            continue;
        }
        list.entries.push_back({name, static_cast<int>(i + 1)});
        names.append(name);
    }
    // `names` is built in step with `entries`, so its index is also an index into `entries`.
    list.selected = FindListIndex(names, selectName);
    return list;
}

WriteResult RecordFile::Write(int number, const QByteArray& record) const
{
    auto records = Load();
    if (!records)
        return Unreadable();
    // One past the end is allowed and appends: with 3 records, 4 appends and 5 is refused.
    if (number < 1 || static_cast<std::size_t>(number) > records->size() + 1)
        return {false, QStringLiteral("%1 has no record %2").arg(format_.fileName).arg(number)};
    if (static_cast<std::size_t>(number) == records->size() + 1)
        records->push_back(record);
    else
        (*records)[static_cast<std::size_t>(number - 1)] = record;
    return Rewrite(*records);
}

WriteResult RecordFile::Append(const std::vector<QByteArray>& added) const
{
    auto records = Load();
    if (!records)
        return Unreadable();
    records->insert(records->end(), added.begin(), added.end());
    return Rewrite(*records);
}

WriteResult RecordFile::Delete(int number) const
{
    auto records = Load();
    if (!records)
        return Unreadable();
    if (number < 1 || static_cast<std::size_t>(number) > records->size())
        return {false, QStringLiteral("%1 has no record %2").arg(format_.fileName).arg(number)};
    QByteArray& record = (*records)[static_cast<std::size_t>(number - 1)];
    // Only the name field is overwritten, so the record keeps its length and every later record
    // keeps its number.
    record.replace(format_.nameOffset, format_.nameWidth, QByteArray(format_.nameWidth, ' '));
    return Rewrite(*records);
}

WriteResult RecordFile::Compact() const
{
    auto records = Load();
    if (!records)
        return Unreadable();
    // erase_if keeps the remaining records in their relative order.
    std::erase_if(*records, [this](const QByteArray& r) { return RecordName(r, format_).isEmpty(); });
    return Rewrite(*records);
}

WriteResult RecordFile::RemoveDuplicates() const
{
    const auto records = Load();
    if (!records)
        return Unreadable();

    struct Entry {
        QString name;
        std::size_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(records->size());
    for (std::size_t i = 0; i < records->size(); ++i)
        entries.push_back({RecordName((*records)[i], format_), i});

    // Sorting without regard to case alone would let "abc", "ABC", "abc" alternate, and the second
    // "abc" would escape; the exact name as second key puts equal names side by side. Among equal
    // names the latest record comes first and is the one kept.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive); c != 0)
            return c < 0;
        if (const int c = QString::compare(a.name, b.name, Qt::CaseSensitive); c != 0)
            return c < 0;
        return a.index > b.index;
    });

    // The remembered name starts empty, so deleted records go with the duplicates.
    std::vector<bool> keep(records->size(), false);
    QString remembered;
    for (const Entry& entry : entries) {
        // Example: records 1 to 4 named "ABC", "abc", "abc" and "" sort as "" (4), "ABC" (1),
        // "abc" (3), "abc" (2). Record 4 equals the empty start and is dropped, 1 and 3 are kept
        // and 2 is dropped. "ABC" and "abc" both survive because names are compared exactly.
        if (entry.name == remembered)
            continue;
        keep[entry.index] = true;
        remembered = entry.name;
    }
    // When nothing would be dropped, the file is not rewritten and the result is success.
    if (std::all_of(keep.begin(), keep.end(), [](bool k) { return k; }))
        return {true, {}};

    std::vector<QByteArray> kept;
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (keep[i])
            kept.push_back((*records)[i]);
    }
    return Rewrite(kept);
}

WriteResult RecordFile::Rewrite(const std::vector<QByteArray>& records) const
{
    // A record of another length would shift every record after it.
    const bool lengthsFit = std::all_of(records.begin(), records.end(),
                                        [this](const QByteArray& r) { return r.size() == format_.length; });
    // The check comes before anything is written, so a refused list leaves the file with its old
    // content.
    if (!lengthsFit)
        return {false, QStringLiteral("a record of %1 must be %2 bytes").arg(format_.fileName).arg(format_.length)};
    QByteArray contents;
    contents.reserve(static_cast<qsizetype>(records.size()) * format_.length);
    for (const QByteArray& record : records)
        contents.append(record);
    // The staging path lies in the target's folder, as ReplaceFileContents requires for its
    // rename.
    return ReplaceFileContents(path(), stagingPath(), contents);
}

} // namespace data
