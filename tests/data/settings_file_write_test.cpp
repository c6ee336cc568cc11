/*
 * Checks how settings are written. WritePreferences rewrites the whole file with one line per Main
 * key in table order and keeps the other groups' records it finds. WritePreferenceGroup replaces
 * only one group's records, moving them to the end. Each line must end in CR LF, numbers must not
 * depend on the locale, text must not break the quoted syntax, and a failed write must leave the
 * old file. The helpers split written bytes back into lines and build a record with an unusual
 * value for every stored key, so read-back values can be compared key by key.
 */
#include "data/preferences_values.h"
#include "data/settings_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

using namespace data;
using testsupport::TempFolder;

namespace {

// Ends every line, the last one too, with CR LF.
QByteArray Lines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The file's lines; every line must end with CR LF.
QList<QByteArray> LinesOf(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    // Splitting after a final LF leaves one empty piece, which is dropped. An empty file becomes
    // no lines, since its single empty piece goes the same way.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << "a bare LF in " << line.constData();
        line.chop(1);
    }
    return lines;
}

// Gives the names of the Main group's keys in table order, the order a full rewrite gives its
// lines.
QList<QByteArray> MainKeyNames()
{
    QList<QByteArray> names;
    for (const PreferenceKey& key : PreferenceKeys())
        if (key.group == PreferenceGroup::Main)
            names << key.name;
    return names;
}

// Every stored field at a value other than its default, at the edge of what its key accepts.
Preferences Unusual()
{
    Preferences record;
    int index = 0;
    // The index counts every key, including those with no field, so neighbouring text keys get
    // different letters. A numeric key takes its minimum, or its maximum when its default already
    // equals the minimum.
    for (const PreferenceKey& key : PreferenceKeys()) {
        ++index;
        QString value;
        if (std::holds_alternative<QString Preferences::*>(key.field))
            value = QString(key.width, QChar(u'a' + index % 26));
        else if (std::holds_alternative<WeekFlags Preferences::*>(key.field))
            value = QStringLiteral("YNYNYNY");
        else if (key.rule == NumberRule::GridSpacing)
            value = QStringLiteral("7");
        else if (key.rule == NumberRule::Azimuth)
            value = QStringLiteral("359");
        else if (std::holds_alternative<float Preferences::*>(key.field))
            value = QStringLiteral("1.3");
        else
            value = QString::number(QString::fromLatin1(key.defaultValue).toDouble() == key.minimum
                                        ? key.maximum : key.minimum);
        // Keys without a field are skipped, and every other store is expected to succeed, or the
        // round trip would only compare defaults.
        if (!std::holds_alternative<std::monostate>(key.field)) {
            EXPECT_TRUE(StorePreferenceValue(record, key, value)) << key.name << " " << value.toStdString();
        }
    }
    return record;
}

void ExpectSameStoredValues(const Preferences& read, const Preferences& written, const char* what)
{
    // Only Main keys are compared, since only they are written from the record by a full rewrite.
    for (const PreferenceKey& key : PreferenceKeys()) {
        if (key.group == PreferenceGroup::Main) {
            EXPECT_EQ(PreferenceValueText(read, key), PreferenceValueText(written, key))
                << what << ": " << key.name;
        }
    }
}

TEST(SettingsFileWrite, TheDefaultsFileHoldsEveryMainKeyInOrder)
{
    TempFolder folder;
    ASSERT_TRUE(WritePreferences(folder.path(), Preferences()).ok);
    const QList<QByteArray> lines = LinesOf(folder.read(SettingsFileName));
    const QList<QByteArray> names = MainKeyNames();
    ASSERT_EQ(lines.size(), names.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith('"' + names[i] + "\",")) << lines[i].constData();

    // Text is quoted, and numbers are bare and as short as they can be, such as 1 and 0.9. Week
    // flags are written as Y and N, and a set flag as -1.
    for (const QByteArray& expected :
         {QByteArray(R"("VERSION","Noctigram 2.05")"), QByteArray(R"("INPUTBAR",1)"),
          QByteArray(R"("SITE","London")"), QByteArray(R"("MOVING","")"),
          QByteArray(R"("SKYZOOM",1)"), QByteArray(R"("STARNAMEMAGLIMIT",0.9)"),
          QByteArray(R"("MARKDAYMORN","NNNNNYY")"), QByteArray(R"("EXPORTFOLDER","C:\Temp")"),
          QByteArray(R"("PRIMEDIRECTION",0)"), QByteArray(R"("BACKCOLOUR",16775385)"),
          QByteArray(R"("SHOWALTAZGRID",-1)")})
        EXPECT_TRUE(lines.contains(expected)) << expected.constData();
    EXPECT_EQ(lines.front(), R"("VERSION","Noctigram 2.05")");
    EXPECT_EQ(lines.back(), R"("NIGHTVISION",0)");
    EXPECT_FALSE(QFile::exists(folder.file(SettingsStagingName)));
}

