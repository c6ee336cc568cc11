/*
 * Paints the small preference pictures straight onto a picture area's drawing surface. Each
 * painter first goes through Blank, which switches the surface to pixel units and clears all of it
 * to a background colour, and then draws on top. Colour boxes get a dark outline, symbol boxes a
 * black symbol followed by a line, and line samples a black line in the chosen style.
 */
#include "dialogs/preferences/preference_pictures.h"

#include "graph/overlays/draw_symbol.h"
#include "ui/picture_area.h"
#include "ui/surface_state_guard.h"

namespace dialogs {

namespace {

const QColor OutlineColour(64, 64, 64);

ui::ImageSurface& Blank(ui::PictureArea& box, const QColor& colour)
{
    ui::ImageSurface& surface = box.DrawingSurface();
    surface.SetPixelScale();
    surface.SetBackColour(colour);
    surface.Cls();
    return surface;
}

} // namespace

void PaintColourBox(ui::PictureArea& box, const QColor& colour)
{
    ui::ImageSurface& surface = Blank(box, colour);
    // Width minus one and height minus one put the outline's far edges on the last pixel column
    // and row.
    surface.Box(0, 0, surface.PixelWidth() - 1, surface.PixelHeight() - 1, OutlineColour);
}

void PaintSymbolBox(ui::PictureArea& box, int symbol)
{
    ui::ImageSurface& surface = Blank(box, Qt::white);
    // An out-of-range symbol still leaves the box cleared to white.
    if (symbol < 1 || symbol > graph::SymbolCount)
        return;
    const double x = surface.PixelWidth() / 5.0;
    const double y = surface.PixelHeight() / 2.0;
    const int size = surface.PixelHeight() / 3;
    graph::DrawSymbol(surface, symbol, Qt::black, size, graph::PointsRight, 1, x, y);
    // The line starts two pixels past the symbol's half-size: on a 100 by 30 surface, x is 20, y
    // is 15 and size is 10, so the line runs from 32 to 80.
    surface.Line(x + size + 2, y, surface.PixelWidth() * 0.8, y, Qt::black);
}

void PaintLineSample(ui::PictureArea& box, int style)
{
    ui::ImageSurface& surface = Blank(box, Qt::white);
    ui::SurfaceStateGuard guard(surface);
    surface.SetLineStyle(ui::LineStyleFromSetting(style));
    const double y = surface.PixelHeight() / 3.0;
    surface.Line(4, y, surface.PixelWidth() - 4, y, Qt::black);
}

} // namespace dialogs
