#pragma once
// Setting up a zenith chart as its window opens: the settings it reads, the sky colours of the
// moment, and the view sized to its picture.
#include "data/preferences.h"
#include "sky/zenith/zenith_chart.h"

namespace sky {

// The form stands this much higher than the chart picture (its buttons), twips.
inline constexpr double FormMarginTwips = 520;

// Colours, grid styles, zoom and orientation from the settings; the options too unless `keepOptions`
// (a chart opened from the horizon view keeps that view's toggles).
void LoadZenithSettings(ZenithChart& chart, const data::Preferences& preferences, bool keepOptions);

// DAYCOLOUR .. NIGHTCOLOUR with the TWILIGHT setting's limits; `duskShown` is the main window's dusk
// toggle.
SkyColours SkyColoursFrom(const data::Preferences& preferences, bool duskShown);

// The view's extents and symbol size for a picture of the given pixels at `dpi` dots per inch.
void SizeZenithChart(ZenithChart& chart, int pixelWidth, int pixelHeight, double dpi);

} // namespace sky
