#include "batch/drawing/rendered_graph.h"

#include "astro/calendar.h"
#include "batch/drawing/render_object.h"
#include "batch/site_options.h"
#include "calendar/lunar/lunar_calendar.h"
#include "data/settings_file.h"
#include "ui/message_box.h"

#include <QGuiApplication>

#include <algorithm>

namespace batch {

namespace {

constexpr int DefaultWidth = 1200;
constexpr int DefaultHeight = 800;
constexpr int SmallestSide = 200;
// A bound on the picture when it grows to hold every line: 5000 lines of 10 pixels would not fit in
// memory comfortably; lines beyond it are left out, as a window too small for them leaves them out.
constexpr int LargestSide = 16384;

// --day-pixels N: the DAYPIXELS setting for this picture, within the range the settings accept.
void ApplyDayPixels(const Arguments& args, data::Preferences& preferences)
{
    if (args.Has("day-pixels"))
        preferences.DAYPIXELS = static_cast<std::int16_t>(args.WholeNumber("day-pixels", 1, 10));
}

// The dates as Julian day numbers, which the request reads in the Julian entry style; a list has
// its one date (--date, or --from).
graph::GraphRequest RequestOf(const Arguments& args, graph::GraphType type, const std::string& programFolder)
{
    auto julianText = [&](const char* option) {
        return QString::number(astro::DateToJulian(args.Date(option)), 'f', 1);
    };
    graph::GraphRequest request;
    if (type == graph::GraphType::List) {
        request.startText = julianText(args.Has("from") ? "from" : "date");
    } else {
        request.startText = julianText("from");
        request.finishText = julianText("to");
    }
    request.dateRules.julianStyle = true;
    request.programFolder = QString::fromStdString(programFolder);
    return request;
}

// Draws as "&Draw Graph" does; a refused request's message becomes the usage error.
void DrawRequested(graph::OffscreenGraph& graph, const graph::GraphRequest& request)
{
    ui::MessageRecorder messages;
    const bool accepted = graph.Request(request);
    if (!messages.Messages().empty())
        throw UsageError(messages.LastText().simplified().toStdString());
    if (!accepted || !graph.State().EphemerisCurrent)
        throw UsageError("nothing to draw");
}

// --rows: the lunar calendar's rows, as its "Week", "Fortnight" and "Month" buttons choose them.
void ChooseLunarRows(const Arguments& args, data::Preferences& preferences)
{
    const std::string rows = args.OptionalText("rows").value_or("Week");
    if (rows != "Week" && rows != "Fortnight" && rows != "Month")
        throw UsageError("--rows must be Week, Fortnight or Month: " + rows);
    preferences.LUNARDISPLAYTYPE = QString::fromStdString(rows);
}

// Heightens the frame by the lunar calendar's rows that did not fit.
void GrowToShowEveryRow(graph::OffscreenGraph& graph, QSize frame)
{
    const calendar::LunarCalendar& lunar = graph.State().Lunar;
    const calendar::LunarCells cells = lunar.Cells();
    if (!cells.Drawable() || cells.visibleRows >= lunar.RowCount())
        return;
    frame.setHeight(std::min(frame.height() + (lunar.RowCount() - cells.visibleRows) * cells.cellPixels, LargestSide));
    graph.ResizeFrame(frame);
}

// Widens (landscape) or heightens (portrait) the frame by the lines that did not fit.
void GrowToShowEveryLine(graph::OffscreenGraph& graph, QSize frame, bool widthGiven, bool heightGiven)
{
    if (graph.State().Type == graph::GraphType::LunarCalendar) {
        if (!heightGiven)
            GrowToShowEveryRow(graph, frame);
        return;
    }
    const graph::GraphGeometry& g = graph.State().Geometry;
    const bool growable = g.Landscape ? !widthGiven : !heightGiven;
    if (!growable || !g.Drawable() || g.VisibleDays >= g.DayCount)
        return;
    const int missing = (g.DayCount - g.VisibleDays) * g.LinePixels;
    if (g.Landscape)
        frame.setWidth(std::min(frame.width() + missing, LargestSide));
    else
        frame.setHeight(std::min(frame.height() + missing, LargestSide));
    graph.ResizeFrame(frame);
}

// Days left out of the picture are a wrong result unless said: the size limit, or a size given
// too small for the range at the day width in force.
void ReportDaysLeftOut(const char* command, const graph::GraphGeometry& g, std::ostream& err)
{
    if (!g.Drawable() || g.VisibleDays >= g.DayCount)
        return;
    err << "noctigram-batch: " << command << " drew " << g.VisibleDays << " of " << g.DayCount
        << " days; a larger --width/--height or a smaller --day-pixels shows them all\n";
}

} // namespace

void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "noctigram-batch";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

data::Preferences ReadSettings(const std::string& folder)
{
    data::Preferences preferences;
    data::LastImportList lastImports;
    data::ReadPreferences(QString::fromStdString(folder), preferences, lastImports);
    return preferences;
}

data::Site SiteRecord(const Arguments& args, const std::string& executableFolder)
{
    const BatchSite site = ReadSite(args, executableFolder);
    data::Site record;
    record.name = QString::fromStdString(args.OptionalText("site").value_or("Batch site"));
    record.latitude = static_cast<float>(site.latitudeDeg);
    record.westLongitude = static_cast<float>(site.westLongitudeDeg);
    record.hoursFromUt = static_cast<float>(site.hoursFromUt);
    return record;
}

std::unique_ptr<graph::OffscreenGraph> DrawGraphOfOptions(const char* command, const Arguments& args,
                                                          const CommandContext& context)
{
    const graph::GraphType type = ReadRenderType(args);
    const bool widthGiven = args.Has("width");
    const bool heightGiven = args.Has("height");
    const QSize frame(args.WholeNumberOr("width", SmallestSide, LargestSide, DefaultWidth),
                      args.WholeNumberOr("height", SmallestSide, LargestSide, DefaultHeight));
    const std::string programFolder = ProgramFolderOf(args, context);
    const data::Site site = SiteRecord(args, context.executableFolder);
    const graph::GraphRequest request = RequestOf(args, type, programFolder);

    EnsureGuiApplication();
    data::Preferences preferences = ReadSettings(programFolder);
    preferences.CurrentType = graph::GraphTypeName(type);
    ApplyDayPixels(args, preferences);
    if (args.Has("day-mode"))
        preferences.DAYMODE = -1;
    if (type == graph::GraphType::LunarCalendar)
        ChooseLunarRows(args, preferences);
    auto graph = std::make_unique<graph::OffscreenGraph>(preferences, frame);
    graph->SetSite(site);
    ChooseRenderObject(args, type, request.programFolder, graph->Preferences(), graph->State(), context.err);
    ChooseRenderMask(args, request.programFolder, graph->Preferences(), graph->State());
    graph->State().DuskShown = args.Has("dusk");
    graph->State().GridShown = args.Has("grid");
    DrawRequested(*graph, request);
    GrowToShowEveryLine(*graph, frame, widthGiven, heightGiven);
    ReportDaysLeftOut(command, graph->State().Geometry, context.err);
    return graph;
}

} // namespace batch
