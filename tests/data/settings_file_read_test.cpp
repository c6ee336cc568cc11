/*
 * Checks how settings are read. On each line, comma-separated quoted or bare fields pair into key
 * and value, each value is checked against its key's rule, and a refused value or damaged line
 * costs only itself. ApplySettingsBytes fills a Preferences record and the recent-import list, and
 * ParseSettingsBytes gives a record from bytes alone. ReadPreferences picks between NOCTIG.DAT and
 * NOCTIG.BAK, and LoadPreferenceSet builds the default, saved and working records at start.
 */
#include "data/preferences_set.h"
#include "data/preferences_values.h"
#include "data/settings_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace data;
using testsupport::TempFolder;

namespace {

// Puts lineEnd after every line, the last one too, and stores the text as Latin-1 bytes.
QByteArray Lines(const QStringList& lines, const char* lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + lineEnd;
    return bytes;
}

// Gives a field's value as text, such as "1.5" or "NNNNNYN", so that one table can compare
// numbers, text and week flags alike.
QString ValueOf(const Preferences& record, const char* key)
{
    return PreferenceValueText(record, *FindPreferenceKey(QString::fromLatin1(key)));
}

TEST(SettingsFileRead, AHandWrittenFileReadsAsWritten)
{
    const QByteArray file = Lines({
        R"("VERSION","Noctigram 1.0")",
        R"("INPUTBAR",3)",
        R"("DATETYPE","Julian")",
        R"("SITE","Mount Wilson, CA")",
        R"("PREFEROBJECT","Fixed")",
        R"("ALTITUDEMASK","Roof")",
        R"("METEORSTREAM","Perseids")",
        R"("DAYPIXELS",8)",
        R"("SKYZOOM",1.75)",
        R"("STARNAMEMAGLIMIT",2.25)",
        R"("BACKCOLOUR",16777215)",
        R"("MARKDAYEVEN","YNNNNNY")",
        R"("HAZE",12)",
        R"("PRINTMARGIN",25)",
        R"("LASTIMPORT","C:\Data\comets.txt")",
        R"("LASTIMPORT","C:\Data\asteroids.txt")",
    });
    Preferences record;
    LastImportList lastImports;
    // Each LASTIMPORT record fills the next slot of lastImports in file order.
    ApplySettingsBytes(file, record, lastImports);

    EXPECT_EQ(record.INPUTBAR, 3);
    EXPECT_EQ(record.DATETYPE, "Julian");
    EXPECT_EQ(record.SITE, "Mount Wilson, CA") << "a comma inside quotes belongs to the text";
    EXPECT_EQ(record.DAYPIXELS, 8);
    EXPECT_FLOAT_EQ(record.SKYZOOM, 1.75F);
    EXPECT_FLOAT_EQ(record.STARNAMEMAGLIMIT, 2.25F);
    EXPECT_EQ(record.BACKCOLOUR, 16777215);
    // Y becomes -1 and N becomes 0, one flag per day in the string's order.
    EXPECT_EQ(record.MARKDAYEVEN, (WeekFlags{-1, 0, 0, 0, 0, 0, -1}));
    EXPECT_EQ(record.HAZE, 12);
    EXPECT_EQ(record.PRINTMARGIN, 25);
    // A preferred selection is also the one shown first.
    EXPECT_EQ(record.CurrentSite, "Mount Wilson, CA");
    EXPECT_EQ(record.CurrentType, "Fixed");
    EXPECT_EQ(record.CurrentMask, "Roof");
    EXPECT_EQ(record.CurrentMeteor, "Perseids");
    EXPECT_EQ(record.CurrentHaze, 12);
    EXPECT_EQ(lastImports[0], "C:\\Data\\comets.txt");
    EXPECT_EQ(lastImports[1], "C:\\Data\\asteroids.txt");
    EXPECT_TRUE(lastImports[2].isEmpty());
    // Keys the file does not hold keep their defaults.
    EXPECT_EQ(record.FIXED, "Orion nebula");
    EXPECT_EQ(record.CurrentFixed, "");
}

// One record per row: what a single record of the file leaves in its field. Values a key does not
// accept leave the default, so a damaged file cannot bring a zero day width or an infinite zoom.
TEST(SettingsFileRead, EachValueIsCheckedAgainstItsKey)
{
    // DAYPIXELS defaults to 6 and accepts values up to 10, with halves rounding to even, so 4.5
    // gives 4. PRIMEDIRECTION wraps, -90 giving 270 and 725 giving 5, while 1e135 either way
    // leaves 0. STARMAGLIMIT 7 and STARNAMEMAGLIMIT -1 are clamped to 6.5 and 0 rather than
    // refused. SITE is trimmed and cut to 18 characters. A short MARKDAYMORN string is padded with
    // N to seven days.
    const struct {
        const char* record;
        const char* key;
        const char* expected;
    } cases[] = {
        {R"("DAYPIXELS",10)", "DAYPIXELS", "10"},
        {R"("DAYPIXELS",0)", "DAYPIXELS", "6"},
        {R"("DAYPIXELS",40000)", "DAYPIXELS", "6"},
        {R"("DAYPIXELS",-3)", "DAYPIXELS", "6"},
        {R"("DAYPIXELS",4.5)", "DAYPIXELS", "4"}, // halves round to even
        {R"("DAYPIXELS",5.5)", "DAYPIXELS", "6"},
        {R"("DAYPIXELS","8")", "DAYPIXELS", "8"}, // a number in quotes is still a number
        {R"("DAYPIXELS",eight)", "DAYPIXELS", "6"},
        {R"("DAYPIXELS",)", "DAYPIXELS", "6"},
        {R"("SKYZOOM",1.5)", "SKYZOOM", "1.5"},
        {R"("SKYZOOM",nan)", "SKYZOOM", "1"},
        {R"("SKYZOOM",inf)", "SKYZOOM", "1"},
        {R"("SKYZOOM",-inf)", "SKYZOOM", "1"},
        {R"("SKYZOOM",1e39)", "SKYZOOM", "1"},
        {R"("SKYZOOM",2.5)", "SKYZOOM", "1"},
        {R"("STARMAGLIMIT","5,5")", "STARMAGLIMIT", "4"}, // a comma is no decimal separator
        {R"("PRIMEDIRECTION",-90)", "PRIMEDIRECTION", "270"},
        {R"("PRIMEDIRECTION",725)", "PRIMEDIRECTION", "5"},
        {R"("PRIMEDIRECTION",359.6)", "PRIMEDIRECTION", "360"},
        {R"("PRIMEDIRECTION",-1e135)", "PRIMEDIRECTION", "0"},
        {R"("PRIMEDIRECTION",1e135)", "PRIMEDIRECTION", "0"},
        {R"("STARMAGLIMIT",7)", "STARMAGLIMIT", "6.5"},
        {R"("STARMAGLIMIT",nan)", "STARMAGLIMIT", "4"},
        {R"("STARNAMEMAGLIMIT",-1)", "STARNAMEMAGLIMIT", "0"},
        {R"("DAYGRIDSPACE",7)", "DAYGRIDSPACE", "7"},
        {R"("DAYGRIDSPACE",8)", "DAYGRIDSPACE", "10"},
        {R"("LUNARORIENTATION",-1)", "LUNARORIENTATION", "-1"},
        {R"("LUNARORIENTATION",2)", "LUNARORIENTATION", "0"},
        {R"("LIGHTSIDE","red")", "LIGHTSIDE", "12451839"},
        {R"("DAYCOLOUR",-5)", "DAYCOLOUR", "16777088"},
        {R"("DAYCOLOUR",16777216)", "DAYCOLOUR", "16777088"},
        {R"("SOLIDGRID",0)", "SOLIDGRID", "0"},
        {R"("SOLIDGRID",40000)", "SOLIDGRID", "-1"},
        {R"("HOURGRIDSTYLE",5)", "HOURGRIDSTYLE", "0"},
        {R"("STARTOFFSET",-5000)", "STARTOFFSET", "-5000"},
        {R"("STARTOFFSET",5001)", "STARTOFFSET", "0"},
        {R"("STARTDAYS",20)", "STARTDAYS", "100"},
        {R"("HAZE",61)", "HAZE", "5"},
        {R"("MERCURYSYMBOL",22)", "MERCURYSYMBOL", "4"},
        {R"("SITE","Mauna Kea Observatories")", "SITE", "Mauna Kea Observat"}, // cut to 18
        {R"("SITE",  "  Paris  "  )", "SITE", "Paris"},
        {R"("SITE",Lon"don)", "SITE", "London"},    // a quote inside an unquoted value is dropped
        {"\"SITE\",\"Lon\tdon\"", "SITE", "London"}, // so is a control character
        {R"("SITE","")", "SITE", ""},
        {R"("MARKDAYMORN","NNNNNYy")", "MARKDAYMORN", "NNNNNYN"}, // only an upper-case Y marks
        {R"("MARKDAYMORN","Y")", "MARKDAYMORN", "YNNNNNN"},
        {R"("daypixels",2)", "DAYPIXELS", "6"}, // keys are case-sensitive
        {R"(  "DAYPIXELS"  , 2 )", "DAYPIXELS", "2"},
        {R"("VERSION","Noctigram 9")", "VERSION", "Noctigram 2.05"},
    };
    // Each record is parsed on its own into fresh defaults, so a refused value shows as its key's
    // default.
    for (const auto& c : cases) {
        const Preferences record = ParseSettingsBytes(Lines({QString::fromLatin1(c.record)}));
        EXPECT_EQ(ValueOf(record, c.key), QString::fromLatin1(c.expected)) << c.record;
    }
}

TEST(SettingsFileRead, ARefusedValueDoesNotEndTheReading)
{
    // Reading goes on past three refused values here, and DAYPIXELS is refused at 0 before it is
    // accepted at 2.
    const Preferences record = ParseSettingsBytes(Lines({
        R"("SITE","Paris")",
        R"("LIGHTSIDE","red")",
        R"("LUNARORIENTATION",north)",
        R"("DAYPIXELS",0)",
        R"("PLANET","Mars")",
        R"("DAYPIXELS",2)",
    }));
    EXPECT_EQ(record.SITE, "Paris");
    EXPECT_EQ(record.PLANET, "Mars");
    EXPECT_EQ(record.DAYPIXELS, 2) << "a key that occurs twice takes its last accepted value";
}

// A damaged line spoils only itself: the following lines still pair each key with its value.
TEST(SettingsFileRead, DamagedLinesSpoilOnlyThemselves)
{
    // Fields within a line pair up two by two, and a line end starts the pairing afresh. So a key
    // left without a partner does not take the next line's key as its value, and an unclosed quote
    // ends with its line.
    const struct {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"a key without a value", {R"("DAYPIXELS")", R"("SITE","Paris")", R"("PLANET","Mars")"}},
        {"three fields", {R"("DAYPIXELS",2,"SITE")", R"("SITE","Paris")", R"("PLANET","Mars")"}},
        {"an unterminated quote", {R"("SITE","Paris)", R"("PLANET","Mars")"}},
        {"an unterminated key", {R"("DAYPIXELS,2)", R"("SITE","Paris")", R"("PLANET","Mars")"}},
        {"a blank line", {R"("SITE","Paris")", "", "   ", R"("PLANET","Mars")"}},
    };
    for (const auto& c : cases) {
        const Preferences record = ParseSettingsBytes(Lines(c.lines));
        EXPECT_EQ(record.SITE, "Paris") << c.what;
        EXPECT_EQ(record.PLANET, "Mars") << c.what;
    }
}

TEST(SettingsFileRead, LineEndsAndEncodings)
{
    // The single byte 0xFC is read as ü when no byte-order mark is present, while the marked UTF-8
    // case spells ü in two bytes.
    const QByteArray records = R"("SITE","Z)" "\xfc" R"(rich")";
    const QByteArray next = R"("DAYPIXELS",2)";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", records + "\r\n" + next + "\r\n"},
        {"LF only", records + "\n" + next + "\n"},
        {"CR only", records + "\r" + next + "\r"},
        {"no final line end", records + "\r\n" + next},
        {"two records on a line", records + "," + next + "\r\n"},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF" R"("SITE","Z)" "\xc3\xbc" R"(rich")" "\r\n" + next + "\r\n"},
    };
    for (const auto& c : cases) {
        const Preferences record = ParseSettingsBytes(c.bytes);
        EXPECT_EQ(record.SITE, QString::fromUtf8("Zürich")) << c.what;
        EXPECT_EQ(record.DAYPIXELS, 2) << c.what;
    }
}

TEST(SettingsFileRead, OnlyTheFirstTenRecentImportsAreKept)
{
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral(R"("LASTIMPORT","file%1.txt")").arg(i);
    // The list is filled beforehand so the check shows the file's records replacing every slot,
    // with records 11 and 12 left out.
    LastImportList lastImports;
    lastImports.fill("old.txt");
    Preferences record;
    ApplySettingsBytes(Lines(lines), record, lastImports);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lastImports[i], QStringLiteral("file%1.txt").arg(i + 1));
}

