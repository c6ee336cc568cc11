/*
 * Draws the horizon view's stars, planets and their names, and the constellation names, from the
 * sky tables' horizon lists. In these lists a record's RA holds the azimuth and its Dec the
 * altitude, both in radians. Each item is skipped unless AboveHorizon is set, and stars, planets
 * and their names also pass a magnitude limit. PointOf puts each item into panorama degrees, and
 * SeamCopies draws it a second time across the seam when it lies near an edge. Each routine holds
 * a SurfaceStateGuard, so its pen and font settings are restored afterwards.
 */
#include "sky/horizon/horizon_star_layers.h"

#include "astro/constants.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/horizon/horizon_view.h"
#include "sky/zenith/plot_star.h"
#include "sky/zenith/star_layers.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>

namespace sky {

namespace {

// Pictures wider than these (twips) name constellations of styles "N" and "T" in full.
constexpr double FullNamesNTwips = 11000;
// The "T" threshold is higher, so pictures between the two widths show full names for style "N"
// only.
constexpr double FullNamesTTwips = 13000;
// The gap between the sky colour's blue and 255 is split into this many brightness steps.
constexpr double BrightnessRings = 7;
// The name offsets are in device pixels and become panorama degrees through pixelX and pixelY.
constexpr double NameRightPixels = 3;
constexpr double NameAbovePixels = 2;
// A star reaches two pixels from its centre: those nearer an edge are drawn at the other too.
constexpr double StarReachPixels = 2;

// The horizon stage holds the azimuth in RA and the altitude in Dec.
template <class Record>
QPointF PointOf(const HorizonView& view, const Record& record)
{
    return {HorizonX(record.RA * astro::RadToDeg, view.orientation), record.Dec * astro::RadToDeg};
}

// `strict` picks the cut: with true, a magnitude equal to the limit is dropped, and with false it
// is drawn. `classOf` supplies the colour class passed to PlotStar.
template <class Record, class ClassOf>
void PlotRecords(ui::Surface& surface, const HorizonView& view, const std::vector<Record>& records, bool strict,
                 ClassOf classOf)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawWidth(1);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetDrawMode(ui::DrawMode::Copy);
    const double limit = StarLimit(view.sky);
    // For example, a sky blue of 45 gives (255 - 45) / 7 = 30 per step.
    const double step = (255 - view.sky.skyColour.blue()) / BrightnessRings;
    const bool extinction = view.sky.options.SHOWEXTINCTION;
    for (const Record& record : records) {
        if (!record.AboveHorizon)
            continue;
        // The magnitude is dimmed by the record's extinction only when SHOWEXTINCTION is on.
        const double m = record.Magnitude + (extinction ? record.Extinction : 0);
        if (strict ? m >= limit : m > limit)
            continue;
        const QPointF p = PointOf(view, record);
        // The seam margin is two pixels expressed in panorama degrees, so a star whose disc
        // crosses an edge shows on both sides.
        for (const double x : SeamCopies(p.x(), StarReachPixels * view.pixelX))
            PlotStar(surface, x, p.y(), m, step, classOf(record), view.pixelX, view.pixelY);
    }
}

void NameObjects(ui::Surface& surface, const HorizonView& view, const std::vector<NamedSkyObject>& objects,
                 bool withExtinction, const QColor& colour)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    // Names obey the tighter of the star limit and STARNAMEMAGLIMIT.
    const double limit = std::min(StarLimit(view.sky), view.sky.options.STARNAMEMAGLIMIT);
    for (const NamedSkyObject& object : objects) {
        if (!object.AboveHorizon || object.Magnitude + (withExtinction ? object.Extinction : 0) > limit)
            continue;
        const QPointF p = PointOf(view, object);
        // The catalogue name is read as Latin-1, and surrounding spaces are trimmed so that the
        // width below measures only the text.
        const QString name = QString::fromLatin1(object.Name.c_str()).trimmed();
        const double left = p.x() + NameRightPixels * view.pixelX;
        // The copies are tested on the text's left edge using its width. A name starting at 358
        // with width 5 is therefore drawn again at -2, where its tail reaches into view.
        for (const double x : SeamCopies(left, surface.TextWidth(name)))
            surface.DrawText(x, p.y() + NameAbovePixels * view.pixelY, name, colour);
    }
}

} // namespace

void DrawStars(ui::Surface& surface, const HorizonView& view)
{
    // Strict, so a star exactly at the limit is not drawn.
    PlotRecords(surface, view, view.sky.tables->Stars.Horizon, true,
                [](const CatalogueStar& star) { return star.SpectralClass; });
}

void DrawPlanets(ui::Surface& surface, const HorizonView& view)
{
    // Nothing is drawn when view.sky.AllPlanets() is true.
    if (!view.sky.AllPlanets())
        PlotRecords(surface, view, view.sky.tables->Planets.Horizon, false,
                    [](const NamedSkyObject& planet) { return planet.ColourClass; });
}

void DrawStarNames(ui::Surface& surface, const HorizonView& view)
{
    // Star names follow the extinction option, while planet names below never add extinction.
    NameObjects(surface, view, view.sky.tables->StarNames.Horizon, view.sky.options.SHOWEXTINCTION,
                view.sky.colours.starName);
}

void DrawPlanetNames(ui::Surface& surface, const HorizonView& view)
{
    if (!view.sky.AllPlanets())
        NameObjects(surface, view, view.sky.tables->Planets.Horizon, false, view.sky.colours.planetName);
}

void DrawConstellationNames(ui::Surface& surface, const HorizonView& view)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetFontBold(false);
    // pictureTwips comes from SizeHorizonView, so these choices change with the picture's physical
    // width.
    const bool fullN = view.pictureTwips > FullNamesNTwips;
    const bool fullT = view.pictureTwips > FullNamesTTwips;
    const double height = surface.TextHeight();
    for (const ConstellationLabel& label : view.sky.tables->ConstellationLabels.Horizon) {
        if (!label.AboveHorizon)
            continue;
        const QString text = ConstellationLabelText(label, fullN, fullT);
        const QPointF p = PointOf(view, label);
        const double width = surface.TextWidth(text);
        // Each name is centred on the label's x, and its y is raised by one text height, since
        // altitude grows upward.
        for (const double x : SeamCopies(p.x() - width / 2, width))
            surface.DrawText(x, p.y() + height, text, view.sky.colours.constellation);
    }
}

} // namespace sky
