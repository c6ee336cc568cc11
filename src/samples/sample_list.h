#pragma once
// The example single-night object list of the samples window: seven made-up objects of one night as
// horizontal bands, the Sun's events as vertical lines, hour ticks on both edges and callouts.
#include "data/preferences.h"
#include "samples/sample_texts.h"

namespace ui {
class Surface;
}

namespace samples {

void DrawListSample(ui::Surface& surface, const SampleState& state, const data::Preferences& preferences);

} // namespace samples
