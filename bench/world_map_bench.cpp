// The world map as the minute timer and a resize redraw it: base map plus daylight shading at
// 1440 x 720 with the shipped WORLD.DAT. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include "data/preferences.h"
#include "ui/image_surface.h"
#include "world/daylight/altitude_curves.h"
#include "world/daylight/shading.h"
#include "world/map/base_map.h"
#include "world/map/projection.h"
#include "world/prepare_world_map.h"

#include <QDateTime>

namespace {

// The view is prepared once: default preferences, London, 2024-03-20 0h UTC, the shipped
// WORLD.DAT, and a size of 1440 x 720 with its pixels computed. Only the drawing is then timed.
world::WorldMapView PreparedView(bool dayMode)
{
    data::Preferences preferences;
    data::ResetPreferences(preferences);
    world::WorldMapView view;
    world::PrepareWorldMap(view, preferences, {QStringLiteral("London"), 0.1, 51.5, 0}, false,
                           QDateTime(QDate(2024, 3, 20), QTime(0, 0), Qt::UTC));
    view.Data = world::LoadWorldData(QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder/WORLD.DAT"));
    view.DataLoaded = true;
    view.DayMode = dayMode;
    view.MoonOn = true;
    view.PoliticalOn = true;
    // The map is sized before WorldPixels, and the size matches the 1440 x 720 surface it is drawn
    // on.
    world::SetupWorldMap(view, 1440, 720);
    world::WorldPixels(view);
    return view;
}

void BaseMapAndShading(benchmark::State& state)
{
    world::WorldMapView view = PreparedView(state.range(0) != 0);
    ui::ImageSurface surface(QSize(1440, 720));
    // Each pass draws the base map, then computes the altitude curves and their polygons again
    // before shading over it.
    for (auto _ : state) {
        world::DrawBaseMap(surface, view);
        world::AltitudeCurves(view);
        world::CurvePolygons(view);
        world::DrawShading(surface, view);
    }
}
// Arg 1 runs day mode and Arg 0 the other mode, since any non-zero range(0) selects day mode.
BENCHMARK(BaseMapAndShading)->Arg(1)->Arg(0)->ArgName("dayMode")->Unit(benchmark::kMillisecond);

} // namespace
