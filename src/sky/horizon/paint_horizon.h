#pragma once
// The horizon view's picture: PaintHorizonView draws every layer in its order; while the skyline is
// drawn with the pointer, PaintSkylineColumns paints only the columns that changed.
#include "data/horizon_file.h"

#include <vector>

namespace ui {
class Surface;
}

namespace sky {

struct HorizonView;

void PaintHorizonView(ui::Surface& surface, HorizonView& view);

// DrawHorizon: the custom horizon filled in HORIZONCOLOUR below the skyline; nothing when flat.
void DrawHorizon(ui::Surface& surface, HorizonView& view);

// The panorama columns after a drag step: each one a box from 0 to its new altitude in
// HORIZONCOLOUR; where the skyline came down, the uncovered part in the haze colour up to the haze
// altitude (with a moment and haze on) and in the sky colour above; with grids on, the altitude
// lines and, at every tenth column, the azimuth line again. `before` holds the altitudes before
// the step.
void PaintSkylineColumns(ui::Surface& surface, const HorizonView& view, const std::vector<int>& columns,
                         const data::HorizonAltitudes& before);

} // namespace sky
