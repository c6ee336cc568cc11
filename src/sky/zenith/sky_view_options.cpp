/*
 * Turns stored preferences into the sky views' options and colours, and merges the sky options
 * dialog's edits. SkyViewOptionsFrom passes each flag through data::IsOn. It clamps the zodiac and
 * Milky Way steps to 1..50 and the zoom to 1..2, and converts the haze altitude from degrees to
 * radians. ApplySkyOptions keeps the window toggles from the current copy. When an option goes
 * from off to on, it switches on that option's group toggle. SkyViewColoursFrom converts each
 * stored colour with ColourFromWindowsRgb.
 */
#include "sky/zenith/sky_view_options.h"

#include "astro/constants.h"
#include "ui/windows_colour.h"

#include <algorithm>

namespace sky {

// The same eight options whose switching on sets HORIZONGRIDSON in ApplySkyOptions.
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
    // Out-of-range stored steps are pulled in: 0 becomes 1 and 80 becomes 50.
    o.ZODIACSTEP = std::clamp<int>(p.ZODIACSTEP, 1, 50);
    o.MILKYSTEP = std::clamp<int>(p.MILKYSTEP, 1, 50);
    o.STARMAGLIMIT = p.STARMAGLIMIT;
    o.STARNAMEMAGLIMIT = p.STARNAMEMAGLIMIT;
    o.PRIMEDIRECTION = p.PRIMEDIRECTION;
    // A stored zoom of 0.5 becomes 1, and 3 becomes 2.
    o.SKYZOOM = std::clamp<double>(p.SKYZOOM, 1, 2);
    // A haze of 5 degrees becomes about 0.0873 radians.
    o.hazeAltitude = p.HAZE * astro::DegToRad;
    return o;
}

bool ApplySkyOptions(SkyViewOptions& current, const SkyViewOptions& edited)
{
    const SkyViewOptions was = current;
    // Only a change from off to on counts. Switching an option off leaves its group toggle as it
    // was.
    auto switchedOn = [](bool before, bool after) { return !before && after; };
    SkyViewOptions next = edited;
    // The toggles are the window's, not the dialog's.
    next.HORIZONGRIDSON = was.HORIZONGRIDSON;
    next.HORIZONLABELSON = was.HORIZONLABELSON;
    next.HORIZONBACKGROUNDON = was.HORIZONBACKGROUNDON;
    next.HORIZONSTARSON = was.HORIZONSTARSON;
    next.HORIZONHAZEON = was.HORIZONHAZEON;
    next.HORIZONON = was.HORIZONON;
    // For example, switching SHOWECLIPTIC on sets the grids toggle even if the window had grids
    // off.
    if (switchedOn(was.SHOWALTAZGRID, edited.SHOWALTAZGRID) || switchedOn(was.SHOWEQUATORIALGRID, edited.SHOWEQUATORIALGRID) ||
        switchedOn(was.SHOWECLIPTICGRID, edited.SHOWECLIPTICGRID) || switchedOn(was.SHOWGALACTICGRID, edited.SHOWGALACTICGRID) ||
        switchedOn(was.SHOWEQUATOR, edited.SHOWEQUATOR) || switchedOn(was.SHOWECLIPTIC, edited.SHOWECLIPTIC) ||
        switchedOn(was.SHOWGALACTIC, edited.SHOWGALACTIC) || switchedOn(was.SHOWCARDINAL, edited.SHOWCARDINAL))
        next.HORIZONGRIDSON = true;
    if (switchedOn(was.SHOWZODIAC, edited.SHOWZODIAC) || switchedOn(was.SHOWMILKY, edited.SHOWMILKY))
        next.HORIZONBACKGROUNDON = true;
    if (switchedOn(was.SHOWSTARS, edited.SHOWSTARS))
        next.HORIZONSTARSON = true;
    if (switchedOn(was.SHOWSTARNAMES, edited.SHOWSTARNAMES) || switchedOn(was.SHOWCONSTELLATIONS, edited.SHOWCONSTELLATIONS))
        next.HORIZONLABELSON = true;
    current = next;
    // next holds the edited line flags, since only the toggles were taken back from the old copy.
    return was.MILKYLINES != next.MILKYLINES || was.ZODIACLINES != next.ZODIACLINES;
}

SkyViewColours SkyViewColoursFrom(const data::Preferences& p)
{
    using ui::ColourFromWindowsRgb;
    // Positional initialisation, so the order must match the members of SkyViewColours: ground,
    // horizon, haze, grid, equator, ecliptic, galactic, cardinal, star name, planet name and
    // constellation.
    return {ColourFromWindowsRgb(p.GROUNDCOLOUR),     ColourFromWindowsRgb(p.HORIZONCOLOUR),
            ColourFromWindowsRgb(p.HAZECOLOUR),       ColourFromWindowsRgb(p.GRIDCOLOUR),
            ColourFromWindowsRgb(p.EQUATORCOLOUR),    ColourFromWindowsRgb(p.ECLIPTICCOLOUR),
            ColourFromWindowsRgb(p.GALACTICCOLOUR),   ColourFromWindowsRgb(p.CARDINALCOLOUR),
            ColourFromWindowsRgb(p.STARNAMECOLOUR),   ColourFromWindowsRgb(p.PLANETNAMECOLOUR),
            ColourFromWindowsRgb(p.CONSTELLATIONCOLOUR)};
}

} // namespace sky
