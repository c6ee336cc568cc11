/*
 * Draws black ticks, two pens wide and the full height of one day line, at the Sun's event times
 * for that line.
 */
#include "graph/overlays/sun_ticks.h"

#include "astro/constants.h"
#include "graph/layout/graph_geometry.h"

#include <vector>

namespace graph {

void DrawSunTicks(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, const DrawPixels& pixels,
                  const DayLineStyle& style, const astro::DayEvents& events)
{
    const int firstRow = LineFirstRow(lineNumber, pixels.day);
    const int endRow = firstRow + pixels.day;
    const int width = 2 * pixels.pen;
    auto tick = [&](float hours) {
        canvas.Tick(TimePixel(line, hours, pixels.hour), firstRow, endRow, width, Qt::black);
    };

    // These limits need to lie strictly between FirstHour and LastHour, so an event exactly at a
    // line end gets no tick.
    std::vector<float> limits{events.sunRise, events.sunSet, events.nightStart, events.nightEnd};
    if (style.duskShown)
        limits.insert(limits.end(), {events.duskStart, events.duskEnd});
    for (const float t : limits)
        if (line.FirstHour < t && t < line.LastHour)
            tick(t);

    const float transit = events.sunTransit;
    // The transit counts only above astro::NeverUp, and the test is inclusive at both line ends,
    // unlike the limits.
    if (style.showSunTransit && transit > astro::NeverUp && line.FirstHour <= transit && transit <= line.LastHour)
        tick(transit);
}

} // namespace graph
