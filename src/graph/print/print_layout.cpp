/*
 * Fits a frame of graph pixels onto a printer page measured in twips. SetPrintPage chooses the
 * orientation, swapping sizes and twips per pixel when it differs from the printer's, and
 * SetPrinterOffsets assigns the offsets to across and down. PrintLayout reads the fields these two
 * set. It calls PrintFactorLimits for the largest whole factor and the maximum margin, header and
 * offsets, clamps the requested factor, and then sets the page window in graph pixels times that
 * factor.
 */
#include "graph/print/print_layout.h"

#include "graph/rounding.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

double Mm(int millimetres)
{
    // Converts millimetres to twips.
    return millimetres * TwipsPerMillimetre;
}

int FrameWidth(const TextBands& frame)
{
    return frame.FrameRightPixel - frame.FrameLeftPixel;
}

int FrameHeight(const TextBands& frame)
{
    // The absolute value covers landscape frames, whose text top lies above their bottom in y.
    return std::abs(frame.TextBottomPixel - frame.TextTopPixel);
}

// The page's height that the graph may use: the upper half of a portrait sheet.
double UsableHeight(const PageLayoutState& layout)
{
    // Landscape uses the whole page height and portrait only half, each less the down offset.
    return (layout.PrintLandscape ? layout.PageHeight : layout.PageHeight / 2) - Mm(layout.OffsetDown);
}

// A frame of no width or height, or a page of no pixels, would divide by zero: it prints at factor 1.
bool Measurable(const PageLayoutState& layout, int fw, int fh)
{
    return fw > 0 && fh > 0 && layout.PageTwipsX > 0 && layout.PageTwipsY > 0;
}

} // namespace

void SetPrintPage(PageLayoutState& layout, const ui::PrinterPage& printer, int orientation)
{
    // Orientation 1 forces portrait and 2 forces landscape; any other value follows the printer.
    layout.PrintLandscape = orientation == 1 ? false : orientation == 2 ? true : printer.landscape;
    // When the chosen orientation differs from the printer's, width and height swap along with
    // their twips per pixel.
    const bool exchanged = layout.PrintLandscape != printer.landscape;
    layout.PageWidth = exchanged ? printer.heightTwips : printer.widthTwips;
    layout.PageHeight = exchanged ? printer.widthTwips : printer.heightTwips;
    layout.PageTwipsX = exchanged ? printer.twipsPerPixelY : printer.twipsPerPixelX;
    layout.PageTwipsY = exchanged ? printer.twipsPerPixelX : printer.twipsPerPixelY;
}

void SetPrinterOffsets(PageLayoutState& layout, int printLeft, int printTop)
{
    layout.OffsetAcross = layout.PrintLandscape ? printLeft : printTop;
    layout.OffsetDown = layout.PrintLandscape ? printTop : printLeft;
}

void PrintFactorLimits(PageLayoutState& layout, const TextBands& frame)
{
    const int fw = FrameWidth(frame);
    const int fh = FrameHeight(frame);
    const double u = layout.PageWidth - Mm(layout.OffsetAcross);
    const double v = UsableHeight(layout);
    const double m = layout.LayoutCentre ? 0 : Mm(layout.LayoutMargin);
    const double h = layout.LayoutCentre ? 0 : Mm(layout.LayoutHeader);
    const double o1 = Mm(layout.PrintLandscape ? layout.OffsetDown : layout.OffsetAcross);
    const double o2 = Mm(layout.PrintLandscape ? layout.OffsetAcross : layout.OffsetDown);

    // k is the largest whole factor at which the frame, margin and offset fit both ways. For
    // example, 10000 twips of room across at 15 twips per pixel over a 200-pixel frame gives
    // floor(3.33) = 3.
    int k = 1;
    if (Measurable(layout, fw, fh))
        k = std::min(FloorInt((u - m - o1) / layout.PageTwipsX / fw), FloorInt((v - h - o2) / layout.PageTwipsY / fh));
    // Each check lowers k once more if it still overflows, and std::max below keeps the factor at
    // least 1.
    if (u < fw * k * layout.PageTwipsX + m + o1)
        --k;
    if (v < fh * k * layout.PageTwipsY + h + o2)
        --k;
    layout.MaxPixelFactor = std::max(1, k);
    layout.PrintPixelFactor = std::max(1, layout.PrintPixelFactor);

    // These figures use the current factor, not the maximum, and can come out negative when the
    // frame already overflows.
    layout.MaxHeader = FloorInt((v - fh * layout.PrintPixelFactor * layout.PageTwipsY) / TwipsPerMillimetre);
    layout.MaxMargin = FloorInt((u - fw * layout.PrintPixelFactor * layout.PageTwipsX) / TwipsPerMillimetre);
    // The printer offsets are limited to an eighth of the page's size in millimetres.
    layout.MaxPrinterTop = FloorInt(layout.PageHeight / TwipsPerMillimetre / 8);
    layout.MaxPrinterLeft = FloorInt(layout.PageWidth / TwipsPerMillimetre / 8);
}

