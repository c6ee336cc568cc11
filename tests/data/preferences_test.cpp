/*
 * Tests the preferences record, its key table and the settings-file text helpers. Every key's
 * default text must be accepted by its own setter, and key names must be unique and matched
 * case-sensitively. A default-constructed record must show the built-in settings. A full reset, or
 * one colour set's reset, must restore the right fields. Further tests cover the recent-imports
 * list, the text that the settings file can hold, and number parsing and formatting.
 */
#include "data/preferences.h"
#include "data/preferences_keys.h"
#include "data/preferences_last_imports.h"
#include "data/preferences_values.h"
#include "data/settings_file_syntax.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace data;

namespace {

// Reads a field as settings-file text through the key table. An unknown key yields a marker that
// never matches an expected value, so a misspelt key fails the comparison instead of dereferencing
// null.
QString ValueOf(const Preferences& record, const char* key)
{
    const PreferenceKey* row = FindPreferenceKey(QString::fromLatin1(key));
    return row ? PreferenceValueText(record, *row) : QStringLiteral("<no such key>");
}

TEST(PreferenceKeys, EveryDefaultIsAcceptedByItsOwnKeyAndNamesAreUnique)
{
    QSet<QString> names;
    for (const PreferenceKey& key : PreferenceKeys()) {
        const QString name = QString::fromLatin1(key.name);
        EXPECT_FALSE(names.contains(name)) << "twice: " << key.name;
        names.insert(name);
        // Keys whose field is monostate are bound to no field of the record, so there is nothing
        // to store.
        if (std::holds_alternative<std::monostate>(key.field))
            continue;
        // A fresh record per key, so one store cannot affect the next key's check.
        Preferences record;
        EXPECT_TRUE(StorePreferenceValue(record, key, QString::fromLatin1(key.defaultValue)))
            << key.name << " refuses its default " << key.defaultValue;
    }
    // "DAYPIXELS" exists, so the lowercase spelling must not be found.
    EXPECT_EQ(FindPreferenceKey(u"daypixels"), nullptr) << "keys are matched case-sensitively";
}

TEST(Preferences, DefaultsAreTheBuiltInSettings)
{
    const Preferences defaults;
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"INPUTBAR", "1"},          {"DATETYPE", "Calendar"},      {"STARTDAYS", "100"},
        {"FIXED", "Orion nebula"},  {"MOVING", ""},                {"PREFEROBJECT", "All Planets"},
        {"SITE", "London"},         {"ALTITUDEMASK", "Ten degrees"}, {"DAYPIXELS", "6"},
        {"PRIMEDIRECTION", "0"},    {"SKYZOOM", "1"},              {"STARMAGLIMIT", "4"},
        {"STARNAMEMAGLIMIT", "0.9"}, {"DAYGRIDSPACE", "10"},       {"MARKDAYMORN", "NNNNNYY"},
        {"MARKDAYEVEN", "NNNNYYY"}, {"EXPORTFOLDER", "C:\\Temp"},  {"PRINTNEPTUNECOLOUR", "8421440"},
        {"BACKCOLOUR", "16775385"}, {"CONSTELLATIONCOLOUR", "6209983"}, {"HAZE", "5"},
        {"PRINTPIXFACTOR", "3"},    {"CENTREPRINT", "-1"},         {"PRINTLEFT", "5"},
        {"METEORSTREAM", ""},       {"VERSION", "Noctigram 2.05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueOf(defaults, c.key), QString::fromLatin1(c.expected)) << c.key;

    // The selection starts blank, on the haze pseudo-mask; every body is displayed.
    EXPECT_TRUE(defaults.CurrentType.isEmpty());
    EXPECT_TRUE(defaults.CurrentSite.isEmpty());
    EXPECT_EQ(defaults.CurrentMask, "Haze");
    EXPECT_EQ(defaults.CurrentHaze, 5);
    for (std::int16_t flag : {defaults.DisplayMoon, defaults.DisplayMercury, defaults.DisplayNeptune})
        EXPECT_EQ(flag, FlagOn);
}

TEST(Preferences, ResetPreferencesUndoesEveryChange)
{
    Preferences record;
    record.DAYPIXELS = 2;
    record.SITE = "Paris";
    record.CurrentSite = "Paris";
    record.DisplayMars = FlagOff;
    record.MARKDAYMORN = {};
    record.SKYZOOM = 2.0F;
    ResetPreferences(record);
    // Equality with a fresh record covers every kind of field changed above: integer, text,
    // display flag, cleared mark string and float.
    EXPECT_EQ(record, Preferences());
}

// Each standard-colour button restores its own colours and touches nothing else.
TEST(Preferences, ColourResetsRestoreOnlyTheirOwnSet)
{
    const struct {
        void (*reset)(Preferences&);
        ColourSet set;
        // The number of int32 keys in each colour set, which the loop below must count.
        int count;
    } cases[] = {
        {ResetTimetableColours, ColourSet::Timetable, 11},
        {ResetWorldColours, ColourSet::World, 10},
        {ResetSkyColours, ColourSet::Sky, 11},
    };
    for (const auto& c : cases) {
        // Every int32 key is stored as "1". After the reset, keys in the chosen set must show
        // their default text, and every other int32 key must still read "1".
        Preferences painted;
        for (const PreferenceKey& key : PreferenceKeys())
            if (std::holds_alternative<std::int32_t Preferences::*>(key.field))
                StorePreferenceValue(painted, key, u"1");
        Preferences record = painted;
        c.reset(record);
        int restored = 0;
        for (const PreferenceKey& key : PreferenceKeys()) {
            if (!std::holds_alternative<std::int32_t Preferences::*>(key.field))
                continue;
            const QString expected = key.colourSet == c.set ? QString::fromLatin1(key.defaultValue)
                                                            : QStringLiteral("1");
            EXPECT_EQ(PreferenceValueText(record, key), expected) << key.name;
            // The bool adds 1 for each key in the chosen set.
            restored += key.colourSet == c.set;
        }
        EXPECT_EQ(restored, c.count);
    }
}

TEST(LastImports, RememberImportFilePutsANewNameFirst)
{
    LastImportList list;
    RememberImportFile(list, "  a.txt ");
    RememberImportFile(list, "b.txt");
    // Names are trimmed before comparing, so "b.txt " equals the first entry.
    RememberImportFile(list, "b.txt ");  // same as the first entry: no change
    RememberImportFile(list, "   ");     // blank: no change
    // A new first name is inserted even when an older copy exists further down; the older copy is
    // not removed.
    RememberImportFile(list, "a.txt");   // an older copy further down stays
    EXPECT_EQ(list[0], "a.txt");
    EXPECT_EQ(list[1], "b.txt");
    EXPECT_EQ(list[2], "a.txt");
    EXPECT_TRUE(list[3].isEmpty());

    for (int i = 0; i < 12; ++i)
        RememberImportFile(list, QStringLiteral("f%1").arg(i));
    EXPECT_EQ(list.front(), "f11");
    // Twelve more names push everything down. f11 through f2 fill the list, so it holds ten names,
    // and f0, f1 and all earlier names drop off.
    EXPECT_EQ(list.back(), "f2") << "the oldest names drop off the end";
}

TEST(SettingsText, CheckRefusesWhatTheFileCannotHold)
{
    EXPECT_TRUE(CheckSettingsText("Mount Wilson, CA").isEmpty());
    // Accented letters, the en dash and the euro sign are accepted. Quotes, tabs, line breaks and
    // CJK characters are refused below.
    EXPECT_TRUE(CheckSettingsText(QString::fromUtf8("Zürich – Üetliberg €")).isEmpty());
    for (const QString& refused : {QStringLiteral("The \"Big\" one"), QStringLiteral("Tab\there"),
                                   QStringLiteral("two\r\nlines"), QString::fromUtf8("東京")})
        EXPECT_FALSE(CheckSettingsText(refused).isEmpty()) << refused.toStdString();
    // Cleaning removes the quotes, tab and newline without putting spaces in their place, then
    // trims the ends.
    EXPECT_EQ(CleanSettingsText(u" The \"Big\"\tone\n "), "The Bigone");
}

TEST(SettingsNumbers, OnlyFiniteDecimalNumbersAreNumbers)
{
    const struct {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"12", true, 12},      {" -1 ", true, -1},  {"+5", true, 5},   {"0.9", true, 0.9},
        {".5", true, 0.5},     {"1e3", true, 1000}, {"", false, 0},    {"1,5", false, 0},
        {"nan", false, 0},     {"inf", false, 0},   {"-inf", false, 0}, {"1e999", false, 0},
        {"0x10", false, 0},    {"12abc", false, 0}, {"+-3", false, 0}, {"red", false, 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> number = ParseSettingsNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(number.has_value(), c.numeric) << '"' << c.text << '"';
        // The value is compared only when parsing succeeded, so a wrong refusal is reported once
        // rather than twice.
        if (number && c.numeric) {
            EXPECT_DOUBLE_EQ(*number, c.value) << c.text;
        }
    }
}

TEST(SettingsNumbers, SinglesAreWrittenInShortestPlainDecimals)
{
    EXPECT_EQ(FormatSettingsSingle(1.0F), "1");
    // Shortest digits that identify the float: 0.9F prints as "0.9", not its longer exact binary
    // value.
    EXPECT_EQ(FormatSettingsSingle(0.9F), "0.9");
    EXPECT_EQ(FormatSettingsSingle(6.5F), "6.5");
    EXPECT_EQ(FormatSettingsSingle(1.25F), "1.25");
    // Plain decimals only: 1e-7 is written out in full, never with an exponent.
    EXPECT_EQ(FormatSettingsSingle(1e-7F), "0.0000001");
}

} // namespace
