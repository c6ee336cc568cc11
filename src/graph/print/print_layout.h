#pragma once
// Where the graph frame lands on the printed page: the page of the chosen orientation, the largest
// print factor and offsets that keep the frame on it, and the page's coordinate window in graph
// pixels times the factor. A portrait page holds the graph in its upper half.
#include "graph/layout/graph_geometry.h"
#include "ui/printer.h"

namespace graph {

constexpr double TwipsPerMillimetre = 56.7;

// The page-layout state, kept for the whole run (lengths in mm unless said).
struct PageLayoutState {
    bool PrintLandscape = false;
    double PageWidth = 0;  // twips, for that orientation
    double PageHeight = 0;
    double PageTwipsX = 0; // twips per printer pixel along the page's width and height
    double PageTwipsY = 0;
    int PrintPixelFactor = 1;
    int MaxPixelFactor = 1;
    bool LayoutCentre = false; // CENTREPRINT, PRINTMARGIN, PRINTHEADER as last applied
    int LayoutMargin = 0;
    int LayoutHeader = 0;
    int OffsetAcross = 0; // the printer offsets along the page's width and height
    int OffsetDown = 0;
    int MaxMargin = 0;
    int MaxHeader = 0;
    int MaxPrinterLeft = 0;
    int MaxPrinterTop = 0;
    int PageLeft = 0; // the page's coordinate window
    int PageTop = 0;
    int PageRight = 0;
    int PageBottom = 0;
};

// SetPrintPage: orientation 1 portrait, 2 landscape, anything else the printer's own.
void SetPrintPage(PageLayoutState& layout, const ui::PrinterPage& printer, int orientation);

// PRINTLEFT and PRINTTOP as offsets along the page: exchanged on a portrait page.
void SetPrinterOffsets(PageLayoutState& layout, int printLeft, int printTop);

// PrintFactorLimits: MaxPixelFactor (at least 1; a frame of no width or height prints at factor 1),
// MaxMargin, MaxHeader, MaxPrinterLeft, MaxPrinterTop; PrintPixelFactor raised to 1.
void PrintFactorLimits(PageLayoutState& layout, const TextBands& frame);

// PrintLayout: the factor, within 1 and MaxPixelFactor, and the page's window for a graph whose y
// grows upwards (landscape) or downwards.
void PrintLayout(PageLayoutState& layout, const TextBands& frame, bool graphLandscape, int factor);

} // namespace graph