TEST(SettingsFileWrite, WhatIsWrittenReadsBackTheSame)
{
    for (const auto& [what, written] : {std::pair{"defaults", Preferences()},
                                        std::pair{"unusual values", Unusual()}}) {
        TempFolder folder;
        ASSERT_TRUE(WritePreferences(folder.path(), written).ok);
        Preferences read;
        LastImportList lastImports;
        ReadPreferences(folder.path(), read, lastImports);
        ExpectSameStoredValues(read, written, what);
        // CurrentSite is set from SITE on reading, as the other preferred selections are.
        EXPECT_EQ(read.CurrentSite, written.SITE) << what;
        // Written again, the file does not change.
        const QByteArray first = folder.read(SettingsFileName);
        ASSERT_TRUE(WritePreferences(folder.path(), read).ok);
        EXPECT_EQ(folder.read(SettingsFileName), first) << what;
    }
}

// A name typed past the checks, or taken from another file, must not break the file's syntax.
TEST(SettingsFileWrite, TextThatWouldBreakTheSyntaxIsCleaned)
{
    Preferences record;
    // The quotes and the CR LF are dropped from the text, while the comma stays because inside
    // quotes it is part of the text, so no extra line appears.
    record.SITE = QStringLiteral("The \"Big\" Dome,\r\nNorth");
    record.FIXED = QStringLiteral("M 42\"");
    TempFolder folder;
    ASSERT_TRUE(WritePreferences(folder.path(), record).ok);
    const QList<QByteArray> lines = LinesOf(folder.read(SettingsFileName));
    EXPECT_EQ(lines.size(), MainKeyNames().size());
    EXPECT_TRUE(lines.contains(R"("SITE","The Big Dome,North")"));
    const Preferences read = ParseSettingsBytes(folder.read(SettingsFileName));
    EXPECT_EQ(read.SITE, "The Big Dome,North");
    EXPECT_EQ(read.FIXED, "M 42");
    EXPECT_EQ(read.PREFERCOMET, record.PREFERCOMET);
}

TEST(SettingsFileWrite, TheLocaleDoesNotChangeTheFile)
{
    Preferences record;
    record.SKYZOOM = 1.5F;
    record.STARMAGLIMIT = 5.25F;
    record.STARNAMEMAGLIMIT = 2.5F;
    TempFolder inC;
    ASSERT_TRUE(WritePreferences(inC.path(), record).ok);

    // Both Qt's and the C library's current locales are saved so they are restored even if the
    // German write fails. The assertion waits until after the restore.
    const QLocale previous;
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where installed; Qt's default is changed regardless
    TempFolder inGerman;
    const bool written = WritePreferences(inGerman.path(), record).ok;
    // The C-locale file is parsed while the German locale is still set, so reading is also shown
    // not to depend on it.
    const Preferences read = ParseSettingsBytes(inC.read(SettingsFileName));
    std::setlocale(LC_ALL, previousC.c_str());
    QLocale::setDefault(previous);

    ASSERT_TRUE(written);
    EXPECT_EQ(inGerman.read(SettingsFileName), inC.read(SettingsFileName));
    EXPECT_TRUE(inC.read(SettingsFileName).contains(R"("STARMAGLIMIT",5.25)"));
    EXPECT_FLOAT_EQ(read.STARMAGLIMIT, 5.25F);
}

// A file as the program writes it, with records of every group among the main ones.
QList<QByteArray> MixedFile()
{
    return {
        R"("VERSION","Noctigram 2.05")",
        R"("LASTIMPORT","C:\Data\old.txt")",
        R"("SITE","Paris")",
        R"("PRINTMARGIN",12)",
        R"("HAZE",20)",
        R"("SKYZOOM",1.25)",
        R"("PRINTERORIENTATION",2)",
        R"("NOSUCHKEY","kept by group rewrites")",
        R"("LASTIMPORT","C:\Data\older.txt")",
        R"("MARKDAYMORN","YNNNNNN")",
    };
}

TEST(SettingsFileWrite, TheFullRewriteKeepsTheGroupRecords)
{
    TempFolder folder;
    folder.write(SettingsFileName, Lines(MixedFile()));
    Preferences record;
    record.HAZE = 30;           // edited in the preferences dialog: reaches the file only
    record.PRINTMARGIN = 40;    // through the group rewrites
    record.SITE = "Rome";
    ASSERT_TRUE(WritePreferences(folder.path(), record).ok);

    // The old file's Main records and the unknown key are dropped. The five group records follow
    // the Main lines in their old order with their old values, so HAZE 30 and PRINTMARGIN 40 are
    // not written.
    const QList<QByteArray> lines = LinesOf(folder.read(SettingsFileName));
    const qsizetype mainCount = MainKeyNames().size();
    ASSERT_EQ(lines.size(), mainCount + 5);
    EXPECT_TRUE(lines.contains(R"("SITE","Rome")"));
    EXPECT_EQ(lines.mid(mainCount), (QList<QByteArray>{
                                         R"("LASTIMPORT","C:\Data\old.txt")",
                                         R"("PRINTMARGIN",12)",
                                         R"("HAZE",20)",
                                         R"("PRINTERORIENTATION",2)",
                                         R"("LASTIMPORT","C:\Data\older.txt")",
                                     }));
}

