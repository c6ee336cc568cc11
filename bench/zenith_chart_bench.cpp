// The zenith chart of a new moment: the date and horizon stages of the sky tables built from the
// shipped SKY.DAT, then every layer drawn at 800 x 800 (all grids, stars to the naked-eye limit,
// names, constellations, Milky Way and zodiacal light on a dark night). Goal: under 40 ms.
// The horizon view's panorama of the same moment at 1200 x 387, every layer it has. Goal: under 40 ms.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "data/preferences.h"
#include "sky/data/sky_data_file.h"
#include "sky/data/sky_stages.h"
#include "sky/horizon/horizon_view.h"
#include "sky/horizon/paint_horizon.h"
#include "sky/zenith/paint_sky.h"
#include "sky/zenith/zenith_setup.h"
#include "ui/image_surface.h"

#include <QGuiApplication>

namespace {

constexpr int ChartPixels = 800;

// Text needs a GUI application; one lives for the whole run.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "zenith_chart_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

// A moonless dark night at London, 2024-09-01 22:00 UT: the Sun 18 degrees down, the Milky Way high.
sky::SkyMoment DarkNight()
{
    sky::SkyMoment m;
    m.moment = astro::DateToJulian({2024, 9, 1}) + 22.0 / 24;
    m.latitude = 51.48 * 0.017453292519943295;
    m.sun = {-20, 330};
    m.moon = {-30, 60};
    m.sunLongitude = 159.4 * 0.017453292519943295;
    m.subject = sky::MomentSubject::Moon;
    return m;
}

void EveryLayer(sky::ZenithChart& chart)
{
    sky::SkyViewOptions& o = chart.options;
    o.HORIZONGRIDSON = o.HORIZONLABELSON = o.HORIZONBACKGROUNDON = o.HORIZONSTARSON = o.HORIZONHAZEON = true;
    o.HORIZONON = true;
    o.SHOWALTAZGRID = o.SHOWEQUATORIALGRID = o.SHOWECLIPTICGRID = o.SHOWGALACTICGRID = true;
    o.SHOWEQUATOR = o.SHOWECLIPTIC = o.SHOWGALACTIC = o.SHOWCARDINAL = true;
    o.SHOWZODIAC = o.SHOWMILKY = o.SHOWSTARS = o.SHOWCONSTELLATIONS = o.SHOWSTARNAMES = true;
    o.STARMAGLIMIT = 6.5;
    o.STARNAMEMAGLIMIT = 2.5;
    o.hazeAltitude = 0.05;
    for (int azimuth = 200; azimuth < 260; ++azimuth)
        chart.customHorizon[azimuth] = 8;
}

// The chart of the dark night with every layer on, drawing from `tables` read from the shipped
// SKY.DAT; false (and the benchmark skipped) when that file holds no stars.
bool SetUpDarkNight(benchmark::State& state, sky::ZenithChart& chart, const sky::SkyMoment& moment,
                    sky::SkyTables& tables)
{
    EnsureApplication();
    data::Preferences preferences;
    data::ResetPreferences(preferences);
    if (!sky::LoadSkyData(tables, QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder")) || tables.Stars.Catalogue.empty()) {
        state.SkipWithError("programfolder/SKY.DAT is missing or holds no stars");
        return false;
    }
    chart.moment = &moment;
    chart.tables = &tables;
    sky::LoadZenithSettings(chart, preferences, false);
    chart.skyColours = sky::SkyColoursFrom(preferences, true);
    EveryLayer(chart);
    return true;
}

void NewMomentEveryLayer(benchmark::State& state)
{
    const sky::SkyMoment moment = DarkNight();
    sky::SkyTables tables;
    sky::ZenithChart chart;
    if (!SetUpDarkNight(state, chart, moment, tables))
        return;
    ui::ImageSurface surface(QSize(ChartPixels, ChartPixels));
    for (auto _ : state) {
        // A click: a moment more than 1000 days from the last, so the date stages are built again.
        sky::InvalidateSkyDates(tables);
        sky::PrepareZenithChart(chart);
        sky::SizeZenithChart(chart, ChartPixels, ChartPixels, surface.DpiY());
        sky::PaintSky(surface, chart);
    }
    state.counters["stars"] = double(tables.Stars.Catalogue.size());
}
BENCHMARK(NewMomentEveryLayer)->Unit(benchmark::kMillisecond);

void NewMomentHorizonView(benchmark::State& state)
{
    constexpr int Width = 1200, Height = 387;
    const sky::SkyMoment moment = DarkNight();
    sky::SkyTables tables;
    sky::HorizonView view;
    if (!SetUpDarkNight(state, view.sky, moment, tables))
        return;
    ui::ImageSurface surface(QSize(Width, Height));
    for (auto _ : state) {
        sky::InvalidateSkyDates(tables);
        sky::PrepareHorizonView(view);
        sky::SizeHorizonView(view, Width, Height, 12000, surface.DpiX());
        sky::PaintHorizonView(surface, view);
    }
}
BENCHMARK(NewMomentHorizonView)->Unit(benchmark::kMillisecond);

} // namespace
