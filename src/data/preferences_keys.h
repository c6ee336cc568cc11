#pragma once
// The keys of the settings file, one row each: the field it fills, its default, the values it
// accepts and the rewrite that writes it. The reader, both rewrites and ResetPreferences all work
// from this one table, so a key is added or changed in one place.
#include "data/preferences.h"

#include <QStringView>
#include <span>
#include <variant>

namespace data {

// Which rewrite writes a key: the full rewrite writes the Main keys, in table order; each group
// rewrite replaces the records of its own group only.
enum class PreferenceGroup { Main, Haze, Printer, LastImport };

// The standard colours that the preferences dialog restores one display at a time.
enum class ColourSet { None, Timetable, World, Sky };

// How a number read from the file is brought to the key's field.
enum class NumberRule {
    Range,        // whole or decimal number within [minimum, maximum], else refused
    Clamp,        // a number outside [minimum, maximum] becomes the nearer limit
    Azimuth,      // a number within [minimum, maximum] is reduced to whole degrees 0 to 360
    GridSpacing,  // only exactly 7 or 10 (days between grid lines)
};

// A field of Preferences. VERSION has none: it is written, never read.
using PreferenceField =
    std::variant<std::monostate, QString Preferences::*, std::int16_t Preferences::*,
                 std::int32_t Preferences::*, float Preferences::*, WeekFlags Preferences::*>;

struct PreferenceKey {
    const char* name = "";
    PreferenceField field;
    const char* defaultValue = ""; // in the file's own notation, without quotes
    int width = 0;                 // text: the longest value kept, in characters
    double minimum = 0;            // numbers: the accepted values, see rule
    double maximum = 0;
    NumberRule rule = NumberRule::Range;
    PreferenceGroup group = PreferenceGroup::Main;
    ColourSet colourSet = ColourSet::None;
    // The Current twin that the reader sets to the same value (a preferred selection's twin).
    QString Preferences::*currentText = nullptr;
    std::int16_t Preferences::*currentNumber = nullptr;
};

// Every key the program writes, in the order of the full rewrite, then the group keys (HAZE, then
// the printer group in its own order). LASTIMPORT is not a Preferences field and has no row.
std::span<const PreferenceKey> PreferenceKeys();

// The row of a key, matched exactly (case-sensitive); nullptr for a key the program does not know.
const PreferenceKey* FindPreferenceKey(QStringView name);

// The key of the recently imported files and the longest file name it keeps.
inline constexpr char LastImportKey[] = "LASTIMPORT";
inline constexpr int LastImportWidth = 100;

} // namespace data
