/*
 * Draws the zenith chart's stars, planets, their names and the constellation names from the
 * Horizon tables of the chart's SkyTables. EnsureSkyTables must run first. It loads the sky data
 * once, brings the star, star-name and constellation stages up to the chart's moment, and fills
 * the planet tables only while they are empty. Records below the horizon are skipped, and so are
 * those fainter than StarLimit: the sun-altitude limit or STARMAGLIMIT, whichever is brighter.
 * Names use the tighter of that and STARNAMEMAGLIMIT. Stored positions are in radians and pass
 * through PointOf to TransformFlatSky in degrees.
 */
#include "sky/zenith/star_layers.h"

#include "astro/constants.h"
#include "sky/data/constellation_names.h"
#include "sky/data/sky_data_file.h"
#include "sky/data/sky_planets.h"
#include "sky/data/sky_stages.h"
#include "sky/zenith/plot_star.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>

namespace sky {

namespace {

// Chart pictures above these heights (twips) name constellations of styles "N" and "T" in full.
constexpr double FullNamesNTwips = 6500;
constexpr double FullNamesTTwips = 8000;
// Rings of brightness a star's colour steps down by, over the sky's blue.
constexpr double BrightnessRings = 7;
// A name starts this many pixels right of and above its star.
constexpr double NameRightPixels = 3;
constexpr double NameAbovePixels = 2;

// Each record's RA and Dec fields are passed in here as azimuth and altitude.
QPointF PointOf(const ZenithChart& chart, float azimuth, float altitude)
{
    return TransformFlatSky(chart.view, azimuth * astro::RadToDeg, altitude * astro::RadToDeg);
}

double Step(const ZenithChart& chart)
{
    // For a sky colour whose blue is 150, each of the seven rings steps by (255 - 150) / 7 = 15. A
    // fully blue sky gives a step of 0.
    return (255 - chart.skyColour.blue()) / BrightnessRings;
}

template <class Record, class ClassOf>
void PlotRecords(ui::Surface& surface, const ZenithChart& chart, const std::vector<Record>& records,
                 bool withExtinction, ClassOf classOf)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawWidth(1);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetDrawMode(ui::DrawMode::Copy);
    const double limit = StarLimit(chart);
    const double step = Step(chart);
    const double pixel = chart.view.onePixel;
    for (const Record& record : records) {
        if (!record.AboveHorizon)
            continue;
        // Extinction is added only when asked for: magnitude 6.2 plus extinction 0.4 gives 6.6,
        // which is past a limit of 6.5 and is skipped.
        const double m = record.Magnitude + (withExtinction ? record.Extinction : 0);
        if (m > limit)
            continue;
        const QPointF p = PointOf(chart, record.RA, record.Dec);
        PlotStar(surface, p.x(), p.y(), m, step, classOf(record), pixel, pixel);
    }
}

void NameObjects(ui::Surface& surface, const ZenithChart& chart, const std::vector<NamedSkyObject>& objects,
                 bool withExtinction, const QColor& colour)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    // With a star limit of 4 and a name limit of 1.5, only objects of magnitude 1.5 or brighter
    // are named.
    const double limit = std::min(StarLimit(chart), chart.options.STARNAMEMAGLIMIT);
    const double pixel = chart.view.onePixel;
    for (const NamedSkyObject& object : objects) {
        if (!object.AboveHorizon || object.Magnitude + (withExtinction ? object.Extinction : 0) > limit)
            continue;
        const QPointF p = PointOf(chart, object.RA, object.Dec);
        surface.DrawText(p.x() + NameRightPixels * pixel, p.y() + NameAbovePixels * pixel,
                         QString::fromLatin1(object.Name.c_str()).trimmed(), colour);
    }
}

} // namespace