// Whatever the bytes, the values that come out are within their ranges.
TEST(SettingsFileRead, RandomBytesNeverGiveAnInvalidSetting)
{
    // A fixed seed makes every run draw the same 500 inputs, so a failure can be reproduced.
    std::mt19937 random(20240611);
    // The alphabet is rich in the letters of DAYPIXELS and SKYZOOM, quotes, commas, digits and
    // line ends, so many random lines look almost valid. One byte in four is drawn from all 256
    // values instead.
    const QByteArray alphabet = "\"DAYPIXELSKYZOM,0123456789.-e\r\n \xff";
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i)
            bytes += random() % 4 == 0 ? static_cast<char>(random() % 256)
                                       : alphabet[static_cast<int>(random() % alphabet.size())];
        // The final DAYPIXELS record may share its line with garbage, and its value runs from -10
        // to 39, so it exercises the checks rather than guaranteeing a value.
        bytes += "\"DAYPIXELS\"," + QByteArray::number(static_cast<int>(random() % 50) - 10);
        const Preferences record = ParseSettingsBytes(bytes);
        EXPECT_GE(record.DAYPIXELS, 1);
        EXPECT_LE(record.DAYPIXELS, 10);
        EXPECT_GE(record.SKYZOOM, 1.0F);
        EXPECT_LE(record.SKYZOOM, 2.0F);
        EXPECT_FALSE(record.SITE.contains('"'));
    }
}

