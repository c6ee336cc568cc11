#pragma once
// The Moon picture of the altitude and azimuth window: the phase as the sky shows it at the moment,
// on the sky's colour, and the label under it.
#include "sky/moment/sky_moment.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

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

// The Moon's unlit side as every sky view paints it.
inline const QColor UnlitMoonColour(64, 64, 64);

// The Moon's phase as two polygons around (0, 0): the whole disc of `vertices` corners and the lit
// part (vertices + 1 points, closed), the bright limb turned by `turn` radians from pointing up
// (counter-clockwise with y up). `illuminated` is the lit fraction, 0 to 1.
struct MoonShape {
    std::vector<QPointF> disc, lit;
};
MoonShape MoonPhaseShape(int vertices, double radius, double illuminated, double turn);

// DrawMoonPhase: clears the square picture to the sky colour and, unless the Moon is down, draws it
// centred with a radius of 0.4 of the picture's width: the unlit disc dark grey, the lit part white,
// a 100-gon turned by the bright-limb angle + 90 degrees.
void DrawMoonPhase(ui::Surface& picture, const SkyMoment& moment, QColor sky);

} // namespace sky
