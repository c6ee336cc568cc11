/*
 * Checks that a surface-state guard, on leaving scope, puts back the drawing settings changed
 * inside it, with nested guards each returning to the state they captured. It also checks that the
 * scale stays as set inside the guard, that the draw width is clamped to at least one, and that
 * numeric settings map to line styles.
 */
#include "ui/surface_state_guard.h"

#include "ui/image_surface.h"

#include <gtest/gtest.h>

namespace {

// Changes one field after another, so a guard that restored only some of them would leave the
// final comparison unequal.
void ChangeEverything(ui::Surface& surface)
{
    surface.SetBackColour(Qt::darkBlue);
    surface.SetFillColour(Qt::yellow);
    surface.SetFillStyle(ui::FillStyle::Cross);
    surface.SetLineStyle(ui::LineStyle::DashDot);
    surface.SetDrawWidth(4);
    surface.SetDrawMode(ui::DrawMode::Xor);
    surface.SetFillRule(ui::FillRule::Winding);
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(17);
    surface.SetFontBold(true);
}

TEST(SurfaceStateGuard, RestoresEverythingARoutineChanged)
{
    ui::ImageSurface surface(QSize(10, 10));
    surface.SetFillColour(Qt::green);
    surface.SetDrawWidth(2);
    const ui::SurfaceState before = surface.State();
    {
        const ui::SurfaceStateGuard guard(surface);
        ChangeEverything(surface);
        // Without this check, changes that left the state equal would make the last comparison
        // pass for nothing.
        ASSERT_NE(surface.State(), before);
        {
            // This guard captures the state after ChangeEverything, with Xor and bold on, so
            // leaving its scope returns to those values rather than to the outer snapshot.
            const ui::SurfaceStateGuard inner(surface);
            surface.SetDrawMode(ui::DrawMode::NotXor);
            surface.SetFontBold(false);
        }
        EXPECT_EQ(surface.State().drawMode, ui::DrawMode::Xor) << "the inner guard restores its own";
        EXPECT_TRUE(surface.State().fontBold);
    }
    // SurfaceState is compared as a whole, so this covers the fill colour and width set before the
    // outer guard too.
    EXPECT_EQ(surface.State(), before);
}

TEST(SurfaceStateGuard, LeavesTheScaleAlone)
{
    ui::ImageSurface surface(QSize(10, 10));
    {
        const ui::SurfaceStateGuard guard(surface);
        // The scale set inside the guard survives the guard's end: its height still reads -1
        // afterwards.
        ASSERT_TRUE(surface.SetScale(0, 1, 1, 0));
    }
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), -1.0);
}

TEST(SurfaceState, DrawWidthIsAtLeastOnePixelAndSettingsMapToLineStyles)
{
    ui::ImageSurface surface(QSize(10, 10));
    // Zero and negative widths both become one, whether set directly or through a whole
    // SurfaceState.
    surface.SetDrawWidth(0);
    EXPECT_EQ(surface.State().drawWidth, 1);
    ui::SurfaceState state;
    state.drawWidth = -3;
    surface.SetState(state);
    EXPECT_EQ(surface.State().drawWidth, 1);

    // Settings 0 to 4 map in order to Solid, Dash, Dot, DashDot and DashDotDot; 5 and -1 lie
    // outside that range and give Solid.
    const std::pair<int, ui::LineStyle> settings[] = {
        {0, ui::LineStyle::Solid},   {1, ui::LineStyle::Dash},       {2, ui::LineStyle::Dot},
        {3, ui::LineStyle::DashDot}, {4, ui::LineStyle::DashDotDot}, {5, ui::LineStyle::Solid},
        {-1, ui::LineStyle::Solid},
    };
    for (const auto& [setting, style] : settings)
        EXPECT_EQ(ui::LineStyleFromSetting(setting), style) << "setting " << setting;
}

} // namespace
