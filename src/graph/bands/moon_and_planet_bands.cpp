#include "graph/bands/moon_and_planet_bands.h"

#include "graph/bands/moon_band.h"
#include "graph/overlays/planet_marks.h"

namespace graph {

namespace {

// Draws `band` over the sunlit span when byDay is on and over the dark span when byNight is on.
template <typename Band>
void BySpan(const DayLine& line, std::int16_t byDay, std::int16_t byNight, Band band)
{
    if (data::IsOn(byDay))
        band(line.sunlit);
    if (data::IsOn(byNight))
        band(line.sunlit.Reversed());
}

} // namespace

void DrawMoonAndPlanetBands(const PaintContext& paint, const DayLine& line)
{
    const GraphType type = paint.state.Type;
    const data::Preferences& preferences = paint.preferences;
    if (type == GraphType::Sun)
        return;
    // A close approach draws its day line once per rising; the Moon's band belongs to the first.
    if (type == GraphType::AllPlanets || type == GraphType::Moon || line.firstPass)
        BySpan(line, preferences.MOONBYDAY, preferences.MOONBYNIGHT,
               [&](DaySpan span) { MoonBand(paint, line, span); });
    if (type == GraphType::AllPlanets)
        BySpan(line, preferences.PLANETSBYDAY, preferences.PLANETSBYNIGHT,
               [&](DaySpan span) { PlanetBands(paint, line, span); });
}

} // namespace graph
