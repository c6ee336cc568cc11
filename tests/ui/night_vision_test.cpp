#include "ui/night_vision.h"

#include <gtest/gtest.h>

namespace {

int NightRedOf(const QColor& colour)
{
    const QColor night = ui::NightVisionColour(colour);
    EXPECT_EQ(night.green(), 0);
    EXPECT_EQ(night.blue(), 0);
    return night.red();
}

TEST(NightVision, KeepsTheOrderOfBrightnessInDimRed)
{
    EXPECT_EQ(NightRedOf(Qt::black), 0);
    const int white = NightRedOf(Qt::white);
    EXPECT_GT(white, 100);
    EXPECT_LT(white, 200); // dim enough for dark-adapted eyes
    EXPECT_LT(NightRedOf(QColor(0, 0, 80)), 10); // a night-blue sky stays near black
    EXPECT_LT(NightRedOf(Qt::gray), white);
}

// Red labels (the sky chart's cardinal points) stand on a grey margin: they must stay readable.
TEST(NightVision, PureRedStaysBrighterThanMidGrey)
{
    EXPECT_GT(NightRedOf(Qt::red), NightRedOf(QColor(128, 128, 128)) + 20);
}

TEST(NightVision, AnImageTurnsPixelByPixelAsItsColours)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgba(200, 180, 20, 128));
    const QImage night = ui::NightVisionImage(image);
    EXPECT_EQ(night.pixel(0, 0), ui::NightVisionColour(Qt::red).rgba());
    EXPECT_EQ(qRed(night.pixel(1, 0)), NightRedOf(QColor(200, 180, 20)));
    EXPECT_EQ(qAlpha(night.pixel(1, 0)), 128);
}

} // namespace
