// The levels of the mask in use as the bands draw them, and the rows they cover.
#include "graph/bands/mask_levels.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

// Builds a mask named Steps whose levels are filled from index 0 in order. Each level's screen and
// print colours are offset by its index so they can be told apart; level 1 is hidden and the rest
// are shown. Later slots stay as ClearedMask leaves them.
data::AltitudeMask MaskWithLevels(std::initializer_list<std::int16_t> levels)
{
    data::AltitudeMask mask = data::ClearedMask(QStringLiteral("Steps"));
    std::size_t i = 0;
    for (const std::int16_t level : levels) {
        mask.levels[i] = level;
        mask.screenColours[i] = 0x0000FF + static_cast<std::int32_t>(i);
        mask.printColours[i] = 0x00FF00 + static_cast<std::int32_t>(i);
        mask.active[i] = i == 1 ? data::LevelHidden : data::LevelShown;
        ++i;
    }
    return mask;
}

TEST(AltMaskInit, TakesTheLevelsLessTheRefractionThere)
{
    const data::Preferences preferences;
    const MaskLevels levels = AltMaskInit(MaskWithLevels({1, 10, 45, 80, 81}), preferences);
    // Saemundsson's refraction at the level: 21.7' at 1 degree, 5.4' at 10, 1.0' at 45, 0.2' at 80.
    const struct {
        int index;
        double altitude;
    } expected[] = {{0, 1 - 21.74 / 60}, {1, 10 - 5.41 / 60}, {2, 45 - 1.01 / 60}, {3, 80 - 0.18 / 60}, {4, 81}};
    for (const auto& e : expected)
        EXPECT_NEAR(levels.levels[static_cast<std::size_t>(e.index)].altitude, e.altitude, 0.02 / 60)
            << "level " << levels.levels[static_cast<std::size_t>(e.index)].level;
    // Slot 5 was never filled, so it keeps the unset level.
    EXPECT_EQ(levels.levels[5].level, data::UnsetLevel);
    EXPECT_EQ(levels.levels[5].altitude, -1) << "an unset level is passed over";
    EXPECT_FALSE(levels.levels[1].active) << "a hidden level";
    EXPECT_TRUE(levels.levels[2].active);
    EXPECT_EQ(levels.levels[2].screenColour, 0x0000FF + 2);
    EXPECT_EQ(levels.levels[2].printColour, 0x00FF00 + 2);
    EXPECT_FALSE(levels.fullWidth);
}

TEST(AltMaskInit, BlankOrHazeNameMeansTheHazePseudoMask)
{
    data::Preferences preferences;
    preferences.CurrentHaze = 12;
    // Empty, blank and Haze names all give the haze pseudo-mask: level 0 takes CurrentHaze and the
    // haze colours, the mask's second level is dropped, and the levels span the full width.
    for (const char* name : {"", "  ", "Haze"}) {
        data::AltitudeMask mask = MaskWithLevels({30, 40});
        mask.name = QString::fromLatin1(name);
        const MaskLevels levels = AltMaskInit(mask, preferences);
        EXPECT_EQ(levels.levels[0].level, 12) << '"' << name << '"';
        EXPECT_EQ(levels.levels[0].screenColour, preferences.OBJECTHAZECOLOUR);
        EXPECT_EQ(levels.levels[0].printColour, preferences.PRINTOBJECTHAZECOLOUR);
        EXPECT_TRUE(levels.levels[0].active);
        EXPECT_EQ(levels.levels[1].altitude, -1);
        EXPECT_TRUE(levels.fullWidth);
    }
}

struct RowsCase {
    const char* what;
    BandRows band;
    int pen;
    bool fullWidth;
    BandRows expected;
};

TEST(SetLevelPix, InsetsTheLevelsInsideTheBand)
{
    // With a pen of 1, a band from 10 to 17 is inset at its first row only, while one from 10 to
    // 18 is inset at both ends; with a pen of 3 each inset is 3 rows, so 30..48 becomes 33..45.
    const RowsCase cases[] = {
        {"full width: the whole band", {12, 16}, 1, true, {12, 16}},
        {"one row: the whole band", {12, 12}, 1, false, {12, 12}},
        {"narrow band: in from the first row only", {12, 16}, 1, false, {13, 16}},
        {"seven rows: still only the first", {10, 17}, 1, false, {11, 17}},
        {"more than seven rows: in from both", {10, 18}, 1, false, {11, 17}},
        {"paper pens of 3", {30, 48}, 3, false, {33, 45}},
    };
    for (const RowsCase& c : cases) {
        const BandRows rows = SetLevelPix(c.band, c.pen, c.fullWidth);
        EXPECT_EQ(rows.first, c.expected.first) << c.what;
        EXPECT_EQ(rows.last, c.expected.last) << c.what;
    }
}

} // namespace
} // namespace graph
