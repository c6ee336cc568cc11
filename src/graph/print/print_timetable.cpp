/*
 * Prints the timetable. It checks the printer, sets the page orientation and colour mode from the
 * preferences, and lays out the printed frame at the factor the layout settles on. It then scales
 * a painter surface so that one unit is one printer pixel, and hands it to PrintGraph.
 * PrintSession holds the Printing flag and restores the printer's orientation and colour mode on
 * every return after it is made. ApplyPrinterPage is shared with the page layout dialog, so both
 * compute the same layout from the same preferences.
 */
#include "graph/print/print_timetable.h"

#include "graph/layout/graph_setup.h"
#include "graph/print/print_graph.h"
#include "graph/rounding.h"
#include "ui/message_box.h"
#include "ui/painter_surface.h"

#include <QPageLayout>
#include <QPrinter>

namespace graph {

namespace {

constexpr double StatusGapLines = 1.5;

// Printing is set, and the printer's orientation and colour mode are kept, for the print's duration.
class PrintSession {
public:
    PrintSession(GraphState& state, QPrinter& printer)
        : state_(state), printer_(printer), orientation_(printer.pageLayout().orientation()),
          colourMode_(printer.colorMode())
    {
        state_.Printing = true;
    }
    ~PrintSession()
    {
        state_.Printing = false;
        printer_.setPageOrientation(orientation_);
        printer_.setColorMode(colourMode_);
    }
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

private:
    GraphState& state_;
    QPrinter& printer_;
    QPageLayout::Orientation orientation_;
    QPrinter::ColorMode colourMode_;
};

// The printer's font: "Courier New", bold, as large against the graph as the screen's.
void SetPrinterFont(ui::Surface& page, const ScreenMeasures& screen, int factor)
{
    page.SetFontName(QStringLiteral("Courier New"));
    page.SetFontBold(true);
    // Points are scaled by screen dpi over printer dpi. At 8.25 pt on a 96 dpi screen with a 600
    // dpi printer and factor 2, this gives 8.25 × 96 / 600 × 2 = 2.64 points, so the text keeps
    // its size relative to the graph's pixels.
    page.SetFontSize(screen.fontPoints * screen.dpiY / page.DpiY() * factor);
    page.SetFillStyle(ui::FillStyle::Transparent);
}

} // namespace

ScreenMeasures ScreenMeasuresOf(const ui::Surface& frame)
{
    return {frame.CurrentFont().pointSizeF(), frame.DpiY(), QSize(frame.PixelWidth(), frame.PixelHeight())};
}

bool PrinterAvailable(const QPrinter* printer)
{
    if (ui::ReadPrinterPage(printer))
        return true;
    ui::ShowMessage(QStringLiteral("Printer not found"));
    return false;
}

void ApplyPrinterPage(PageLayoutState& layout, const ui::PrinterPage& printer, const data::Preferences& preferences,
                      const TextBands& frame, bool graphLandscape)
{
    SetPrintPage(layout, printer, preferences.PRINTERORIENTATION);
    SetPrinterOffsets(layout, preferences.PRINTLEFT, preferences.PRINTTOP);
    PrintLayout(layout, frame, graphLandscape, preferences.PRINTPIXFACTOR);
}

TextBands PrintedFrame(const GraphState& state, const ScreenMeasures& screen)
{
    if (state.Type != GraphType::LunarCalendar)
        return state.Geometry.Text;
    const int gap = RoundInt(StatusGapLines * screen.fontPoints * screen.dpiY / 72);
    return LunarFrameBands(state.Lunar, screen.framePixels.width(), screen.framePixels.height(), gap);
}

bool PrintTimetable(GraphState& state, const data::Preferences& preferences, PageLayoutState& layout,
                    QPrinter* printer, const ScreenMeasures& screen, GraphHost& host)
{
    // "World map" is never printed, and a stale ephemeris has no table to draw from; each case
    // returns false with nothing printed.
    if (!PrinterAvailable(printer) || state.Type == GraphType::WorldMap || !state.EphemerisCurrent)
        return false;
    BusyPointer busy(host);
    // Made only after the checks above, so an early return there leaves the printer and Printing
    // untouched. Every return from here on restores them.
    PrintSession session(state, *printer);

    // SetupPrinter: the page of the chosen orientation, which the printer then takes.
    SetFrameLand(state.Geometry, state.Type, preferences);
    const TextBands frame = PrintedFrame(state, screen);
    // The first read gives the printer's own orientation, which SetPrintPage keeps when
    // PRINTERORIENTATION is neither 1 nor 2. The page is read again below so that the layout uses
    // the page as the printer reports it after the orientation is set.
    SetPrintPage(layout, *ui::ReadPrinterPage(printer), preferences.PRINTERORIENTATION);
    printer->setPageOrientation(layout.PrintLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setColorMode(data::IsOn(preferences.PRINTGREY) ? QPrinter::GrayScale : QPrinter::Color);
    const std::optional<ui::PrinterPage> page = ui::ReadPrinterPage(printer);
    if (!page)
        return false;
    // The lunar calendar is laid out with y growing downwards, whatever the graph geometry's
    // Landscape says.
    const bool landscapeGraph = state.Type != GraphType::LunarCalendar && state.Geometry.Landscape;
    ApplyPrinterPage(layout, *page, preferences, frame, landscapeGraph);
    // The factor PrintLayout settled on, within 1 and MaxPixelFactor, is copied into the state.
    state.PrintPixelFactor = layout.PrintPixelFactor;

    ui::PainterSurface surface(*printer);
    if (!surface.IsActive())
        return false;
    SetPrinterFont(surface, screen, layout.PrintPixelFactor);
    // The window's top and bottom are those of the device, so that one unit is one printer pixel.
    const double down = landscapeGraph ? -1 : 1;
    // With a landscape graph's y growing upwards, the bottom is PageTop minus the device height,
    // so the window runs downwards on the page.
    surface.SetScale(layout.PageLeft, layout.PageTop, layout.PageLeft + surface.PixelWidth(),
                     layout.PageTop + down * surface.PixelHeight());
    PaintContext paint{state, preferences, {surface, surface, surface, surface}};
    PrintGraph(paint, layout, frame);
    // The result is whether the painter finished the page.
    return surface.Finish();
}

} // namespace graph