void PrintLayout(PageLayoutState& layout, const TextBands& frame, bool graphLandscape, int factor)
{
    PrintFactorLimits(layout, frame);
    const int f = std::clamp(factor, 1, layout.MaxPixelFactor);
    layout.PrintPixelFactor = f;
    // Zero twips per pixel would divide by zero below, so only the factor is stored.
    if (layout.PageTwipsX <= 0 || layout.PageTwipsY <= 0)
        return;

    if (layout.LayoutCentre) {
        const int across = FloorInt((layout.PageWidth - Mm(layout.OffsetAcross)) / layout.PageTwipsX);
        const double downRoom = layout.PageHeight - Mm(layout.OffsetDown);
        const int down = layout.PrintLandscape ? FloorInt(downRoom / layout.PageTwipsY)
                                               : FloorInt(downRoom / (2 * layout.PageTwipsY));
        // The gap is in graph pixels on each side. For example, 3000 printer pixels across at f =
        // 3 with an 800-pixel frame gives (1000 - 800) / 2 = 100, so PageLeft becomes
        // FrameLeftPixel * 3 - 300.
        const int gap = FloorInt((double(across) / f - FrameWidth(frame)) / 2);
        layout.PageLeft = RoundInt(double(frame.FrameLeftPixel) * f - FloorInt(double(gap) * f));
        const double height = double(frame.TextBottomPixel - frame.TextTopPixel) * f;
        // In landscape, height is negative and y grows up, so the signs are reversed to centre the
        // frame down the usable room.
        layout.PageTop = graphLandscape ? RoundInt(double(frame.TextTopPixel) * f + (down + height) / 2)
                                        : RoundInt(double(frame.TextTopPixel) * f - (down - height) / 2);
    } else {
        // A fixed margin and header are converted to printer pixels, and the window starts that
        // far left of and above the frame.
        const int m = FloorInt(Mm(layout.LayoutMargin) / layout.PageTwipsX);
        const int h = FloorInt(Mm(layout.LayoutHeader) / layout.PageTwipsY);
        layout.PageLeft = RoundInt(double(frame.FrameLeftPixel) * f - m);
        layout.PageTop = graphLandscape ? RoundInt(double(frame.TextTopPixel) * f + h)
                                        : RoundInt(double(frame.TextTopPixel) * f - h);
    }
    const int pageAcross = FloorInt(layout.PageWidth / layout.PageTwipsX);
    const int pageDown = FloorInt(layout.PageHeight / layout.PageTwipsY);
    // The window spans one page of printer pixels, plus one at the right or bottom. In landscape
    // the bottom lies below the top in value, because y grows up the page.
    if (graphLandscape) {
        layout.PageRight = layout.PageLeft + pageAcross + 1;
        layout.PageBottom = layout.PageTop - pageDown;
    } else {
        layout.PageRight = layout.PageLeft + pageAcross;
        layout.PageBottom = layout.PageTop + pageDown + 1;
    }
}

} // namespace graph
