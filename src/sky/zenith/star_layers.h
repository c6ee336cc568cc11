#pragma once
// The zenith chart's layers from the sky tables: stars, planets, and the names of stars, planets
// and constellations.
#include <QString>

namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;
struct ConstellationLabel;

// Reads SKY.DAT if it has not been read, and builds the empty date and horizon stages of the
// stars, star names and constellation labels and the planets for the chart's moment (the isophote
// sets are built by the layers that draw them).
void EnsureSkyTables(ZenithChart& chart);

// The faintest magnitude drawn: the smaller of LimitingMagnitude and STARMAGLIMIT.
double StarLimit(const ZenithChart& chart);

void DrawStars(ui::Surface& surface, const ZenithChart& chart);
// Not for "All Planets", whose planets are the moment's objects.
void DrawPlanets(ui::Surface& surface, const ZenithChart& chart);
void DrawStarNames(ui::Surface& surface, const ZenithChart& chart);
void DrawPlanetNames(ui::Surface& surface, const ZenithChart& chart);
// A constellation label's text by its style: "M" the full name, "N" and "T" the full name when
// the picture is large enough for it, else the mixed-case abbreviation; others the upper-case key.
QString ConstellationLabelText(const ConstellationLabel& label, bool fullNamesN, bool fullNamesT);
void DrawConstellationNames(ui::Surface& surface, const ZenithChart& chart);

} // namespace sky
