#pragma once
// What a graph type sets before the layout and the run: the type flags, the hour range of a day
// line, its orientation and the thicknesses of the line display.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"

namespace graph {

// The graph's part of SetupGraphType: the type from CurrentType (an empty type is "Moon"), the
// lunar, all-planets and world flags, and MoonShown (set for "Moon", clear for "Sun", else
// DisplayMoon). Enabling the toolbar's buttons is the main window's part.
void SetupGraphType(GraphState& state, const data::Preferences& preferences);

// Sets the type flags and the name the run reports. False when the type needs a chosen object,
// planet, list or stream and none is chosen, or when the type is unknown.
bool GraphEphemInit(GraphState& state, const data::Preferences& preferences);

// FirstHour and LastHour of a day line: FRAMETYPE "Reduced" gives 2 to 22 (day mode) or -10 to 10
// (night mode), any other frame 0 to 24 or -12 to 12.
void SetupHours(GraphGeometry& geometry, const data::Preferences& preferences);

// Landscape: DISPLAY "Landscape"; never for "List" and "Lunar Calendar", always for "World map".
void SetFrameLand(GraphGeometry& geometry, GraphType type, const data::Preferences& preferences);

// Whether day lines run from midnight to midnight (DAYMODE on) rather than from noon to noon.
bool IsDayMode(const data::Preferences& preferences);

// The twilight and haze thicknesses for DAYPIXELS (taken as 6 outside 1 to 10): twilight 2 for
// "List" and 1 otherwise, haze 1; neither is drawn on lines of one pixel.
BandLevels SetBandLevels(int dayPixels, GraphType type);

} // namespace graph
