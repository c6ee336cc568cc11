#pragma once
// The settings file NOCTIG.DAT in the program folder: read into Preferences at start, rewritten
// whole when the preferences are saved, and one group of records at a time (the haze level, the
// page layout, the recent import files).
//
// Every rewrite builds the new file in NOCTIG.TMP, flushes it to disk and then renames it over
// NOCTIG.DAT, so a crash, a kill or a full disk leaves either the old file or the new one, never a
// part of either. NOCTIG.BAK is written by no rewrite of ours: an earlier version renamed the file
// to NOCTIG.BAK before writing the new one, and the reader falls back on a NOCTIG.BAK left behind.
#include "data/preferences.h"
#include "data/preferences_keys.h"
#include "data/preferences_last_imports.h"
#include "data/safe_file_write.h"

#include <QByteArray>
#include <QString>

namespace data {

inline constexpr char SettingsFileName[] = "NOCTIG.DAT";
inline constexpr char SettingsBackupName[] = "NOCTIG.BAK";
inline constexpr char SettingsStagingName[] = "NOCTIG.TMP";

// Reads the settings file over the record's present content and fills `lastImports` from its
// LASTIMPORT records (the first ten, in file order; entries beyond those stay as they were).
// A missing file changes nothing. A record with an unknown key, or a value its key refuses, is
// skipped and the reading goes on. The file read is NOCTIG.DAT, or NOCTIG.BAK when NOCTIG.DAT is
// missing, empty or cut short (not ending with a line end) and NOCTIG.BAK holds something.
void ReadPreferences(const QString& programFolder, Preferences& record, LastImportList& lastImports);

// What keeps the settings file of the folder from being read, for the user: it is not a file or
// cannot be read. Empty when it can be read, and when it is missing (a first start).
QString SettingsFileProblem(const QString& programFolder);

// The recent import files of the settings file, all ten entries reloaded.
LastImportList ReadLastImports(const QString& programFolder);

// Rewrites the whole file from the record: every key of the main group, in table order, then the
// HAZE, printer and LASTIMPORT records of the present file, unchanged, as only their group
// rewrites change them. On failure the old file stays and the result holds the error.
WriteResult WritePreferences(const QString& programFolder, const Preferences& record);

// Rewrites the file with the records of one group replaced, moved to its end: HAZE with the
// record's CurrentHaze (the level in use), the printer group from the record's printer fields,
// LASTIMPORT with the non-blank entries of `lastImports`. Every other record is copied as read
// (PreferenceGroup::Main, no group of its own, leaves every record as it is). On failure the old
// file stays and the result holds the error.
WriteResult WritePreferenceGroup(const QString& programFolder, PreferenceGroup group,
                                 const Preferences& record, const LastImportList& lastImports);

// Reads settings from raw file bytes over the record, as ReadPreferences reads the file.
void ApplySettingsBytes(const QByteArray& bytes, Preferences& record, LastImportList& lastImports);

// The defaults with the settings of `bytes` read over them. Any bytes at all are safe to pass.
Preferences ParseSettingsBytes(const QByteArray& bytes);

} // namespace data
