/*
 * Turns the preferences and the site into the settings of a lunar drawing. These are the day
 * offset of the local midnight, whether south is up, and the Moon and sky colours. The colours
 * come from either the screen preferences or the PRINT preferences.
 */
#include "calendar/lunar/lunar_drawing.h"

#include "ui/windows_colour.h"

namespace calendar {

namespace {

constexpr int PlainDarkSide = 4210752; // dark grey, when the colours are off

} // namespace

double LocalDayOffset(const data::Preferences& preferences, const LunarSite& site)
{
    if (!site.named)
        return 0;
    // For example, hoursFromUt -5 with summer time on gives (-5 + 1) / 24, or -1/6 of a day.
    return (site.hoursFromUt + (data::IsOn(preferences.USESUMMERTIME) ? 1 : 0)) / 24;
}

bool LunarSouthUp(const data::Preferences& preferences, const LunarSite& site)
{
    const int orientation = preferences.LUNARORIENTATION;
    if (orientation == -1)
        return true;
    // Any orientation other than -1 or 1 follows the site's hemisphere.
    return orientation != 1 && site.latitudeDeg < 0;
}

LunarDrawing LunarDrawingFor(const data::Preferences& preferences, const LunarSite& site, bool printing)
{
    using ui::ColourFromWindowsRgb;
    const bool colours = data::IsOn(printing ? preferences.PRINTLUNARCOLOURS : preferences.LUNARCOLOURS);
    const bool outline = data::IsOn(printing ? preferences.PRINTLUNAROUTLINE : preferences.LUNAROUTLINE);
    LunarDrawing drawing;
    drawing.localDayOffset = LocalDayOffset(preferences, site);
    drawing.southUp = LunarSouthUp(preferences, site);
    drawing.colours.darkSide =
        ColourFromWindowsRgb(colours ? (printing ? preferences.PRINTDARKSIDE : preferences.DARKSIDE) : PlainDarkSide);
    drawing.colours.lightSide =
        colours ? ColourFromWindowsRgb(printing ? preferences.PRINTLIGHTSIDE : preferences.LIGHTSIDE) : QColor(Qt::white);
    // Without colours the outline is always drawn, whatever the outline setting says.
    drawing.colours.outline = outline || !colours;
    drawing.background =
        colours ? ColourFromWindowsRgb(printing ? preferences.PRINTLUNARSKY : preferences.LUNARSKY) : QColor(Qt::white);
    return drawing;
}

} // namespace calendar
