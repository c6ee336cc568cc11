#pragma once
// Turning a settings-file value into a field of Preferences and back. Every number read is
// checked against its key's range before it is stored, so a damaged or hand-edited file cannot
// put a zero day width, an infinite zoom or an absurd angle into the settings.
#include "data/preferences_keys.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace data {

// Stores a value from the file into the key's field. Text is cleaned and cut to the key's width;
// a number that is not a finite decimal number, or that the key does not accept, is refused and
// the field keeps its value. Returns whether the value was stored. The Current twin is not set.
bool StorePreferenceValue(Preferences& record, const PreferenceKey& key, QStringView value);

// Sets the key's field to the key's default.
void StorePreferenceDefault(Preferences& record, const PreferenceKey& key);

// The field's value in the file's notation (text without its quotes; seven "Y"/"N" for weekday
// flags; a period as decimal separator whatever the locale).
QString PreferenceValueText(const Preferences& record, const PreferenceKey& key);

// Whether the key's value is written in double quotes (text, weekday flags, the caption).
bool IsQuotedPreference(const PreferenceKey& key);

// A decimal number as the file writes it ("12", "-1", "0.9", "1e3"); nullopt for anything else,
// including infinities and NaN. Spaces around the number are ignored.
std::optional<double> ParseSettingsNumber(QStringView text);

// A Single in the shortest plain decimal notation that reads back to the same value ("1", "0.9").
QString FormatSettingsSingle(float value);

// Text as a field holds it: cleaned of what the file cannot hold, trimmed, cut to `width`.
QString FitSettingsText(QStringView text, int width);

} // namespace data
