/*
 * Works out the drawing sizes and colours once per paint, picking the paper or the screen
 * preferences by state.Printing.
 */
#include "graph/day/day_line_style.h"

#include "ui/windows_colour.h"

#include <algorithm>

namespace graph {

DrawPixels SetDrawPix(const GraphState& state)
{
    const GraphGeometry& g = state.Geometry;
    // A factor below 1 is raised to 1. Example: LinePixels 6, HourPixels 20 and factor 3 give 18,
    // 60 and a pen of 3, while the screen always uses factor 1.
    const int factor = state.Printing ? std::max(state.PrintPixelFactor, 1) : 1;
    return {g.LinePixels * factor, g.HourPixels * factor, factor};
}

DayLineStyle DayLineStyleFor(const GraphState& state, const data::Preferences& p, const QColor& background)
{
    using ui::ColourFromWindowsRgb;
    DayLineStyle style;
    style.printing = state.Printing;
    style.skyColours = data::IsOn(state.Printing ? p.USEPRINTSKYCOLOUR : p.USESKYCOLOUR);
    // The gap test uses the unmultiplied LinePixels, so it gives the same answer on paper as on
    // screen.
    style.gaps = state.Geometry.LinePixels > 3 && data::IsOn(p.SHOWGAPS);
    style.duskShown = state.DuskShown;
    style.maskShown = state.MaskShown;
    style.showSunTransit = data::IsOn(p.SHOWSUNTRANSIT);
    style.linePixels = state.Geometry.LinePixels;
    style.dayPixelsSetting = p.DAYPIXELS;
    style.bands = state.Bands;
    style.background = state.Printing ? QColor(Qt::white) : background;
    style.day = ColourFromWindowsRgb(state.Printing ? p.PRINTDAYCOLOUR : p.DAYCOLOUR);
    style.night = ColourFromWindowsRgb(state.Printing ? p.PRINTNIGHTCOLOUR : p.NIGHTCOLOUR);
    style.twilight = ColourFromWindowsRgb(state.Printing ? p.PRINTTWILIGHTCOLOUR : p.TWILIGHTCOLOUR);
    style.dusk = ColourFromWindowsRgb(state.Printing ? p.PRINTDUSKCOLOUR : p.DUSKCOLOUR);
    // Without sky colours there is no night colour on the band, so haze breaks use the background
    // instead.
    style.hazeBreak = style.skyColours ? style.night : style.background;
    return style;
}

} // namespace graph
