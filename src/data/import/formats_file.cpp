/*
 * Keeps the import formats in FORMATS.DAT as fixed-length slots addressed by 1-based record
 * numbers. Every read and change starts in LoadFormatSlots, which first calls DropStaleStagingFile
 * on FORMATS.TMP and then pads each slot to full length. A change edits the list of slots and
 * rewrites the whole file through ReplaceFileContents, with FORMATS.TMP as the staging file. Each
 * lookup decodes every slot again and skips slots that do not decode.
 */
#include "data/import/formats_file.h"

#include "data/record_codec.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace data {

namespace {

QString FormatsPath(const QString& folder) { return QDir(folder).filePath(FormatsFileName); }
QString StagingPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("FORMATS.TMP")); }

// The formatSlots of the file, each padded to its full length; nothing when the file exists but cannot
// be read, so that a change never replaces a file it could not read.
std::optional<std::vector<QByteArray>> LoadFormatSlots(const QString& folder)
{
    DropStaleStagingFile(StagingPath(folder));
    QFile file(FormatsPath(folder));
    // A missing file counts as having no slots, so a first save creates it.
    if (!file.exists())
        return std::vector<QByteArray>{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The slot count is rounded rather than truncated. With 201-byte slots, 581 bytes gives 2.89
    // and so 3 slots, while 452 bytes gives 2.25 and so 2 slots, dropping the trailing 50 bytes.
    const auto count = static_cast<qsizetype>(std::lround(static_cast<double>(bytes.size()) / FormatSlotLength));
    std::vector<QByteArray> formatSlots;
    for (qsizetype index = 0; index < count; ++index) {
        QByteArray slot = bytes.mid(index * FormatSlotLength, FormatSlotLength);
        // A short last slot is filled with zero bytes up to full length.
        slot.append(QByteArray(FormatSlotLength - slot.size(), '\0'));
        formatSlots.push_back(slot);
    }
    return formatSlots;
}

WriteResult WriteFormatSlots(const QString& folder, const std::vector<QByteArray>& formatSlots)
{
    QByteArray contents;
    for (const QByteArray& slot : formatSlots)
        contents.append(slot);
    return ReplaceFileContents(FormatsPath(folder), StagingPath(folder), contents);
}

WriteResult Unreadable()
{
    return {false, QStringLiteral("Could not read %1").arg(FormatsFileName)};
}

bool PassesFilter(const QString& type, const QString& filter)
{
    // An empty filter passes every type, "MC" passes "M" and "C", and any other filter must equal
    // the type.
    return filter.isEmpty() || (filter == QLatin1String("MC") ? (type == QLatin1String("M") || type == QLatin1String("C"))
                                                                : type == filter);
}

} // namespace

std::vector<FormatSlot> ReadImportFormats(const QString& folder)
{
    std::vector<FormatSlot> formats;
    const auto formatSlots = LoadFormatSlots(folder);
    if (!formatSlots)
        return formats;
    int number = 0;
    // Slots that fail to decode still take a number, so record numbers stay equal to positions in
    // the file.
    for (const QByteArray& slot : *formatSlots)
        formats.push_back({++number, DecodeImportFormat(slot)});
    return formats;
}

RecordList FillFormatList(const QString& folder, const QString& filter, const QString& selectName)
{
    RecordList list;
    const QString wanted = TrimSpaces(selectName);
    for (const FormatSlot& slot : ReadImportFormats(folder)) {
        if (!slot.format || !PassesFilter(slot.format->type, filter))
            continue;
        const QString name = TrimSpaces(slot.format->name);
        // Only the first entry with a matching name is selected, and an empty `selectName` selects
        // none.
        if (list.selected < 0 && !wanted.isEmpty() && name == wanted)
            list.selected = static_cast<int>(list.entries.size());
        list.entries.push_back({name, slot.recordNumber});
    }
    return list;
}

std::optional<ImportFormat> LoadImportFormat(const QString& folder, int recordNumber)
{
    for (const FormatSlot& slot : ReadImportFormats(folder)) {
        if (slot.recordNumber == recordNumber)
            return slot.format;
    }
    return std::nullopt;
}

int FindImportFormat(const QString& folder, const QString& name)
{
    const QString wanted = TrimSpaces(name);
    for (const FormatSlot& slot : ReadImportFormats(folder)) {
        if (slot.format && !wanted.isEmpty() && TrimSpaces(slot.format->name) == wanted)
            return slot.recordNumber;
    }
    return 0;
}

WriteResult SaveImportFormat(const QString& folder, int recordNumber, const ImportFormat& format)
{
    auto formatSlots = LoadFormatSlots(folder);
    if (!formatSlots)
        return Unreadable();
    const QByteArray bytes = EncodeImportFormat(format);
    // A record number of 0, below 0 or past the last slot appends a new slot.
    if (recordNumber >= 1 && recordNumber <= static_cast<int>(formatSlots->size()))
        (*formatSlots)[static_cast<std::size_t>(recordNumber - 1)] = bytes;
    else
        formatSlots->push_back(bytes);
    return WriteFormatSlots(folder, *formatSlots);
}

WriteResult DeleteImportFormat(const QString& folder, int recordNumber)
{
    auto formatSlots = LoadFormatSlots(folder);
    if (!formatSlots)
        return Unreadable();
    // Deleting a record number that does not exist succeeds without rewriting the file.
    if (recordNumber < 1 || recordNumber > static_cast<int>(formatSlots->size()))
        return {true, {}};
    // Every later slot moves down by one record number.
    formatSlots->erase(formatSlots->begin() + (recordNumber - 1));
    return WriteFormatSlots(folder, *formatSlots);
}

} // namespace data
