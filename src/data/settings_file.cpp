/*
 * Reads NOCTIG.DAT into a Preferences record and a list of recent import names, and rewrites it
 * either whole or one group at a time. Every path starts from CurrentSettingsBytes, which picks
 * the bytes of the live file or of its backup, and ParseSettingsRecords turns those bytes into
 * key/value records. Reading applies the records in file order through the key table. Writing
 * merges records built from the Preferences with records kept from the present file, then hands
 * the list to ReplaceSettingsFile. Because each rewrite rereads the file first, the records it
 * keeps come from what is on disk, not from memory.
 */
#include "data/settings_file.h"
#include "data/file_problem.h"
#include "data/preferences_values.h"
#include "data/settings_file_syntax.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace data {

namespace {

QString PathIn(const QString& programFolder, const char* name)
{
    return QDir(programFolder).filePath(QString::fromLatin1(name));
}

// Nothing when the file cannot be opened, a missing file included; an empty file that opens gives
// an empty array, which callers tell apart from nullopt.
std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Every record the writers produce ends with CR LF; a file that does not was cut short.
bool LooksComplete(const QByteArray& bytes)
{
    // An empty array ends with neither character, so an empty file counts as cut short and sends
    // the reader on to the backup.
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

// NOCTIG.BAK holds the last complete settings when a rewrite of an earlier version, which renamed
// the file away before writing the new one, was interrupted.
QByteArray CurrentSettingsBytes(const QString& programFolder)
{
    // The staging path goes to DropStaleStagingFile before the live file is read.
    DropStaleStagingFile(PathIn(programFolder, SettingsStagingName));
    const std::optional<QByteArray> current = ReadWholeFile(PathIn(programFolder, SettingsFileName));
    if (current && LooksComplete(*current))
        return *current;
    // Fallback order: a complete NOCTIG.DAT first, then a non-empty NOCTIG.BAK, then the cut-short
    // or empty NOCTIG.DAT bytes, or an empty array when neither opens. For example, a NOCTIG.DAT
    // ending mid-line with no NOCTIG.BAK is still parsed as it is.
    const std::optional<QByteArray> backup = ReadWholeFile(PathIn(programFolder, SettingsBackupName));
    if (backup && !backup->isEmpty())
        return *backup;
    return current.value_or(QByteArray());
}

// A preferred selection read from the file is also the one the main window starts with.
void CopyToCurrent(Preferences& record, const PreferenceKey& key)
{
    // std::get throws std::bad_variant_access when the variant holds the other member-pointer
    // type. The table must therefore pair currentText only with QString fields, and currentNumber
    // only with std::int16_t fields.
    if (key.currentText)
        record.*key.currentText = record.*std::get<QString Preferences::*>(key.field);
    if (key.currentNumber)
        record.*key.currentNumber = record.*std::get<std::int16_t Preferences::*>(key.field);
}

void ApplySettingsRecords(const std::vector<SettingsRecord>& records, Preferences& record,
                          LastImportList& lastImports)
{
    // LASTIMPORT records fill lastImports from slot 0 in file order. Once every slot is taken, the
    // rest are ignored, and slots past the records read keep their old text.
    size_t lastImportCount = 0;
    for (const SettingsRecord& read : records) {
        if (read.key == QLatin1String(LastImportKey)) {
            if (lastImportCount < lastImports.size())
                lastImports[lastImportCount++] = FitSettingsText(read.value, LastImportWidth);
            continue;
        }
        // Unknown keys are skipped. Records are applied in file order, so a key that appears twice
        // is stored twice and the later record is applied last.
        const PreferenceKey* key = FindPreferenceKey(read.key);
        if (!key)
            continue;
        // Storing comes before copying because CopyToCurrent reads the field that
        // StorePreferenceValue has just set.
        StorePreferenceValue(record, *key, read.value);
        CopyToCurrent(record, *key);
    }
}

bool BelongsToGroup(const SettingsRecord& read, PreferenceGroup group)
{
    if (group == PreferenceGroup::Main)
        return false; // the main keys are no group that a group rewrite replaces
    // LASTIMPORT is matched by name before the table is consulted, and it counts only for the
    // LastImport group.
    if (read.key == QLatin1String(LastImportKey))
        return group == PreferenceGroup::LastImport;
    const PreferenceKey* key = FindPreferenceKey(read.key);
    // An unknown key belongs to no group, so a group rewrite keeps it.
    return key && key->group == group;
}

// Records that only a group rewrite changes; the full rewrite keeps them as they are.
bool BelongsToGroupRewrite(const SettingsRecord& read)
{
    // Main-group keys and unknown keys fail all three tests, so WritePreferences drops them from
    // the file and writes the main group afresh from the record.
    return BelongsToGroup(read, PreferenceGroup::Haze) ||
           BelongsToGroup(read, PreferenceGroup::Printer) ||
           BelongsToGroup(read, PreferenceGroup::LastImport);
}

std::vector<SettingsRecord> KeyRecords(const Preferences& record, PreferenceGroup group)
{
    std::vector<SettingsRecord> records;
    // Records follow the order of PreferenceKeys(). Every key of the group is written whatever its
    // value, quoted as IsQuotedPreference decides.
    for (const PreferenceKey& key : PreferenceKeys())
        if (key.group == group)
            records.push_back({QString::fromLatin1(key.name), PreferenceValueText(record, key),
                               IsQuotedPreference(key)});
    return records;
}

std::vector<SettingsRecord> LastImportRecords(const LastImportList& lastImports)
{
    std::vector<SettingsRecord> records;
    for (const QString& entry : lastImports) {
        // The blank test applies after FitSettingsText, so an entry that is empty after fitting
        // writes no record and later entries move up on reading. For example, slots A, empty, B
        // read back into slots 0 and 1 as A and B.
        const QString name = FitSettingsText(entry, LastImportWidth);
        if (!name.isEmpty())
            records.push_back({QString::fromLatin1(LastImportKey), name, true});
    }
    return records;
}

std::vector<SettingsRecord> GroupRecords(PreferenceGroup group, const Preferences& record,
                                         const LastImportList& lastImports)
{
    switch (group) {
    case PreferenceGroup::Haze: {
        // The haze pseudo-mask saves the level in use, not the preferred HAZE field.
        Preferences haze = record;
        haze.HAZE = record.CurrentHaze;
        // Working on a copy leaves the caller's const record unchanged.
        return KeyRecords(haze, group);
    }
    case PreferenceGroup::Printer:
        return KeyRecords(record, group);
    case PreferenceGroup::LastImport:
        return LastImportRecords(lastImports);
    case PreferenceGroup::Main:
        // Main has no group rewrite, so it yields no records, and WritePreferenceGroup then writes
        // back every record it read.
        break;
    }
    return {};
}

WriteResult ReplaceSettingsFile(const QString& programFolder,
                                const std::vector<SettingsRecord>& records)
{
    // The backup is deleted only after a successful write, so after a failure the reader can still
    // fall back on it; a failed removal does not change the result.
    const WriteResult result = ReplaceFileContents(PathIn(programFolder, SettingsFileName),
                                                   PathIn(programFolder, SettingsStagingName),
                                                   FormatSettingsRecords(records));
    // The file just written supersedes whatever an interrupted earlier rewrite left behind.
    if (result.ok)
        QFile::remove(PathIn(programFolder, SettingsBackupName));
    return result;
}

} // namespace

void ApplySettingsBytes(const QByteArray& bytes, Preferences& record, LastImportList& lastImports)
{
    ApplySettingsRecords(ParseSettingsRecords(bytes), record, lastImports);
}

Preferences ParseSettingsBytes(const QByteArray& bytes)
{
    // The record starts from Preferences' defaults, and the import list read alongside is
    // discarded.
    Preferences record;
    LastImportList lastImports;
    ApplySettingsBytes(bytes, record, lastImports);
    return record;
}

void ReadPreferences(const QString& programFolder, Preferences& record, LastImportList& lastImports)
{
    ApplySettingsBytes(CurrentSettingsBytes(programFolder), record, lastImports);
}

QString SettingsFileProblem(const QString& programFolder)
{
    const QString path = PathIn(programFolder, SettingsFileName);
    // A missing file is a first start, not a problem, so existence is tested before opening.
    if (!QFileInfo::exists(path))
        return {};
    // Start-up has just read the file; opening it tells what that read met, without reading it again.
    return FileProblem(path, !QFile(path).open(QIODevice::ReadOnly));
}

LastImportList ReadLastImports(const QString& programFolder)
{
    // The whole file is applied to a default record only to reach its LASTIMPORT records; slots
    // the file does not fill keep LastImportList's default content.
    Preferences unused;
    LastImportList lastImports;
    ReadPreferences(programFolder, unused, lastImports);
    return lastImports;
}

WriteResult WritePreferences(const QString& programFolder, const Preferences& record)
{
    // Resulting order: every main key from the record, then the kept group records in their file
    // order. For example, a file holding HAZE, a printer key and two LASTIMPORT lines keeps all
    // four after the main block.
    std::vector<SettingsRecord> records = KeyRecords(record, PreferenceGroup::Main);
    for (const SettingsRecord& read : ParseSettingsRecords(CurrentSettingsBytes(programFolder)))
        if (BelongsToGroupRewrite(read))
            records.push_back(read);
    return ReplaceSettingsFile(programFolder, records);
}

WriteResult WritePreferenceGroup(const QString& programFolder, PreferenceGroup group,
                                 const Preferences& record, const LastImportList& lastImports)
{
    std::vector<SettingsRecord> records;
    // Records outside the group, unknown keys included, keep their relative order ahead of the
    // group's new records.
    for (const SettingsRecord& read : ParseSettingsRecords(CurrentSettingsBytes(programFolder)))
        if (!BelongsToGroup(read, group))
            records.push_back(read);
    for (SettingsRecord& written : GroupRecords(group, record, lastImports))
        records.push_back(std::move(written));
    return ReplaceSettingsFile(programFolder, records);
}

} // namespace data
