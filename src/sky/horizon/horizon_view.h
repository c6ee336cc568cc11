#pragma once
// Everything the horizon view's panorama draws from: the state it shares with the zenith chart (the
// moment, the working options, the colours, the sky tables, the sky colour and the site's custom
// horizon), the orientation and the picture's scale, and the skyline polygon cached for them.
#include "sky/zenith/zenith_chart.h"

#include <QPointF>

#include <vector>

namespace ui {
class Surface;
}

namespace sky {

// The form's design width, twips: controls are placed and sized by form width / this.
inline constexpr double HorizonDesignFormTwips = 12000;

struct HorizonView {
    // The sky views' shared state. Its own zenith view and polygons are not used here.
    ZenithChart sky;
    int orientation = 0;     // the azimuth at the left edge, whole degrees 0 to 359
    double symbolSize = 0.7; // panorama degrees: 0.7 / (form width / design width)
    double pixelX = 1;       // one device pixel, panorama degrees
    double pixelY = 1;       // one device pixel, degrees of altitude
    double pictureTwips = 0; // the picture's width (constellation names choose by it)
    // CalcHorizon's points for the orientation; empty when they must be built again.
    std::vector<QPointF> horizonPolygon;

    bool WithMoment() const { return sky.moment != nullptr; }
    double HazeDegrees() const;
};

// The sky colour and daylight flag of the moment (by day without one) and the moment's frame; the
// sky tables are told of the moment; the skyline polygon is emptied.
void PrepareHorizonView(HorizonView& view);

// Symbol size and pixel sizes for a picture of the given pixels in a form `formTwips` wide.
void SizeHorizonView(HorizonView& view, int pixelWidth, int pixelHeight, double formTwips, double dpi);

// (0, 90) at the top left, (360, 0) at the bottom right: panorama degrees across, altitude up.
void SetHorizonScale(ui::Surface& surface);

// Turns the panorama to `orientation` (brought into 0..359) and empties the skyline polygon.
void SetOrientation(HorizonView& view, int orientation);

} // namespace sky
