/*
 * Prints the darkness graph of the drawing options into a PDF file. PrintCommand checks the output
 * path and the type, has DrawGraphOfOptions build and draw the graph, turns the options into a
 * page layout through LayoutOfOptions, and hands state, preferences, layout and a PDF printer to
 * PrintTimetable. A refused print becomes a UsageError carrying the last recorded message, or a
 * generic one when none was recorded.
 */
#include "batch/drawing/print_command.h"

#include "batch/drawing/image_file.h"
#include "batch/drawing/rendered_graph.h"
#include "graph/print/print_timetable.h"
#include "ui/message_box.h"
#include "ui/printer.h"

#include <QPrinter>

namespace batch {

namespace {

constexpr int LargestFactor = 100;
constexpr int LargestOffsetMm = 1000;

// The page layout dialog's values as it applies them, then the command line's.
graph::PageLayoutState LayoutOfOptions(const Arguments& args, data::Preferences& preferences)
{
    // The scale goes into the graph's own preferences, which PrintTimetable later receives, rather
    // than into the layout; it must lie from 1 to LargestFactor.
    if (args.Has("scale"))
        preferences.PRINTPIXFACTOR = static_cast<std::int16_t>(args.WholeNumber("scale", 1, LargestFactor));
    if (args.Has("grey"))
        preferences.PRINTGREY = data::FlagOn;
    graph::PageLayoutState layout;
    layout.LayoutCentre = data::IsOn(preferences.CENTREPRINT);
    layout.LayoutMargin = preferences.PRINTMARGIN;
    layout.LayoutHeader = preferences.PRINTHEADER;
    // Either offset alone turns centring off and the other falls back to 0 mm: --left 15 alone
    // gives a margin of 15 and a header of 0.
    if (args.Has("left") || args.Has("top")) {
        layout.LayoutCentre = false;
        layout.LayoutMargin = args.WholeNumberOr("left", 0, LargestOffsetMm, 0);
        layout.LayoutHeader = args.WholeNumberOr("top", 0, LargestOffsetMm, 0);
    }
    return layout;
}

} // namespace

void PrintCommand(const Arguments& args, const CommandContext& context)
{
    const std::string path = args.Text("out");
    if (ImageFileKindOf(path) != ImageFileKind::Pdf)
        throw UsageError("--out must name a .pdf file: " + path);
    if (args.OptionalText("type") == "World map")
        throw UsageError("the world map is not printed");
    const auto graph = DrawGraphOfOptions("print", args, context);
    graph::PageLayoutState layout = LayoutOfOptions(args, graph->Preferences());
    const auto printer = ui::MakePdfPrinter(QString::fromStdString(path));
    // The recorder is made before printing so that a message raised during PrintTimetable can be
    // read back for the error below.
    ui::MessageRecorder messages;
    const graph::ScreenMeasures screen = graph::ScreenMeasuresOf(graph->Pictures().frame);
    if (!graph::PrintTimetable(graph->State(), graph->Preferences(), layout, printer.get(), screen, *graph))
        throw UsageError(messages.Messages().empty() ? "cannot write " + path
                                                     : messages.LastText().toStdString());
    // The factor reported is read from the layout after PrintTimetable has run.
    context.out << "file,factor\n" << path << ',' << layout.PrintPixelFactor << '\n';
}

} // namespace batch