// Which file the reader takes: NOCTIG.DAT, or what an interrupted rewrite left in NOCTIG.BAK.
TEST(SettingsFileRead, FallsBackOnABackupWhenTheFileIsMissingOrCutShort)
{
    const QByteArray backup = Lines({R"("SITE","Backup")"});
    const QByteArray current = Lines({R"("SITE","Current")"});
    // A missing or empty NOCTIG.DAT falls back to a non-empty backup, and otherwise to the
    // defaults, whose SITE is London. A complete file wins over the backup, and a file without its
    // final line end is still read when no usable backup exists.
    const struct {
        const char* what;
        std::optional<QByteArray> dat;
        std::optional<QByteArray> bak;
        const char* expected;
    } cases[] = {
        {"no files", std::nullopt, std::nullopt, "London"},
        {"an empty file", QByteArray(), std::nullopt, "London"},
        {"only NOCTIG.BAK", std::nullopt, backup, "Backup"},
        {"an empty NOCTIG.DAT beside NOCTIG.BAK", QByteArray(), backup, "Backup"},
        {"a NOCTIG.DAT cut short beside NOCTIG.BAK", QByteArray(R"("SITE","Cur)"), backup, "Backup"},
        {"a complete NOCTIG.DAT beside NOCTIG.BAK", current, backup, "Current"},
        {"a NOCTIG.DAT without final line end, no backup", QByteArray(R"("SITE","Current")"),
         std::nullopt, "Current"},
        {"an empty NOCTIG.BAK", QByteArray(R"("SITE","Current")"), QByteArray(), "Current"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // Each case writes only the files it names, so a nullopt leaves that file absent.
        if (c.dat)
            folder.write(SettingsFileName, *c.dat);
        if (c.bak)
            folder.write(SettingsBackupName, *c.bak);
        Preferences record;
        LastImportList lastImports;
        ReadPreferences(folder.path(), record, lastImports);
        EXPECT_EQ(record.SITE, QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST(PreferenceSetLoad, AFirstStartShowsTheMoonWithTheDefaults)
{
    TempFolder folder;
    // With no settings file, the working record shows the Moon first although the preferred object
    // stays All Planets.
    const PreferenceSet set = LoadPreferenceSet(folder.path());
    EXPECT_EQ(set.DefaultPreferences, Preferences());
    EXPECT_EQ(set.SavedPreferences, Preferences());
    EXPECT_EQ(set.WorkingPreferences.PREFEROBJECT, "All Planets");
    EXPECT_EQ(set.WorkingPreferences.CurrentType, "Moon");
    for (const QString& entry : set.LastImports)
        EXPECT_TRUE(entry.isEmpty());
}

TEST(PreferenceSetLoad, TheFileIsReadIntoSavedAndWorking)
{
    TempFolder folder;
    // The preferred object read from the file, here Sun, becomes the one shown first. The file's
    // recent imports are the same whether read with the set or alone through ReadLastImports.
    folder.write(SettingsFileName, Lines({R"("PREFEROBJECT","Sun")", R"("DAYPIXELS",2)",
                                          R"("LASTIMPORT","a.txt")"}));
    const PreferenceSet set = LoadPreferenceSet(folder.path());
    EXPECT_EQ(set.DefaultPreferences, Preferences());
    EXPECT_EQ(set.SavedPreferences.DAYPIXELS, 2);
    EXPECT_EQ(set.WorkingPreferences, set.SavedPreferences);
    EXPECT_EQ(set.WorkingPreferences.CurrentType, "Sun");
    EXPECT_EQ(set.LastImports[0], "a.txt");
    EXPECT_EQ(ReadLastImports(folder.path())[0], "a.txt");
}

} // namespace
