#pragma once
// The print command: the graph, the lunar calendar or a page of the caller's on the printer, with
// Printing set for its duration and the printer's orientation given back afterwards.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "graph/print/print_layout.h"
#include "graph/run/graph_host.h"

#include <QSize>

#include <functional>

class QPrinter;

namespace graph {

// What the page takes from the screen: the main window's font size and the screen's vertical
// density (the printer's font is as much larger as its pixels are smaller, times the factor), and
// picFrame's size in pixels (the lunar calendar's frame).
struct ScreenMeasures {
    double fontPoints = 8.25;
    double dpiY = 96;
    QSize framePixels;
};

// The measures of picFrame's surface.
ScreenMeasures ScreenMeasuresOf(const ui::Surface& frame);

// PrinterAvailable: the printer's page can be read; else "Printer not found" and false.
bool PrinterAvailable(const QPrinter* printer);

// SetupPrinter's first steps, for the print and for the page layout dialog: the page of
// PRINTERORIENTATION, the printer offsets of PRINTLEFT and PRINTTOP, and the layout of the factor.
void ApplyPrinterPage(PageLayoutState& layout, const ui::PrinterPage& printer, const data::Preferences& preferences,
                      const TextBands& frame, bool graphLandscape);

// The frame whose extents the page lays out: the graph's text bands, or the lunar calendar's frame.
TextBands PrintedFrame(const GraphState& state, const ScreenMeasures& screen);

// PrintTimetable: stops unless the printer is available (and for "World map"); PRINTGREY prints in
// grey levels. False when nothing was printed.
bool PrintTimetable(GraphState& state, const data::Preferences& preferences, PageLayoutState& layout,
                    QPrinter* printer, const ScreenMeasures& screen, GraphHost& host);

} // namespace graph
