#pragma once
// The hour labels of the time axis: local time on one side of the graph, universal time on the other.
#include "astro/site.h"
#include "graph/day/line_pieces.h"
#include "graph/layout/frame_canvas.h"

#include <QString>

#include <vector>

namespace graph {

// TimetableHourMod: hours between labels, the smallest of 1, 2, 3, 4 that lets the labels fit
// (factor x textSize <= maxSize, with the factors 24, 12, 8, 6 on a 24-hour line and 20, 10, 7, 5 on
// a shorter one), else 6. maxSize: the time axis' length; textSize: the room one label needs there.
int TimetableHourMod(double maxSize, double textSize, bool fullDayLine);

// An hour as a label shows it: brought into 0 to 24 by whole days, written as a plain number ("5.5"
// for a half-hour zone).
QString HourLabelText(double hours);

struct HourLabel {
    int hour = 0;      // hours from the local midnight of the line, as FirstHour counts them
    QString local;     // the site's clock: hour + ZoneCorrection, one more in summer time
    QString universal; // hour - ZoneHours
};

// The labelled hours: every whole hour from FirstHour to LastHour that is a multiple of `step`.
std::vector<HourLabel> HourLabels(DayLineSpan line, int step, const astro::Zone& zone, bool summerTime);

// The labels placed around the graph: local above it in portrait and left of it in landscape,
// universal below or right of it, each centred on its hour, as many hours apart as TimetableHourMod
// finds for the time axis' length and a label's room (2.2 character widths in portrait, 3.3 in a
// half-hour zone, at least the widest label and a blank; a character height in landscape).
std::vector<PlacedText> HourLabelTexts(const FrameCanvas& canvas, const astro::Zone& zone, bool summerTime);

} // namespace graph
