/*
 * Tests PictureArea, a widget whose DrawingSurface follows its size. What is drawn appears when
 * the widget is grabbed; growing the widget keeps the picture and fills the new area with the back
 * colour. Mouse presses are emitted with the pointer in the surface's scale units.
 */
#include "ui/picture_area.h"

#include "image_probe.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

TEST(PictureArea, ShowsItsImageAndKeepsItWhenItGrows)
{
    ui::PictureArea area;
    area.resize(40, 30);
    ui::Surface& surface = area.DrawingSurface();
    EXPECT_EQ(surface.PixelWidth(), 40);
    surface.SetBackColour(QColor(0, 0, 64));
    surface.Cls();
    surface.FillBox(0, 0, 9, 9, Qt::yellow);

    // The grab is converted to RGB32 so that its pixels compare with rgb() values.
    const QImage shown = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(5, 5), QColor(Qt::yellow).rgb());
    EXPECT_EQ(shown.pixel(30, 20), QColor(0, 0, 64).rgb());

    area.resize(80, 60);
    // The surface is asked for again after the resize, and its width now matches the widget.
    ui::Surface& resized = area.DrawingSurface();
    EXPECT_EQ(resized.PixelWidth(), 80);
    EXPECT_EQ(resized.Pixel(9, 9), QColor(Qt::yellow)) << "kept";
    EXPECT_EQ(resized.Pixel(70, 50), QColor(0, 0, 64)) << "new area in the back colour";
}

TEST(PictureArea, ReportsThePointerInScaleUnits)
{
    ui::PictureArea area;
    area.resize(100, 50);
    // On 100 by 50 pixels this scale gives one unit per pixel with x = devX + 1 and y = 51 - devY,
    // so a press at (20, 10) reads as (21, 41).
    ASSERT_TRUE(area.DrawingSurface().SetScale(1, 51, 101, 1)); // y upwards
    double x = 0;
    double y = 0;
    QObject::connect(&area, &ui::PictureArea::MousePressed,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, double px, double py) {
                         x = px;
                         y = py;
                     });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(20, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &press);
    EXPECT_DOUBLE_EQ(x, 21.0);
    EXPECT_DOUBLE_EQ(y, 41.0);
}

} // namespace
