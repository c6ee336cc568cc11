#pragma once
// The working copy of the sky views' settings, shared by the zenith chart and the horizon view:
// taken from the settings when one of them opens from elsewhere, kept when one opens the other.
// The windows' toggles change only this copy.
#include "data/preferences.h"

#include <QColor>

namespace sky {

struct SkyViewOptions {
    // The toggles of the windows' buttons.
    bool HORIZONGRIDSON = false;      // grids
    bool HORIZONLABELSON = false;     // labels
    bool HORIZONBACKGROUNDON = false; // Milky Way and zodiacal light
    bool HORIZONSTARSON = false;      // stars
    bool HORIZONHAZEON = false;       // haze
    bool HORIZONON = false;           // custom horizon shown
    // What the "Sky options" dialog chooses.
    bool SHOWALTAZGRID = false;
    bool SHOWEQUATORIALGRID = false;
    bool SHOWECLIPTICGRID = false;
    bool SHOWGALACTICGRID = false;
    bool SHOWEQUATOR = false;
    bool SHOWECLIPTIC = false;
    bool SHOWGALACTIC = false;
    bool SHOWCARDINAL = false;
    bool SHOWZODIAC = false;
    bool SHOWMILKY = false;
    bool SHOWSTARS = false;
    bool SHOWEXTINCTION = false;
    bool SHOWCONSTELLATIONS = false;
    bool SHOWSTARNAMES = false;
    bool ZODIACLINES = false;
    bool MILKYLINES = false;
    int ZODIACSTEP = 10; // intensity 1 to 50
    int MILKYSTEP = 10;
    double STARMAGLIMIT = 6.5;
    double STARNAMEMAGLIMIT = 1.5;
    int PRIMEDIRECTION = 0; // orientation, whole degrees
    double SKYZOOM = 1;     // 1 to 2
    double hazeAltitude = 0; // radians (HAZE in degrees)

    // Any grid, great-circle or cardinal option: what the "Grids" toggle can show.
    bool AnyGridOption() const;
};

SkyViewOptions SkyViewOptionsFrom(const data::Preferences& preferences);

// What "OK" of the "Sky options" dialog does: the edited options replace the current ones, and an
// option switched on switches on its group's toggle (grids, background, stars, labels). Returns
// whether the line sets of the Milky Way or the zodiacal light changed (their cached points go).
bool ApplySkyOptions(SkyViewOptions& current, const SkyViewOptions& edited);

// The colours of the sky views, from their settings.
struct SkyViewColours {
    QColor ground, horizon, haze, grid, equator, ecliptic, galactic, cardinal;
    QColor starName, planetName, constellation;
};

SkyViewColours SkyViewColoursFrom(const data::Preferences& preferences);

} // namespace sky
