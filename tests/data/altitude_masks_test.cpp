/*
 * Checks the altitude mask data layer: the 144-byte record layout and its round trip, the rules a
 * mask's levels must keep to be usable, the Haze pseudo-mask built from the settings, lookup with
 * a fall back to Haze, the mask list with Haze as record zero, the level check messages, and where
 * a save is written. The helper Mask builds expected masks. Tests encode them into ALTMASK.DAT
 * inside a fresh TempFolder, so the file-level functions read them back and no test sees another's
 * files.
 */
#include "data/altitude_mask_checks.h"
#include "data/altitude_masks_file.h"
#include "data/settings_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// A mask with the given levels (the rest unset), each set level shown in its own colour.
data::AltitudeMask Mask(const QString& name, std::initializer_list<std::int16_t> levels)
{
    // Starts from the cleared mask, so every slot not given below keeps ClearedMask's unset
    // values; the layout test expects -1 levels, the grey colour and flag 2 there.
    data::AltitudeMask mask = data::ClearedMask(name);
    int i = 0;
    for (const std::int16_t level : levels) {
        // Levels fill slots from 0 in the order given, so {10, -1, 20} sets slots 0 and 2 and
        // leaves slot 1 unset.
        mask.levels[i] = level;
        if (data::IsSetLevel(level)) {
            // The colours grow with the slot so that a slot mix-up shows in a comparison: slot 0
            // gets 0x101010 and 0x0F0F0F, slot 2 gets 0x303030 and 0x2D2D2D.
            mask.screenColours[i] = 0x101010 * (i + 1);
            mask.printColours[i] = 0x0F0F0F * (i + 1);
            mask.active[i] = data::LevelShown;
        }
        ++i;
    }
    // Every mask built here has fullWidth 1, the value the layout test expects in the full-width
    // field.
    mask.fullWidth = 1;
    return mask;
}

// Joins values as consecutive little-endian fields of sizeof(T) bytes, so an expected record is
// spelled out field by field without the encoder; qint16 {10, -1} gives bytes 0a 00 ff ff.
template <typename T>
QByteArray LittleEndian(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (const T value : values) {
        char field[sizeof(T)];
        // qToLittleEndian writes the bytes in little-endian order whatever the host's order, so
        // the expected record is the same on any machine.
        qToLittleEndian(value, field);
        bytes.append(field, sizeof(T));
    }
    return bytes;
}

