#pragma once
// The example timetables of the samples window (OBJECT, MOON, All Planets): thirty made-up nights of
// January 1996 drawn as day lines with the Sun's events, the Moon, an object or the planets, their
// axis texts, a legend and callouts. Nothing is computed from an ephemeris.
#include "data/preferences.h"
#include "samples/sample_texts.h"

namespace ui {
class Surface;
}

namespace samples {

// The six colours of the example mask levels (Windows RGB): red, green, blue, yellow, magenta, cyan.
inline constexpr std::int32_t SamplePalette[6] = {255, 65280, 16711680, 65535, 16711935, 16776960};

void DrawTimetableSample(ui::Surface& surface, const SampleState& state, const data::Preferences& preferences);

} // namespace samples
