/*
 * Paints the world map for a UT moment into an image file and reports a point's daylight status as
 * CSV. Both paths parse --moment and let PreparedView shift it to the site's zone before
 * PrepareWorldMap runs. RenderWorldMap then applies the mode and layer options, loads the view's
 * data and paints onto an ImageSurface. WorldStatusCommand instead reads the status of a view
 * prepared for an unnamed point with zero hours from UT.
 */
#include "batch/drawing/world_commands.h"

#include "batch/drawing/image_file.h"
#include "batch/site_options.h"
#include "data/settings_file.h"
#include "ui/image_surface.h"
#include "world/paint_world_map.h"
#include "world/prepare_world_map.h"
#include "world/status/point_status.h"

#include <QDateTime>

namespace batch {
namespace {

constexpr int DefaultWorldHeight = 720;
constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

QDateTime Moment(const Arguments& args)
{
    const std::string text = args.Text("moment");
    QDateTime moment = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-ddTHH:mmZ"));
    // Text that does not match the pattern gives an invalid QDateTime and is refused.
    if (!moment.isValid())
        throw UsageError("--moment must be YYYY-MM-DDTHH:MMZ: " + text);
    // The parsed fields are then read as UT rather than as local time.
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

void ApplyMode(const Arguments& args, world::WorldMapView& view)
{
    const std::string mode = args.OptionalText("mode").value_or("Day");
    if (mode != "Day" && mode != "Night" && mode != "Map")
        throw UsageError("--mode must be Day, Night or Map: " + mode);
    // Map mode counts as day mode; the Moon is drawn only outside Map mode, and only with --moon.
    view.DayMode = mode != "Night";
    view.MapOnly = mode == "Map";
    view.MoonOn = !view.MapOnly && args.Has("moon");
}

// The view of the moment: the site's local time is UT plus its zone.
world::WorldMapView PreparedView(const Arguments& args, const data::Preferences& preferences, const world::WorldSite& site)
{
    world::WorldMapView view;
    const QDateTime ut = Moment(args);
    // ZoneMinutes gives minutes, so multiplying by 60 gives seconds: a zone of 120 minutes adds
    // 7200 seconds to UT.
    world::PrepareWorldMap(view, preferences, site, false, ut.addSecs(60LL * world::ZoneMinutes(site, false)));
    return view;
}

// Rounded to one decimal place: 12.345 gives "12.3".
QString Altitude(double degrees)
{
    return QString::number(degrees, 'f', 1);
}

} // namespace

void RenderWorldMap(const Arguments& args, const data::Preferences& preferences, const data::Site& site,
                    const std::string& programFolder, const std::string& path, std::ostream& out)
{
    const int height = args.WholeNumberOr("height", SmallestSide, LargestSide, DefaultWorldHeight);
    // The width defaults to twice the height, 1440 for the default 720; a given width is clamped
    // on its own, so that ratio is not kept.
    const int width = args.WholeNumberOr("width", SmallestSide, LargestSide, 2 * height);
    world::WorldMapView view = PreparedView(args, preferences, {site.name, site.westLongitude, site.latitude, site.hoursFromUt});
    ApplyMode(args, view);
    view.GridOn = args.Has("grid");
    view.MarkersOn = args.Has("markers");
    view.PoliticalOn = args.Has("political");
    world::LoadViewData(view, QString::fromStdString(programFolder));
    ui::ImageSurface surface(QSize(width, height));
    world::PaintWorldMap(surface, view, world::WorldPaintOrder::MainWindow);
    WriteImageFile(surface.Image(), path, args.Has("night-vision"));
    out << "file,width,height\n" << path << ',' << width << ',' << height << '\n';
}

void WorldStatusCommand(const Arguments& args, const CommandContext& context)
{
    std::ostream& out = context.out;
    const BatchSite point = ReadSite(args, context.executableFolder);
    data::Preferences preferences;
    data::LastImportList lastImports;
    data::ReadPreferences(QString::fromStdString(ProgramFolderOf(args, context)), preferences, lastImports);
    // The point has an empty name and 0 hours from UT, so the shift PreparedView applies comes
    // from ZoneMinutes of that site alone.
    const world::WorldMapView view = PreparedView(args, preferences, {"", point.westLongitudeDeg, point.latitudeDeg, 0});
    const world::PointStatus status = world::SiteStatus(view);
    out << "class,sun,sun_altitude,moon,moon_altitude\n"
        << status.daylightClass.toStdString() << ',' << status.sunText.toStdString() << ','
        << Altitude(status.sunAltitude).toStdString() << ',' << status.moonText.toStdString() << ','
        << Altitude(status.moonAltitude).toStdString() << '\n';
}

} // namespace batch
