/*
 * Picks, by graph type, what a day line shows in the object colours. The Sun graph gets only the
 * Sun's mask levels. The object graphs get the object's band over the sunlit span, the dark span,
 * or both. Every other type gets nothing from here.
 */
#include "graph/bands/object_colour_bands.h"

#include "graph/bands/altitude_levels.h"
#include "graph/bands/object_band.h"
#include "graph/layout/graph_setup.h"

namespace graph {

namespace {

void DrawObjectBands(const PaintContext& paint, const DayLine& line)
{
    const GraphState& state = paint.state;
    const data::Preferences& preferences = paint.preferences;
    DayLineCanvas canvas(paint.pictures.graph, state.Geometry.Landscape);
    const ObjectBandStyle style = ObjectBandStyleFor(state, preferences);
    const ObjectBandPainter painter{canvas, state.Geometry.Line(), line.pixels, style, state.Levels};
    const ObjectTimes times{line.events.ObjectRise, line.events.ObjectTransit, line.events.ObjectSet};
    // The by-night band uses the sunlit span reversed, which is the dark span; both bands take the
    // line's activity as intensity and share its level crossings.
    if (data::IsOn(preferences.OBJECTBYDAY))
        ObjectBand(painter, line.number, line.sunlit, line.activity, times, line.levels);
    if (data::IsOn(preferences.OBJECTBYNIGHT))
        ObjectBand(painter, line.number, line.sunlit.Reversed(), line.activity, times, line.levels);
}

void DrawSunLevels(const PaintContext& paint, const DayLine& line)
{
    const GraphState& state = paint.state;
    const data::Preferences& preferences = paint.preferences;
    // The levels need a mask chosen; the toolbar offers "M&ask" only then.
    if (!state.MaskShown || preferences.CurrentMask.trimmed().isEmpty())
        return;
    DayLineCanvas canvas(paint.pictures.graph, state.Geometry.Landscape);
    // Gaps only matter on lines wider than 3 pixels; SunLevels then keeps the levels a pen short
    // of the next line.
    const bool gaps = state.Geometry.LinePixels > 3 && data::IsOn(preferences.SHOWGAPS);
    const LevelColours colours{state.Levels, state.Printing,
                               state.Printing ? preferences.PRINTDUSKCOLOUR : preferences.DUSKCOLOUR};
    const RiseSetTimes sun{line.events.sunMoon.sunRise, line.events.sunMoon.sunSet};
    SunLevels(canvas, state.Geometry.Line(), line.number, line.pixels, gaps, colours, line.sunlit, sun,
              line.levels);
}

} // namespace

void DrawObjectColourBands(const PaintContext& paint, const DayLine& line)
{
    switch (paint.state.Type) {
    case GraphType::Sun:
        DrawSunLevels(paint, line);
        break;
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::Planet:
    case GraphType::MeteorStream:
    case GraphType::List:
        DrawObjectBands(paint, line);
        break;
    // Other types, the Moon and AllPlanets graphs among them, get nothing here; their Moon band
    // comes from DrawMoonAndPlanetBands.
    default:
        break;
    }
}

} // namespace graph
