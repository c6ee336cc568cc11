/*
 * Chooses the legend drawn in the strip under the graph. "All Planets" gets the planet legend.
 * Other types get the altitude mask legend, with a bar in the colour of the type's band. A type
 * with no such colour gets no legend.
 */
#include "graph/text/graph_legend.h"

#include "graph/layout/graph_type.h"
#include "graph/text/mask_legend.h"
#include "graph/text/planet_legend.h"
#include "graph/text/text_strip.h"
#include "ui/windows_colour.h"

#include <optional>

namespace graph {

namespace {

// The colour of the mask legend's bar: the band whose levels it explains.
std::optional<std::int32_t> MaskBarColour(GraphType type, const data::Preferences& p, bool printing)
{
    // Graphs with a chosen object take the object colour before the type switch is reached.
    if (HasChosenObject(type))
        return printing ? p.PRINTOBJECTCOLOUR : p.OBJECTCOLOUR;
    switch (type) {
    case GraphType::Moon:
        return printing ? p.PRINTMOONCOLOUR : p.MOONCOLOUR;
    case GraphType::Sun:
        return printing ? p.PRINTDAYCOLOUR : p.DAYCOLOUR;
    default:
        // With no bar colour, ShowLegend draws nothing.
        return std::nullopt;
    }
}

} // namespace

void ShowLegend(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    // A legend height of zero or less means the layout left no strip, so nothing is drawn.
    if (state.Geometry.Text.LegendPixels <= 0)
        return;
    const TextStrip strip = LegendStripOf(paint);
    if (state.Type == GraphType::AllPlanets) {
        PlanetLegend(strip, paint.preferences, state.MoonShown, state.Printing,
                     state.Printing ? state.PrintPixelFactor : 1);
        return;
    }
    const std::optional<std::int32_t> bar = MaskBarColour(state.Type, paint.preferences, state.Printing);
    if (!bar)
        return;
    // Any name IsHazeMaskName accepts is shown as data::HazeMaskName. Other names are trimmed.
    const QString maskName = data::IsHazeMaskName(state.Mask.name) ? QLatin1String(data::HazeMaskName)
                                                                    : state.Mask.name.trimmed();
    // Preference colours are stored as Windows RGB integers and converted before drawing.
    AltMaskLegend(strip, maskName, AltMaskInit(state.Mask, paint.preferences), ui::ColourFromWindowsRgb(*bar),
                  state.Printing);
}

} // namespace graph
