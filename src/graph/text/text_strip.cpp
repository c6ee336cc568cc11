#include "graph/text/text_strip.h"

#include "ui/surface.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

// In a portrait graph y grows down the page; in a landscape graph up it, so the rows under the
// caption lie below TextTopPixel in value and the status row above TextBottomPixel.
double DownThePage(const GraphGeometry& geometry)
{
    return geometry.Landscape ? -1 : 1;
}

} // namespace

TextStrip PictureStrip(ui::Surface& picture)
{
    picture.SetPixelScale();
    return {picture, 0, double(picture.PixelWidth()), 0, double(picture.PixelHeight()), 1};
}

TextStrip PageStrip(ui::Surface& page, const TextBands& text, double edge1, double edge2, int factor)
{
    const double down = page.UnitsPerPixelY() > 0 ? 1 : -1;
    const double top = down > 0 ? std::min(edge1, edge2) : std::max(edge1, edge2);
    return {page, double(text.FrameLeftPixel) * factor, double(text.FrameRightPixel) * factor, top * factor,
            std::fabs(edge2 - edge1) * factor, down};
}

TextStrip LegendStripOf(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    if (!state.Printing)
        return PictureStrip(paint.pictures.legend);
    const TextBands& text = state.Geometry.Text;
    const double down = DownThePage(state.Geometry);
    const double top = text.TextTopPixel + down * text.StatusGapPixels;
    return PageStrip(paint.pictures.legend, text, top, top + down * text.LegendPixels, state.PrintPixelFactor);
}

TextStrip StatusStripOf(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    if (!state.Printing)
        return PictureStrip(paint.pictures.status);
    const TextBands& text = state.Geometry.Text;
    const double down = DownThePage(state.Geometry);
    return PageStrip(paint.pictures.status, text, text.TextBottomPixel - down * text.StatusPixels,
                     text.TextBottomPixel, state.PrintPixelFactor);
}

} // namespace graph