void EnsureSkyTables(ZenithChart& chart)
{
    // Without a moment, nothing is loaded or staged.
    if (!chart.moment)
        return;
    SkyTables& t = *chart.tables;
    // Sky data is loaded once. An empty folder takes the loader's default source.
    if (!t.SkyDataLoaded) {
        if (chart.skyDataFolder.isEmpty())
            LoadSkyData(t);
        else
            LoadSkyData(t, chart.skyDataFolder);
    }
    const SkyMoment& m = *chart.moment;
    // The isophote sets are built by the layers that draw them (the zenith chart only); these
    // tables serve both sky views and the labels of a mouse press.
    const StageMoment at = StagesOf(m);
    EnsureStarStages(t, at);
    EnsureStarNameStages(t, at);
    EnsureConstellationStages(t, at);
    // Planet tables are filled only while they are empty. A filled table is kept as it is.
    if (t.Planets.Date.empty())
        SkyPlanets(t, m.moment);
    if (t.Planets.Horizon.empty())
        PlanetsToHorizon(t, m.moment, m.westLongitude, m.latitude, chart.planetsDrawnAsObjects);
}

double StarLimit(const ZenithChart& chart)
{
    // In twilight, a limiting magnitude of 3 from the sun's altitude wins over an option of 6.5.
    return std::min(LimitingMagnitude(chart.SunAltitude()), chart.options.STARMAGLIMIT);
}

void DrawStars(ui::Surface& surface, const ZenithChart& chart)
{
    PlotRecords(surface, chart, chart.tables->Stars.Horizon, chart.options.SHOWEXTINCTION,
                [](const CatalogueStar& star) { return star.SpectralClass; });
}

void DrawPlanets(ui::Surface& surface, const ZenithChart& chart)
{
    // Planets and their names are both left out when AllPlanets() is true.
    if (!chart.AllPlanets())
        PlotRecords(surface, chart, chart.tables->Planets.Horizon, chart.options.SHOWEXTINCTION,
                    [](const NamedSkyObject& planet) { return planet.ColourClass; });
}

void DrawStarNames(ui::Surface& surface, const ZenithChart& chart)
{
    NameObjects(surface, chart, chart.tables->StarNames.Horizon, chart.options.SHOWEXTINCTION,
                chart.colours.starName);
}

void DrawPlanetNames(ui::Surface& surface, const ZenithChart& chart)
{
    // Planet names ignore extinction, unlike their dots, which follow SHOWEXTINCTION.
    if (!chart.AllPlanets())
        NameObjects(surface, chart, chart.tables->Planets.Horizon, false, chart.colours.planetName);
}

QString ConstellationLabelText(const ConstellationLabel& label, bool fullNamesN, bool fullNamesT)
{
    const ConstellationNames names = ConstellationName(label.Abbreviation);
    const QString full = QString::fromLatin1(names.name.data(), int(names.name.size()));
    const QString abbreviation = QString::fromLatin1(names.abbreviation.data(), int(names.abbreviation.size()));
    // Style 'M' always gives the full name. 'N' and 'T' give it only above their height
    // thresholds. Any other style prints the record's own abbreviation, trimmed.
    switch (label.LabelStyle) {
    case 'M': return full;
    case 'N': return fullNamesN ? full : abbreviation;
    case 'T': return fullNamesT ? full : abbreviation;
    default: return QString::fromLatin1(label.Abbreviation.c_str()).trimmed();
    }
}

void DrawConstellationNames(ui::Surface& surface, const ZenithChart& chart)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    // A picture 7000 twips high names style 'N' in full but leaves 'T' abbreviated.
    const double height = chart.view.pictureTwips;
    for (const ConstellationLabel& label : chart.tables->ConstellationLabels.Horizon) {
        if (!label.AboveHorizon)
            continue;
        const QString text = ConstellationLabelText(label, height > FullNamesNTwips, height > FullNamesTTwips);
        const QPointF p = PointOf(chart, label.RA, label.Dec);
        // Moved left by half the text's width, so the name is centred on its point.
        surface.DrawText(p.x() - surface.TextWidth(text) / 2, p.y(), text, chart.colours.constellation);
    }
}

} // namespace sky
