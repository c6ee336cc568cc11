/*
 * Checks the conversion between Qt colours and integers packed as red + 256 × green + 65536 ×
 * blue, and the conversion back. It also checks that values with the top bit set map to colours of
 * the application palette, and that other bits above the three channels are dropped.
 */
#include "ui/windows_colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

struct ColourCase {
    int windowsRgb;
    int red, green, blue;
};

TEST(WindowsColour, ChannelsFollowRedPlus256GreenPlus65536Blue)
{
    // Worked example: 1 + 512 + 196608 is 1 + 2 × 256 + 3 × 65536, giving red 1, green 2 and blue
    // 3; 255, 65280 and 16711680 each isolate one channel.
    const ColourCase cases[] = {
        {255, 255, 0, 0},          {65280, 0, 255, 0},       {16711680, 0, 0, 255},
        {0, 0, 0, 0},              {16777215, 255, 255, 255}, {0xC0C0C0, 192, 192, 192},
        {1 + 512 + 196608, 1, 2, 3}, {0x404040, 64, 64, 64},
    };
    for (const ColourCase& c : cases) {
        const QColor colour = ui::ColourFromWindowsRgb(c.windowsRgb);
        EXPECT_EQ(colour, QColor(c.red, c.green, c.blue)) << "Windows RGB " << c.windowsRgb;
        // Every case here is at most 16777215, with no bits above the channels, so converting back
        // gives the same integer.
        EXPECT_EQ(ui::WindowsRgbFromColour(colour), c.windowsRgb) << "round trip of " << c.windowsRgb;
    }
}

TEST(WindowsColour, SystemColoursFollowThePalette)
{
    const int inactiveBorder = ui::WindowsSystemColour(ui::SystemColour::InactiveBorder);
    EXPECT_LT(inactiveBorder, 0) << "system colours are stored as negative 32-bit values";
    // The top bit makes the value negative as a signed int, so the exact pattern is compared as
    // unsigned.
    EXPECT_EQ(static_cast<unsigned>(inactiveBorder), 0x8000000Bu);
    const QPalette palette = QGuiApplication::palette();
    // The expected colours come from the running application's palette, not from fixed values.
    EXPECT_EQ(ui::ColourFromWindowsRgb(inactiveBorder), palette.color(QPalette::Button));
    EXPECT_EQ(ui::ColourFromWindowsRgb(ui::WindowsSystemColour(ui::SystemColour::ButtonShadow)),
              palette.color(QPalette::Mid));
}

TEST(WindowsColour, StrayHighBitsAreIgnored)
{
    // The top byte 0x12 is dropped, and the low three bytes read as red 0x78, green 0x56 and blue
    // 0x34.
    EXPECT_EQ(ui::ColourFromWindowsRgb(0x12345678), QColor(0x78, 0x56, 0x34));
    // A system flag with an index beyond the known ones is no system colour.
    EXPECT_EQ(ui::ColourFromWindowsRgb(static_cast<int>(0x80000063u)), QColor(0x63, 0, 0));
    // With all bits set, the low three bytes give 255 in every channel.
    EXPECT_EQ(ui::ColourFromWindowsRgb(-1), QColor(255, 255, 255));
}

} // namespace
