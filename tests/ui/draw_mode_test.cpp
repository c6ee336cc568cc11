/*
 * Checks the raster draw modes of ui::ImageSurface. XOR and NOT XOR drawn twice must undo
 * themselves for a range of primitives. Each mode must combine background and pen RGB by its
 * bitwise rule, agreeing with ui::CombinePixel. XOR must meet each pixel of a shape once.
 * Primitives() supplies drawing lambdas that set any surface state they need before drawing, and
 * every check makes a fresh surface, so no state carries from one case to the next.
 */
#include "ui/image_surface.h"
#include "ui/raster_op.h"

#include "image_probe.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The name only labels failure messages; draw may change the surface's styles before it draws.
struct Primitive {
    const char* name;
    std::function<void(ui::Surface&)> draw;
};

// Shapes whose pixels overlap in ways that matter: joined and wide lines, outline over fill, a
// self-crossing polyline, hatching, text.
const std::vector<Primitive>& Primitives()
{
    // Built once and shared; a lambda that sets a style sets it again each time it runs, so
    // calling it twice on one surface draws the same pixels both times.
    static const std::vector<Primitive> primitives{
        {"line", [](ui::Surface& s) { s.Line(3, 5, 90, 70, QColor(77, 140, 3)); }},
        {"dotted line",
         [](ui::Surface& s) {
             s.SetLineStyle(ui::LineStyle::DashDotDot);
             s.Line(0, 40, 99, 41, QColor(200, 30, 90));
         }},
        {"wide line",
         [](ui::Surface& s) {
             s.SetDrawWidth(5);
             s.Line(10, 10, 80, 60, QColor(12, 240, 77));
         }},
        {"box with hatched fill",
         [](ui::Surface& s) {
             s.SetFillStyle(ui::FillStyle::DiagonalCross);
             s.SetFillColour(QColor(255, 128, 0));
             s.Box(5, 5, 60, 50, Qt::white);
         }},
        {"filled box", [](ui::Surface& s) { s.FillBox(20, 20, 70, 30, QColor(1, 2, 3)); }},
        {"filled circle",
         [](ui::Surface& s) {
             s.SetFillStyle(ui::FillStyle::Solid);
             s.SetFillColour(QColor(90, 90, 250));
             s.Circle(50, 40, 25, Qt::white);
         }},
        {"pie", [](ui::Surface& s) { s.Pie(50, 40, 30, 0.3, 4.0, Qt::yellow); }},
        {"self-crossing polyline",
         [](ui::Surface& s) { s.Polyline({{5, 5}, {90, 70}, {90, 5}, {5, 70}, {40, 2}}, Qt::blue); }},
        {"winding polygon",
         [](ui::Surface& s) {
             s.SetFillStyle(ui::FillStyle::Solid);
             s.SetFillColour(QColor(0, 200, 200));
             s.SetFillRule(ui::FillRule::Winding);
             s.Polygon({{50, 2}, {70, 75}, {10, 25}, {90, 25}, {30, 75}}, Qt::white);
         }},
        {"text",
         [](ui::Surface& s) {
             s.SetFontSize(16);
             s.SetFontBold(true);
             s.DrawText(4, 20, QStringLiteral("Vega 23h"), QColor(255, 0, 128));
         }},
        {"wide pixel",
         [](ui::Surface& s) {
             s.SetDrawWidth(7);
             s.SetPixel(50, 40, Qt::darkCyan);
         }},
    };
    return primitives;
}

TEST(DrawMode, XorAndNotXorDrawnTwiceRestoreThePictureExactly)
{
    for (const ui::DrawMode mode : {ui::DrawMode::Xor, ui::DrawMode::NotXor}) {
        for (const Primitive& primitive : Primitives()) {
            ui::ImageSurface surface(QSize(100, 80));
            // The striped background gives XOR and NOT XOR varied pixels to combine, where a plain
            // one could hide errors.
            uitest::PaintBusyBackground(surface);
            const QImage before = surface.Image();
            surface.SetDrawMode(mode);
            primitive.draw(surface);
            // Without this check a primitive that drew nothing would pass the restore check
            // trivially.
            EXPECT_NE(surface.Image(), before) << primitive.name << " drew nothing";
            // Drawing the same pixels again must combine each of them back to its value before.
            primitive.draw(surface);
            EXPECT_EQ(surface.Image(), before)
                << primitive.name << " in mode " << static_cast<int>(mode) << " left a trace";
        }
    }
}

