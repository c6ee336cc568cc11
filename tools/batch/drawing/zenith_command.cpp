/*
 * Paints the zenith sky chart of a moment into a square image file. SetUpSkyChart fills the chart
 * from the settings, --grid, --dusk and the site's custom horizon. RenderZenith then prepares,
 * sizes and paints the chart in that order and writes the image.
 */
#include "batch/drawing/zenith_command.h"

#include "batch/drawing/batch_moment.h"
#include "batch/drawing/image_file.h"
#include "batch/drawing/rendered_graph.h"
#include "data/horizon_file.h"
#include "sky/zenith/paint_sky.h"
#include "sky/zenith/zenith_setup.h"
#include "ui/image_surface.h"

namespace batch {

namespace {

constexpr int DefaultSize = 800;
constexpr int SmallestSize = 100;
constexpr int LargestSize = 8192;

} // namespace

void SetUpSkyChart(sky::ZenithChart& chart, const sky::SkyMoment& moment, const Arguments& args,
                   const CommandContext& context)
{
    const QString folder = QString::fromStdString(ProgramFolderOf(args, context));
    const data::Preferences preferences = ReadSettings(folder.toStdString());
    // The chart keeps a pointer to the moment, so the moment must outlive the chart; in
    // RenderZenith both are locals of the same scope.
    chart.moment = &moment;
    chart.skyDataFolder = folder;
    sky::LoadZenithSettings(chart, preferences, false);
    // --grid presses the window's "Grids" button.
    chart.options.HORIZONGRIDSON = chart.options.HORIZONGRIDSON || args.Has("grid");
    chart.skyColours = sky::SkyColoursFrom(preferences, args.Has("dusk"));
    // Without a stored horizon for the trimmed site name, the chart keeps the horizon it already
    // had.
    if (const auto horizon = data::LoadHorizon(folder, moment.siteName.trimmed()))
        chart.customHorizon = *horizon;
}

void RenderZenith(const Arguments& args, const CommandContext& context, const std::string& path)
{
    // Render reaches this only with --view present, so the Text call in the message has a value.
    if (args.OptionalText("view") != "zenith")
        throw UsageError("--view must be zenith or horizon: " + args.Text("view"));
    const int size = args.WholeNumberOr("size", SmallestSize, LargestSize, DefaultSize);
    const sky::SkyMoment moment = BatchSkyMoment(args, context);
    sky::ZenithChart chart;
    SetUpSkyChart(chart, moment, args, context);
    ui::ImageSurface surface(QSize(size, size));
    sky::PrepareZenithChart(chart);
    // Sizing uses the surface's vertical DPI, which is why the surface is made before the chart is
    // sized.
    sky::SizeZenithChart(chart, size, size, surface.DpiY());
    sky::PaintSky(surface, chart);
    WriteImageFile(surface.Image(), path, args.Has("night-vision"));
    context.out << "file,width,height\n" << path << ',' << size << ',' << size << '\n';
}

} // namespace batch