// A group rewrite moves its group's records to the end and copies every other record byte for byte.
TEST(SettingsFileWrite, AGroupRewriteReplacesOnlyItsGroup)
{
    Preferences record;
    record.HAZE = 7;
    record.CurrentHaze = 33;
    record.PRINTERORIENTATION = 1;
    record.CENTREPRINT = 0;
    record.PRINTGREY = -1;
    record.PRINTPIXFACTOR = 4;
    record.PRINTMARGIN = 15;
    record.PRINTHEADER = 16;
    record.PRINTLEFT = 3;
    record.PRINTTOP = 2;
    LastImportList lastImports;
    lastImports[0] = " C:\\new.txt ";
    lastImports[2] = "C:\\newer.txt";

    // Haze writes CurrentHaze, 33, not HAZE, 7. Printer writes all eight printer keys in a fixed
    // order, though the file had only two. LastImport writes the non-empty slots trimmed, in slot
    // order, and skips the empty one between them.
    const struct {
        PreferenceGroup group;
        QList<QByteArray> removed;
        QList<QByteArray> appended;
    } cases[] = {
        {PreferenceGroup::Main, {}, {}}, // no group of its own: the file stays as it is
        {PreferenceGroup::Haze, {R"("HAZE",20)"}, {R"("HAZE",33)"}},
        {PreferenceGroup::Printer,
         {R"("PRINTMARGIN",12)", R"("PRINTERORIENTATION",2)"},
         {R"("PRINTERORIENTATION",1)", R"("CENTREPRINT",0)", R"("PRINTGREY",-1)",
          R"("PRINTPIXFACTOR",4)", R"("PRINTMARGIN",15)", R"("PRINTHEADER",16)",
          R"("PRINTLEFT",3)", R"("PRINTTOP",2)"}},
        {PreferenceGroup::LastImport,
         {R"("LASTIMPORT","C:\Data\old.txt")", R"("LASTIMPORT","C:\Data\older.txt")"},
         {R"("LASTIMPORT","C:\new.txt")", R"("LASTIMPORT","C:\newer.txt")"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write(SettingsFileName, Lines(MixedFile()));
        ASSERT_TRUE(WritePreferenceGroup(folder.path(), c.group, record, lastImports).ok);
        QList<QByteArray> expected = MixedFile();
        for (const QByteArray& line : c.removed)
            expected.removeOne(line);
        expected += c.appended;
        EXPECT_EQ(folder.read(SettingsFileName), Lines(expected)) << static_cast<int>(c.group);
    }
}

TEST(SettingsFileWrite, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const QByteArray old = Lines(MixedFile());
    // Both the full and the group rewrite are tried against the same blocked staging path.
    for (bool whole : {true, false}) {
        TempFolder folder;
        folder.write(SettingsFileName, old);
        // A folder in the staging file's place cannot be written, much as a full disk cannot.
        ASSERT_TRUE(QDir(folder.path()).mkdir(SettingsStagingName));
        const WriteResult result =
            whole ? WritePreferences(folder.path(), Preferences())
                  : WritePreferenceGroup(folder.path(), PreferenceGroup::Haze, Preferences(), {});
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(folder.read(SettingsFileName), old);
    }
}

// An earlier version renamed the file to NOCTIG.BAK while it wrote the new one; what such an
// interrupted rewrite left behind is kept by the next rewrite, which then removes NOCTIG.BAK.
TEST(SettingsFileWrite, ARewriteTakesOverALeftOverBackup)
{
    TempFolder folder;
    folder.write(SettingsBackupName, Lines({R"("SITE","Paris")", R"("LASTIMPORT","a.txt")"}));
    folder.write(SettingsStagingName, "\"SITE\",\"half writ");
    // With no NOCTIG.DAT, the group rewrite takes the other records from NOCTIG.BAK and ignores
    // the half-written staging file. The default haze gives the appended HAZE 5.
    ASSERT_TRUE(WritePreferenceGroup(folder.path(), PreferenceGroup::Haze, Preferences(), {}).ok);
    EXPECT_EQ(folder.read(SettingsFileName),
              Lines({R"("SITE","Paris")", R"("LASTIMPORT","a.txt")", R"("HAZE",5)"}));
    EXPECT_FALSE(QFile::exists(folder.file(SettingsBackupName)));
    EXPECT_FALSE(QFile::exists(folder.file(SettingsStagingName)));
}

} // namespace
