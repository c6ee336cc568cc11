#pragma once
// Discs at both ends of the day lines on which the Moon is new or full.
#include "graph/run/paint_context.h"

namespace graph {

// Where an instant falls along the day axis, in lines from the first line shown (so its whole part is
// the line number): its zone time read on the lines' clock, a day line running from midnight to
// midnight and a night line from noon to noon.
//   julianDay: UT; sectionStart: the first line's Julian date (0h UT).
double PhaseLinePosition(double julianDay, double sectionStart, bool dayMode, double zoneHours);

// PhaseMarks: for every new and full Moon (the published instants of the phases) on the lines
// shown, a disc of radius 4.5 pens near each end of the time axis, at the instant's place along the
// day axis: dark grey (&H404040) for new Moon, white for full Moon, outlined in black.
void PhaseMarks(const PaintContext& paint);
// DrawPhaseMarks: PhaseMarks while SHOWPHASES is on, except on the list.
void DrawPhaseMarks(const PaintContext& paint);

} // namespace graph
