#pragma once
// The chart's round sky and what lies at its rim: the disc in the sky colour, the site's custom
// horizon, the haze band and the ground that covers everything outside the horizon circle.
namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

// The picture cleared to GROUNDCOLOUR and the disc of the horizon circle in the sky colour.
void DrawSkyBackGround(ui::Surface& surface, const ZenithChart& chart);
// The custom horizon filled in HORIZONCOLOUR; nothing when it is flat.
void DrawHorizon(ui::Surface& surface, ZenithChart& chart);
// The band from the true horizon up to the haze altitude in HAZECOLOUR; nothing without haze.
void DrawHaze(ui::Surface& surface, ZenithChart& chart);
// GROUNDCOLOUR over everything outside the horizon circle, and the rim smoothed.
void DrawGround(ui::Surface& surface, ZenithChart& chart);

} // namespace sky
