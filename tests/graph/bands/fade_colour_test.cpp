// FadeColour: a meteor stream's band fades towards the sky behind it by the stream's activity.
#include "graph/bands/fade_colour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>

namespace graph {
namespace {

// Packs red into the low byte, green into the next and blue into the third, so Rgb(0, 0, 64) is
// 0x400000; the cases below are written channel by channel through it.
constexpr std::int32_t Rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

// Colours are compared as zero-padded hex text, so a failure shows the three channels byte by byte
// rather than as a decimal integer.
std::string Hex(std::int32_t colour)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(6) << std::setfill('0') << colour;
    return text.str();
}

struct FadeCase {
    const char* what;
    std::int32_t colour;
    double intensity;
    std::int32_t background;
    std::int32_t expected;
};

TEST(FadeColour, FadesEachChannelFromTheLightenedBackgroundTowardsTheColour)
{
    // At activity 0.5 the background (0, 0, 64) lightened by 40 is (40, 40, 104); the gaps to
    // (255, 255, 128) are 215 and 24, whose halves round to 108 and 12, giving (148, 148, 116).
    // Out-of-range results are clamped to 0..255: 40 + 3 x 215 = 685 becomes 255, and 140 - 5 x
    // 140 = -560 becomes 0.
    const FadeCase cases[] = {
        {"activity 1: the colour itself", Rgb(255, 255, 128), 1.0, Rgb(0, 0, 64), Rgb(255, 255, 128)},
        {"negative (no rate to compare with): the colour itself", Rgb(255, 255, 128), -100, Rgb(0, 0, 64),
         Rgb(255, 255, 128)},
        {"activity 0: the background lightened by 40", Rgb(255, 255, 128), 0.0, Rgb(0, 0, 64), Rgb(40, 40, 104)},
        {"activity 0.5: halfway between background + 40 and the colour", Rgb(255, 255, 128), 0.5, Rgb(0, 0, 64),
         Rgb(40 + 108, 40 + 108, 104 + 12)},
        {"halves round to even: 40 + round(0.5 x 215) = 40 + 108", Rgb(255, 0, 0), 0.5, Rgb(0, 0, 0),
         Rgb(148, 20, 20)},
        {"a channel darker than background + 40 falls below it", Rgb(0, 0, 0), 0.5, Rgb(100, 100, 100),
         Rgb(70, 70, 70)},
        {"a background channel above 214 keeps the colour's channel", Rgb(10, 20, 30), 0.25, Rgb(215, 214, 255),
         Rgb(10, 254 - 58, 30)},
        {"an intensity above 1 stays within 255 in every channel", Rgb(255, 255, 255), 3.0, Rgb(0, 0, 0),
         Rgb(255, 255, 255)},
        {"an intensity above 1 below the background stays at 0", Rgb(0, 0, 0), 5.0, Rgb(100, 100, 100),
         Rgb(0, 0, 0)},
    };
    for (const FadeCase& c : cases)
        EXPECT_EQ(Hex(FadeColour(c.colour, c.intensity, c.background)), Hex(c.expected)) << c.what;
}

// BandColour returns the colour unchanged at 1, above 1 and for negative activity, and otherwise
// matches FadeColour.
TEST(BandColour, FadesOnlyForIntensitiesFromZeroUpToOne)
{
    const std::int32_t colour = Rgb(255, 255, 128);
    const std::int32_t dusk = Rgb(0, 64, 128);
    EXPECT_EQ(BandColour(colour, 0.5, dusk), FadeColour(colour, 0.5, dusk));
    EXPECT_EQ(BandColour(colour, 0.0, dusk), FadeColour(colour, 0.0, dusk));
    EXPECT_EQ(BandColour(colour, 1.0, dusk), colour);
    EXPECT_EQ(BandColour(colour, 1.5, dusk), colour) << "above 1 is not a fading";
    EXPECT_EQ(BandColour(colour, -100, dusk), colour);
}

} // namespace
} // namespace graph
