#include "calendar/lunar/moon_image.h"
#include "calendar/lunar/draw_lunar_calendar.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "lunar_test_table.h"
#include "ui/image_surface.h"

namespace {

using astro::Pi;

const QColor Dark(64, 64, 64);
const QColor Light(255, 255, 200);
const QColor Sky(0, 0, 128);

QColor PixelAt(const ui::ImageSurface& surface, double x, double y)
{
    return surface.Image().pixelColor(static_cast<int>(x), static_cast<int>(y));
}

// Where the light falls on an image of radius 20 at (30, 30): which of the points half a radius
// from the centre towards the top, bottom, left and right are lit.
struct LitSides {
    bool up, down, left, right;
    bool operator==(const LitSides&) const = default;
};

LitSides DrawAndRead(double k, double chi, bool southUp)
{
    ui::ImageSurface surface(QSize(60, 60), Sky);
    surface.Cls();
    const calendar::MoonImage image = calendar::MoonImageShape(30, 30, 20, 50, k, chi, southUp);
    calendar::DrawMoonImage(surface, image, 30, 30, 20, {Dark, Light, false});
    return {PixelAt(surface, 30, 20) == Light, PixelAt(surface, 30, 40) == Light, PixelAt(surface, 20, 30) == Light,
            PixelAt(surface, 40, 30) == Light};
}

TEST(MoonImage, TheBrightLimbFacesItsPositionAngleWithEastToTheLeft)
{
    struct Case {
        double k;
        double chi;
        bool southUp;
        LitSides lit;
        const char* what;
    };
    const std::vector<Case> cases{
        // 40 per cent lit: the terminator lies a fifth of the radius from the centre, towards the limb.
        {0.4, 3 * Pi / 2, false, {false, false, false, true}, "waxing, limb west: right"},
        {0.4, Pi / 2, false, {false, false, true, false}, "waning, limb east: left"},
        {0.4, 0, false, {true, false, false, false}, "limb north: up"},
        {0.4, Pi, false, {false, true, false, false}, "limb south: down"},
        {0.4, 3 * Pi / 2, true, {false, false, true, false}, "waxing, south up: left"},
        {0.4, 0, true, {false, true, false, false}, "limb north, south up: down"},
        {0.0, 3 * Pi / 2, false, {false, false, false, false}, "new moon: dark"},
        {1.0, 3 * Pi / 2, false, {true, true, true, true}, "full moon: lit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawAndRead(c.k, c.chi, c.southUp), c.lit) << c.what;
}

TEST(MoonImage, AnEveningCrescentPointsDownTowardsTheSetSun)
{
    // A bright limb at position angle 240 (between south and west) lies lower right with north up.
    ui::ImageSurface surface(QSize(60, 60), Sky);
    surface.Cls();
    const double chi = 240 * Pi / 180;
    calendar::DrawMoonImage(surface, calendar::MoonImageShape(30, 30, 20, 50, 0.2, chi, false), 30, 30, 20,
                            {Dark, Light, false});
    EXPECT_EQ(PixelAt(surface, 30 + 15 * std::cos(Pi / 6), 30 + 15 * std::sin(Pi / 6)), Light);
    EXPECT_EQ(PixelAt(surface, 30 + 15 * std::cos(Pi / 6), 30 - 15 * std::sin(Pi / 6)), Dark);
}

TEST(MoonImage, OutlineIsABlackCircleOfTheRadius)
{
    ui::ImageSurface surface(QSize(60, 60), Sky);
    surface.Cls();
    calendar::DrawMoonImage(surface, calendar::MoonImageShape(30, 30, 20, 50, 1, 0, false), 30, 30, 20,
                            {Dark, Light, true});
    EXPECT_EQ(PixelAt(surface, 30, 10), QColor(Qt::black));
    EXPECT_EQ(PixelAt(surface, 30, 30), Light);
}

// The first quarter of 2024 January 18 (03:53 UT), drawn at the 0h UT before it, in a week layout.
struct QuarterCell {
    QColor left;
    QColor right;
};

QuarterCell DrawQuarter(double latitudeDeg)
{
    const int s = 60;
    auto lunar = lunartest::MakeLunar({2024, 1, 15}, {2024, 2, 20}, calendar::LunarLayout::Week, 7 * s + 6, 2 * s);
    // Rows begin on the Monday strictly before the 15th (a Monday): row 2 holds Jan 15 .. 21.
    calendar::LunarRowWindow(lunar.calendar, 2);
    data::Preferences preferences;
    preferences.LUNARCOLOURS = data::FlagOn;
    preferences.LIGHTSIDE = 0xFFFFFF;
    preferences.DARKSIDE = 0x404040;
    preferences.LUNARSKY = 0x800000;
    preferences.LUNARORIENTATION = 0; // by latitude
    const calendar::LunarDrawing drawing =
        calendar::LunarDrawingFor(preferences, {true, latitudeDeg, 0}, false);
    ui::ImageSurface surface(QSize(7 * s + 6, 2 * s), Qt::white);
    calendar::DrawLunarCalendar(surface, lunar.calendar, lunar.run.table, drawing);
    // Thursday Jan 18 is the fourth cell of the second row in view.
    const double x = std::floor(s * 3.5);
    const double y = std::floor(1.5 * s);
    const double r = lunar.calendar.Cells().radius;
    return {PixelAt(surface, x - r / 2, y), PixelAt(surface, x + r / 2, y)};
}

TEST(DrawLunarCalendar, SouthernSitesSeeTheImagesTurnedHalfATurn)
{
    const QColor lit(255, 255, 255);
    const QColor dark(64, 64, 64);
    const QuarterCell north = DrawQuarter(51.5);
    EXPECT_EQ(north.right, lit);
    EXPECT_EQ(north.left, dark);
    const QuarterCell south = DrawQuarter(-33.9);
    EXPECT_EQ(south.right, dark);
    EXPECT_EQ(south.left, lit);
}

TEST(DrawLunarCalendar, MonthRowsLeaveTheDaysAfterTheMonthEmpty)
{
    const int s = 20;
    const auto lunar = lunartest::MakeLunar({2023, 2, 1}, {2023, 3, 31}, calendar::LunarLayout::Month, 31 * s + 2, 2 * s);
    data::Preferences preferences;
    preferences.LUNARCOLOURS = data::FlagOn;
    preferences.LIGHTSIDE = 0xFFFFFF;
    preferences.DARKSIDE = 0x404040;
    preferences.LUNARSKY = 0x800000; // blue
    ui::ImageSurface surface(QSize(31 * s + 2, 2 * s), Qt::white);
    calendar::DrawLunarCalendar(surface, lunar.calendar, lunar.run.table,
                                calendar::LunarDrawingFor(preferences, {true, 51.5, 0}, false));
    const QColor sky(0, 0, 128);
    // February: 28 images, the cells of the 29th to the 31st sky only; March: all 31.
    for (int column : {1, 28, 29, 31}) {
        const double x = std::floor(s * (column - 0.5));
        EXPECT_EQ(PixelAt(surface, x, std::floor(0.5 * s)) == sky, column > 28) << "February, column " << column;
        EXPECT_NE(PixelAt(surface, x, std::floor(1.5 * s)), sky) << "March, column " << column;
    }
}

TEST(DrawLunarCalendar, CellsBelowAPixelDrawNothing)
{
    auto lunar = lunartest::MakeLunar({2025, 1, 1}, {2025, 3, 1}, calendar::LunarLayout::Month, 20, 500);
    ui::ImageSurface surface(QSize(20, 500), Qt::white);
    calendar::DrawLunarCalendar(surface, lunar.calendar, lunar.run.table,
                                calendar::LunarDrawingFor(data::Preferences{}, {false, 0, 0}, false));
    EXPECT_EQ(PixelAt(surface, 10, 10), QColor(Qt::white));
}

} // namespace

namespace {

TEST(LunarDrawing, OrientationSettingAndLocalMidnight)
{
    struct Case {
        int orientation;
        double latitude;
        bool southUp;
    };
    data::Preferences preferences;
    for (const Case& c : std::vector<Case>{{1, -33.9, false}, {-1, 51.5, true}, {0, -33.9, true}, {0, 51.5, false},
                                           {5, -0.1, true}, {5, 0.1, false}}) {
        preferences.LUNARORIENTATION = static_cast<std::int16_t>(c.orientation);
        EXPECT_EQ(calendar::LunarSouthUp(preferences, {true, c.latitude, 0}), c.southUp)
            << c.orientation << ", " << c.latitude;
    }
    // Ten hours east with summer time: 0h local is eleven hours before 0h UT; no site: UT.
    preferences.USESUMMERTIME = data::FlagOn;
    EXPECT_DOUBLE_EQ(calendar::LocalDayOffset(preferences, {true, -33.9, 10}), 11.0 / 24);
    EXPECT_DOUBLE_EQ(calendar::LocalDayOffset(preferences, {false, -33.9, 10}), 0);
}

} // namespace
