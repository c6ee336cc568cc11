#pragma once
// The Moon picture of the altitude and azimuth window: the phase as the sky shows it at the moment,
// on the sky's colour, and the label under it.
#include "sky/moment/sky_moment.h"

#include <QColor>
#include <QString>

namespace ui {
class Surface;
}

namespace sky {

// The sky colours and limits that choose the background by the Sun's altitude.
struct SkyColours {
    QColor day, dusk, twilight, night;
    double nightDegrees = -18; // the Sun's altitude below which it is night
    double duskDegrees = -12;  // and at or below which it is dusk
    bool duskShown = false;
};

// Daylight at or above 0 degrees; between the night limit and 0, dusk (when shown and at or below
// the dusk limit) or twilight; below the night limit, night.
QColor MomentSkyColour(double sunAltitude, const SkyColours& colours);

// "Moon down" below -0.8333 degrees; "Moon setting" or "Moon rising" below -0.5667 degrees by the
// trend; else "Moon up".
QString MoonPhaseLabel(const BodyAtMoment& moon);

// DrawMoonPhase: clears the square picture to the sky colour and, unless the Moon is down, draws it
// centred with a radius of 0.4 of the picture's width: the unlit disc dark grey, the lit part white,
// a 100-gon turned by the bright-limb angle + 90 degrees.
void DrawMoonPhase(ui::Surface& picture, const SkyMoment& moment, QColor sky);

} // namespace sky