TEST(AltitudeMaskRecord, LayoutOfLevelsColoursFlagsAndPrintColours)
{
    // The record is a 20-character space-padded name, ten 16-bit levels, ten 32-bit screen
    // colours, ten 16-bit flags, the 16-bit full-width and spare fields, then ten 32-bit print
    // colours: 20 + 20 + 40 + 20 + 4 + 40 = 144 bytes.
    const qint32 grey = data::UnsetLevelColour;
    const QByteArray expected = QByteArray("Ten degrees         ")
        + LittleEndian<qint16>({10, -1, -1, -1, -1, -1, -1, -1, -1, -1})
        + LittleEndian<qint32>({0x101010, grey, grey, grey, grey, grey, grey, grey, grey, grey})
        + LittleEndian<qint16>({1, 2, 2, 2, 2, 2, 2, 2, 2, 2})
        + LittleEndian<qint16>({1, 0}) // full width, spare
        + LittleEndian<qint32>({0x0F0F0F, grey, grey, grey, grey, grey, grey, grey, grey, grey});
    // Checks the expected record's own size first, so a slip in it fails here and not as a long
    // hex diff.
    ASSERT_EQ(expected.size(), 144);
    // Comparing spaced hex strings makes a failure print both records byte by byte.
    EXPECT_EQ(data::EncodeAltitudeMask(Mask("Ten degrees", {10})).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(data::DecodeAltitudeMask(expected), Mask("Ten degrees", {10}));
    // Pins the unset colour's bit pattern, so the grey fields above cannot drift with the
    // constant.
    EXPECT_EQ(static_cast<quint32>(grey), 0x8000000Bu);

    // The spare field is carried along.
    QByteArray spare = expected;
    // The spare field starts at offset 102: name 20, levels 20, screen colours 40 and flags 20
    // bring the full-width field to 100. Bytes 34 12 read little-endian as 0x1234.
    spare[102] = '\x34';
    spare[103] = '\x12';
    EXPECT_EQ(data::DecodeAltitudeMask(spare).spare, 0x1234);
    // Re-encoding the decoded record must give the changed bytes back, so the spare value survives
    // a decode and encode.
    EXPECT_EQ(data::EncodeAltitudeMask(data::DecodeAltitudeMask(spare)), spare);
}

// A mask is read as the mask editor would save it: an all-unset mask, which the editor refuses with
// "No levels set", would draw as a mask without levels.
TEST(AltitudeMaskRecord, SetLevelsMustRiseStayBelowTheZenithAndExist)
{
    // usable states both whether AltitudeMaskUsable accepts the mask and whether FindAltitudeMask
    // finds it in a file, and each case expects the two to agree. Falling or repeated levels,
    // levels above 90 and masks with no set level are refused.
    const struct {
        std::initializer_list<std::int16_t> levels;
        bool usable;
    } cases[] = {
        {{10, -1, 20, -1}, true}, {{10, 20, 30, 40, 50, 60, 70, 80, 89, 90}, true}, {{-1, -1, 90}, true},
        {{0, 5}, true},           {{}, false},           {{-1, 0, -5}, false},         {{20, 10}, false},
        {{10, 10}, false},        {{10, -1, 5}, false},                               {{91}, false},
        {{10, 32767}, false},     {{-1, 200}, false},
    };
    for (const auto& c : cases) {
        const data::AltitudeMask mask = Mask("m", c.levels);
        // The levels are copied into a vector so that a failure message lists them.
        EXPECT_EQ(data::AltitudeMaskUsable(mask), c.usable) << ::testing::PrintToString(std::vector(c.levels));
        // A fresh folder per case holds only this record, so the lookup depends on this mask
        // alone.
        TempFolder folder;
        folder.write("ALTMASK.DAT", data::EncodeAltitudeMask(mask));
        EXPECT_EQ(data::FindAltitudeMask(folder.path(), "m").has_value(), c.usable);
    }
}

TEST(AltitudeMasks, TheHazePseudoMaskComesFromTheSettings)
{
    // Default settings with only the haze level and the two haze colours changed, so the expected
    // mask differs from a cleared one in slot 0 alone.
    data::Preferences preferences;
    preferences.CurrentHaze = 8;
    preferences.OBJECTHAZECOLOUR = 0x123456;
    preferences.PRINTOBJECTHAZECOLOUR = 0x654321;
    // HazeMask is expected to put the haze level into level 0 and the screen and print haze
    // colours into slot 0. It marks that slot shown and sets full width, under the name Haze.
    const data::AltitudeMask haze = data::HazeMask(preferences);
    data::AltitudeMask expected = data::ClearedMask("Haze");
    expected.levels[0] = 8;
    expected.screenColours[0] = 0x123456;
    expected.printColours[0] = 0x654321;
    expected.active[0] = data::LevelShown;
    expected.fullWidth = 1;
    EXPECT_EQ(haze, expected);
}

TEST(AltitudeMasks, TheMaskInUseFallsBackOnHaze)
{
    TempFolder folder;
    // Photographic rises and is usable. Falling drops from 30 to 20, so it is refused even though
    // a record of that name exists.
    folder.write("ALTMASK.DAT", data::EncodeAltitudeMask(Mask("Photographic", {20, 30, 40}))
                                    + data::EncodeAltitudeMask(Mask("Falling", {30, 20})));
    data::Preferences preferences;
    // Spaces around the setting are ignored but case is not, so photographic falls back to Haze.
    // An empty name, an unknown name and an unusable mask also give Haze.
    const struct {
        const char* currentMask;
        const char* inUse;
    } cases[] = {{"Photographic", "Photographic"}, {" Photographic ", "Photographic"}, {"", "Haze"},
                 {"Haze", "Haze"}, {"Ten degrees", "Haze"}, {"Falling", "Haze"}, {"photographic", "Haze"}};
    for (const auto& c : cases) {
        preferences.CurrentMask = c.currentMask;
        EXPECT_EQ(data::MaskInUse(folder.path(), preferences).name, c.inUse) << '"' << c.currentMask << '"';
    }
    preferences.CurrentMask = "Photographic";
    // A folder with no ALTMASK.DAT gives Haze as well.
    EXPECT_EQ(data::MaskInUse(TempFolder().path(), preferences).name, "Haze");
}

TEST(AltitudeMasks, TheListStartsWithHazeAsRecordZero)
{
    TempFolder folder;
    // The second record has an empty name, so it is a blank record: it is left out of the list and
    // counted in blankRecords. Later records keep their numbers, so Low horizon stays record 3.
    folder.write("ALTMASK.DAT", data::EncodeAltitudeMask(Mask("Photographic", {20, 30, 40}))
                                    + data::EncodeAltitudeMask(Mask("", {5}))
                                    + data::EncodeAltitudeMask(Mask("Low horizon", {3, 6})));
    const auto list = data::FillMaskList(folder.path(), "Low horizon");
    // Haze heads the list with record number 0, and the file's records count from 1.
    const std::vector<data::NamedRecord> expected{{"Haze", 0}, {"Photographic", 1}, {"Low horizon", 3}};
    EXPECT_EQ(list.entries, expected);
    // selected is an index into entries, not a record number: Low horizon is entry 2 but record 3.
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(list.blankRecords, 1);
    EXPECT_EQ(data::FillMaskList(folder.path(), "Haze").selected, 0);

    const auto empty = data::FillMaskList(TempFolder().path(), "");
    EXPECT_EQ(empty.entries, (std::vector<data::NamedRecord>{{"Haze", 0}}));
    // -1 when the given name matches no entry, here an empty one.
    EXPECT_EQ(empty.selected, -1);

    // Deleting Photographic and compacting drop both it and the blank record, so the file holds
    // only Low horizon, which becomes record 1.
    ASSERT_TRUE(data::DeleteAltitudeMask(folder.path(), 1).ok);
    ASSERT_TRUE(data::CompactAltitudeMasks(folder.path()).ok);
    EXPECT_EQ(folder.read("ALTMASK.DAT"), data::EncodeAltitudeMask(Mask("Low horizon", {3, 6})));
    EXPECT_EQ(data::AltitudeMaskCount(folder.path()), 1);
    EXPECT_EQ(data::ReadAltitudeMask(folder.path(), 1), Mask("Low horizon", {3, 6}));
}

TEST(AltitudeMaskChecks, LevelsAreCheckedInOrderUpToTheFirstFault)
{
    // CheckMaskLevels walks the levels from the first and reports only the first fault, numbering
    // levels from 1. So {20, 10, 95} reports level 2's order and never level 3's height. Unset
    // levels are skipped, so {20, -1, 20} compares level 3 with level 1, and {0, -1} counts as no
    // level set.
    const struct {
        std::initializer_list<std::int16_t> levels;
        const char* message;
    } cases[] = {
        {{10, -1, 20, -1}, ""},
        {{90}, ""},
        {{0, 0, 45}, ""},
        {{91}, "Altitudes must be less than 90 degrees"},
        {{20, 10}, "Altitude for level 2 out of sequence"},
        {{20, -1, 20}, "Altitude for level 3 out of sequence"},
        {{20, 10, 95}, "Altitude for level 2 out of sequence"},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 91}, "Altitudes must be less than 90 degrees"},
        {{}, "No levels set"},
        {{0, -1}, "No levels set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::CheckMaskLevels(Mask("m", c.levels)), c.message) << c.message;

    // The typed check accepts 0 and 90 while its message says 1 to 90; text that is not a number
    // gets its own message.
    EXPECT_EQ(data::CheckTypedLevel("0"), "");
    EXPECT_EQ(data::CheckTypedLevel("90"), "");
    EXPECT_EQ(data::CheckTypedLevel("91"), "Altitude must be in range 1 to 90");
    EXPECT_EQ(data::CheckTypedLevel("-1"), "Altitude must be in range 1 to 90");
    EXPECT_EQ(data::CheckTypedLevel("ten"), "Altitude must be a number 1 - 90");
}

TEST(AltitudeMaskSave, SavingHazeWritesTheSettingsAndNotTheMaskFile)
{
    TempFolder folder;
    const QByteArray masks = data::EncodeAltitudeMask(Mask("Photographic", {20, 30, 40}));
    folder.write("ALTMASK.DAT", masks);
    data::Preferences working;
    data::AltitudeMask haze = data::HazeMask(working);
    haze.levels[0] = 8;
    haze.screenColours[0] = 0x0000FF;
    haze.printColours[0] = 0x00FF00;

    // Record number 0 marks the Haze pseudo-mask. The save updates working and writes the settings
    // file NOCTIG.DAT, and ALTMASK.DAT keeps its bytes.
    const auto result = data::SaveAltitudeMask(folder.path(), haze, 0, working);
    // Both the refusal and the write error are printed, since either can make saved() false.
    ASSERT_TRUE(result.saved()) << result.refusal.toStdString() << result.written.error.toStdString();
    EXPECT_EQ(working.CurrentHaze, 8);
    EXPECT_EQ(working.OBJECTHAZECOLOUR, 0x0000FF);
    EXPECT_EQ(working.PRINTOBJECTHAZECOLOUR, 0x00FF00);
    EXPECT_EQ(folder.read("ALTMASK.DAT"), masks);
    EXPECT_TRUE(folder.read("NOCTIG.DAT").contains("HAZE"));
    // Parsing the written settings back checks the haze level itself, not just that a HAZE key
    // appears.
    EXPECT_EQ(data::ParseSettingsBytes(folder.read("NOCTIG.DAT")).CurrentHaze, 8);
}

TEST(AltitudeMaskSave, RefusedLevelsSaveNothing)
{
    TempFolder folder;
    data::Preferences working;
    const data::Preferences before = working;
    // Falling levels are refused before any file is touched, so ALTMASK.DAT is not even created.
    const auto falling = data::SaveAltitudeMask(folder.path(), Mask("Falling", {20, 10}), 1, working);
    EXPECT_EQ(falling.refusal, "Altitude for level 2 out of sequence");
    EXPECT_FALSE(falling.saved());
    EXPECT_FALSE(QFile::exists(folder.file("ALTMASK.DAT")));

    // The settings keep a haze level of at most 60 degrees.
    data::AltitudeMask haze = data::HazeMask(working);
    // 61 is one above the 60-degree haze limit; the refusal must leave working equal to its copy
    // and no settings file written.
    haze.levels[0] = 61;
    const auto high = data::SaveAltitudeMask(folder.path(), haze, 0, working);
    EXPECT_FALSE(high.refusal.isEmpty());
    EXPECT_TRUE(high.refusal.contains("Maximum haze level is"));
    EXPECT_EQ(working, before);
    EXPECT_FALSE(QFile::exists(folder.file("NOCTIG.DAT")));
}

TEST(AltitudeMaskSave, AnyOtherMaskIsWrittenAtItsRecordNumber)
{
    TempFolder folder;
    data::Preferences working;
    ASSERT_TRUE(data::SaveAltitudeMask(folder.path(), Mask("Ten degrees", {10}), 1, working).saved());
    ASSERT_TRUE(data::SaveAltitudeMask(folder.path(), Mask("Photographic", {20, 30, 40}), 2, working).saved());
    // Record numbers pick the slot in ALTMASK.DAT. Saving record 1 again overwrites Ten degrees in
    // place, Photographic stays second, and no settings file is written for a file mask.
    ASSERT_TRUE(data::SaveAltitudeMask(folder.path(), Mask("Ten degrees", {12}), 1, working).saved());
    EXPECT_EQ(folder.read("ALTMASK.DAT"),
              data::EncodeAltitudeMask(Mask("Ten degrees", {12})) + data::EncodeAltitudeMask(Mask("Photographic", {20, 30, 40})));
    EXPECT_FALSE(QFile::exists(folder.file("NOCTIG.DAT")));
}

} // namespace
