#pragma once
// The Milky Way and the zodiacal light: isophote polygons (or dotted lines) in the sky colour
// lightened by level, shown from the faintest level the Sun's altitude allows.
namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

// With SHOWMILKY and the Sun at or below -10 degrees; sets the chart's milkyWayDrawn.
void DrawMilkyWay(ui::Surface& surface, ZenithChart& chart);
// With SHOWZODIAC and the Sun at or below -15 degrees; sets the chart's zodiacalLightDrawn.
void DrawZodiacalLight(ui::Surface& surface, ZenithChart& chart);

} // namespace sky