TEST(DrawMode, ModesCombineTheRgbValues)
{
    const QColor under(0x12, 0x34, 0xF0);
    const QColor pen(0xF0, 0x0F, 0x55);
    // Alpha is masked off so only 0xRRGGBB is compared; with these colours XOR gives 0xE23BA5, NOT
    // XOR 0x1DC45A and MaskPen (AND) 0x100450.
    const QRgb d = under.rgb() & 0xFFFFFF;
    const QRgb s = pen.rgb() & 0xFFFFFF;
    const std::pair<ui::DrawMode, QRgb> expectations[] = {
        {ui::DrawMode::Copy, s},
        {ui::DrawMode::Xor, d ^ s},
        {ui::DrawMode::NotXor, ~(d ^ s) & 0xFFFFFF},
        {ui::DrawMode::MaskPen, d & s},
    };
    for (const auto& [mode, expected] : expectations) {
        ui::ImageSurface surface(QSize(10, 10), under);
        surface.SetDrawMode(mode);
        // The box from (2,2) to (5,5) covers the probe at (3,3) and leaves (7,7) outside.
        surface.FillBox(2, 2, 5, 5, pen);
        EXPECT_EQ(surface.Image().pixel(3, 3) & 0xFFFFFF, expected) << "mode " << static_cast<int>(mode);
        // Whatever the mode does to RGB, the alpha byte must stay 0xFF.
        EXPECT_EQ(surface.Image().pixel(3, 3) >> 24, 0xFFu) << "pixels stay opaque";
        EXPECT_EQ(surface.Image().pixel(7, 7), under.rgb()) << "outside untouched";
        // The pixel function gives the same result as drawing through the surface.
        EXPECT_EQ(ui::CombinePixel(d, s, mode), expected);
    }
}

TEST(DrawMode, XorMeetsEveryPixelOnce)
{
    // A joint or an outline pixel met twice would cancel itself out and leave a hole: in XOR over
    // white, a white pen must ink exactly what it inks in copy mode.
    const std::function<void(ui::Surface&)> shapes[] = {
        [](ui::Surface& s) { s.Polyline({{10, 10}, {40, 10}, {40, 40}, {10, 40}, {25, 5}}, Qt::white); },
        [](ui::Surface& s) {
            s.SetFillStyle(ui::FillStyle::Solid);
            s.SetFillColour(Qt::white);
            s.Box(10, 10, 20, 20, Qt::white);
        },
        [](ui::Surface& s) {
            s.SetDrawWidth(4);
            s.Polygon({{5, 5}, {50, 30}, {5, 50}}, Qt::white);
        },
    };
    // On black, XOR with white inks white just as copy does; a pixel met twice would turn back to
    // black and the images would differ.
    for (const auto& shape : shapes) {
        ui::ImageSurface copied(QSize(60, 60), Qt::black);
        shape(copied);
        ui::ImageSurface xored(QSize(60, 60), Qt::black);
        xored.SetDrawMode(ui::DrawMode::Xor);
        shape(xored);
        EXPECT_EQ(xored.Image(), copied.Image());
    }
}

TEST(DrawMode, XorWithWhiteInvertsWhatLiesBelow)
{
    // XOR with white flips every bit: 0x000080 becomes 0xFFFF7F, that is (255, 255, 127), at any
    // point the line crosses such as (7,5).
    ui::ImageSurface surface(QSize(20, 20), QColor(0, 0, 128));
    surface.SetDrawMode(ui::DrawMode::Xor);
    surface.Line(0, 5, 20, 5, Qt::white);
    EXPECT_EQ(surface.Pixel(7, 5), QColor(255, 255, 127));
}

} // namespace
