#pragma once
// The drawing of the Moon's phase in one cell of the lunar calendar: a disc of N points with a
// lit part bounded by half the limb and an elliptical terminator.
#include <QColor>
#include <QPointF>

#include <vector>

namespace ui {
class Surface;
}

namespace calendar {

struct MoonImage {
    std::vector<QPointF> disc; // closed: the first point repeated at the end
    std::vector<QPointF> lit;
};

// MoonImageShape: the disc and its lit part, in whole pixels, y growing downwards.
//   centreX, centreY: pixels; radius: pixels; points: N, at least 4.
//   illuminatedFraction: k, 0 (dark) to 1 (full); the terminator is a half-ellipse of half-width
//   radius |1 - 2k|.
//   brightLimbAngle: chi, the position angle of the bright limb from north through east, radians.
//   southUp: the picture turned half a turn, as the southern sky shows the Moon.
// With north up, east lies to the left as in the sky: the bright limb is drawn in the direction of
// position angle chi, so that the crescent faces the Sun's side.
MoonImage MoonImageShape(double centreX, double centreY, double radius, int points, double illuminatedFraction,
                         double brightLimbAngle, bool southUp);

struct MoonImageColours {
    QColor darkSide;
    QColor lightSide;
    bool outline = false; // a black circle of the image's radius
};

// DrawMoonImage: the disc in the dark-side colour, the lit part over it in the light-side colour,
// both solid without outline (winding rule), then the outline if asked for. The surface's state is
// kept.
void DrawMoonImage(ui::Surface& surface, const MoonImage& image, double centreX, double centreY, double radius,
                   const MoonImageColours& colours);

} // namespace calendar
