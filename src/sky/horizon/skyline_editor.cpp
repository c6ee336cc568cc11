/*
 * Turns pointer positions in panorama degrees into skyline altitudes. StartSkylineDrag records the
 * pressed column and altitude and sets `active`. Each DragSkyline call then writes the columns
 * from the previous position to the current one, stores the new position, and returns the columns
 * it changed for repainting. Until a drag has been started, DragSkyline changes nothing.
 */
#include "sky/horizon/skyline_editor.h"

#include "sky/horizon/horizon_projection.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

constexpr int Columns = data::HorizonAzimuths;

bool InPicture(double x, double y, int& column)
{
    const double wholeX = std::floor(x);
    const double wholeY = std::floor(y);
    // Floors before testing, so y from 90.0 up to just under 91 still counts as inside.
    if (!(wholeX >= 0 && wholeX < Columns && wholeY >= 0 && wholeY <= SkylineTop))
        return false;
    column = int(wholeX);
    return true;
}

int Rounded(double value)
{
    return int(std::nearbyint(value));
}

std::int16_t Stored(double altitude)
{
    // Rounds to whole degrees and holds the result to 0..90.
    return std::int16_t(std::clamp(Rounded(altitude), 0, SkylineTop));
}

} // namespace

int SkylineIndex(int column, int orientation)
{
    // SkyAz lies in [0, 360), and flooring gives the azimuth's whole degree; the modulo keeps the
    // index below Columns.
    return int(std::floor(SkyAz(column, orientation))) % Columns;
}

bool StartSkylineDrag(SkylineDrag& drag, double x, double y)
{
    int column = 0;
    if (!InPicture(x, y, column))
        return false;
    drag = {true, column, Stored(y)};
    return true;
}

std::vector<int> DragSkyline(SkylineDrag& drag, data::HorizonAltitudes& horizon, int orientation, double x, double y)
{
    int column = 0;
    if (!drag.active || !InPicture(x, y, column))
        return {};
    std::vector<int> changed;
    const int p = drag.previousColumn;
    if (column == p) {
        horizon[SkylineIndex(column, orientation)] = Stored(y);
        changed.push_back(column);
    } else {
        // The slope is rounded to whole degrees per column, so the last column may miss y. For
        // example, going from 10 at column 5 to 21 at column 8 gives 11 / 3, which rounds to 4.
        // Columns 5 to 8 then get 10, 14, 18 and 22, while previousAltitude becomes 21.
        const int slope = Rounded((y - drag.previousAltitude) / (column - p));
        const int step = column > p ? 1 : -1;
        for (int v = p;; v += step) {
            horizon[SkylineIndex(v, orientation)] = Stored(drag.previousAltitude + (v - p) * slope);
            changed.push_back(v);
            if (v == column)
                break;
        }
    }
    // The next move interpolates from the pointer's own position, not from the last written value.
    drag.previousColumn = column;
    drag.previousAltitude = Stored(y);
    return changed;
}

} // namespace sky
