#include "sky/zenith/sky_view_options.h"

#include "astro/constants.h"
#include "ui/windows_colour.h"

#include <algorithm>

namespace sky {

bool SkyViewOptions::AnyGridOption() const
{
    return SHOWALTAZGRID || SHOWEQUATORIALGRID || SHOWECLIPTICGRID || SHOWGALACTICGRID || SHOWEQUATOR ||
           SHOWECLIPTIC || SHOWGALACTIC || SHOWCARDINAL;
}

SkyViewOptions SkyViewOptionsFrom(const data::Preferences& p)
{
    using data::IsOn;
    SkyViewOptions o;
    o.HORIZONGRIDSON = IsOn(p.HORIZONGRIDSON);
    o.HORIZONLABELSON = IsOn(p.HORIZONLABELSON);
    o.HORIZONBACKGROUNDON = IsOn(p.HORIZONBACKGROUNDON);
    o.HORIZONSTARSON = IsOn(p.HORIZONSTARSON);
    o.HORIZONHAZEON = IsOn(p.HORIZONHAZEON);
    o.HORIZONON = IsOn(p.HORIZONON);
    o.SHOWALTAZGRID = IsOn(p.SHOWALTAZGRID);
    o.SHOWEQUATORIALGRID = IsOn(p.SHOWEQUATORIALGRID);
    o.SHOWECLIPTICGRID = IsOn(p.SHOWECLIPTICGRID);
    o.SHOWGALACTICGRID = IsOn(p.SHOWGALACTICGRID);
    o.SHOWEQUATOR = IsOn(p.SHOWEQUATOR);
    o.SHOWECLIPTIC = IsOn(p.SHOWECLIPTIC);
    o.SHOWGALACTIC = IsOn(p.SHOWGALACTIC);
    o.SHOWCARDINAL = IsOn(p.SHOWCARDINAL);
    o.SHOWZODIAC = IsOn(p.SHOWZODIAC);
    o.SHOWMILKY = IsOn(p.SHOWMILKY);
    o.SHOWSTARS = IsOn(p.SHOWSTARS);
    o.SHOWEXTINCTION = IsOn(p.SHOWEXTINCTION);
    o.SHOWCONSTELLATIONS = IsOn(p.SHOWCONSTELLATIONS);
    o.SHOWSTARNAMES = IsOn(p.SHOWSTARNAMES);
    o.ZODIACLINES = IsOn(p.ZODIACLINES);
    o.MILKYLINES = IsOn(p.MILKYLINES);
    o.ZODIACSTEP = std::clamp<int>(p.ZODIACSTEP, 1, 50);
    o.MILKYSTEP = std::clamp<int>(p.MILKYSTEP, 1, 50);
    o.STARMAGLIMIT = p.STARMAGLIMIT;
    o.STARNAMEMAGLIMIT = p.STARNAMEMAGLIMIT;
    o.PRIMEDIRECTION = p.PRIMEDIRECTION;
    o.SKYZOOM = std::clamp<double>(p.SKYZOOM, 1, 2);
    o.hazeAltitude = p.HAZE * astro::DegToRad;
    return o;
}

SkyViewColours SkyViewColoursFrom(const data::Preferences& p)
{
    using ui::ColourFromWindowsRgb;
    return {ColourFromWindowsRgb(p.GROUNDCOLOUR),     ColourFromWindowsRgb(p.HORIZONCOLOUR),
            ColourFromWindowsRgb(p.HAZECOLOUR),       ColourFromWindowsRgb(p.GRIDCOLOUR),
            ColourFromWindowsRgb(p.EQUATORCOLOUR),    ColourFromWindowsRgb(p.ECLIPTICCOLOUR),
            ColourFromWindowsRgb(p.GALACTICCOLOUR),   ColourFromWindowsRgb(p.CARDINALCOLOUR),
            ColourFromWindowsRgb(p.STARNAMECOLOUR),   ColourFromWindowsRgb(p.PLANETNAMECOLOUR),
            ColourFromWindowsRgb(p.CONSTELLATIONCOLOUR)};
}

} // namespace sky
