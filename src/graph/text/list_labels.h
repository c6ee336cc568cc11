#pragma once
// The day-axis labels of the single-night list: each row's object name in the right margin, and the
// night's evening and morning dates above the ends of the rows.
#include "astro/calendar.h"
#include "astro/site.h"
#include "graph/layout/frame_canvas.h"
#include "graph/layout/graph_state.h"

#include <QString>

#include <vector>

namespace graph {

// "2025-Jan-16"; cramped "Jan-16".
QString ListDateText(const astro::CalendarDate& date, bool cramped);

// The names of the rows shown (30 characters), at each row's middle half a character width right of
// the graph; on paper a name is cut from the right, to 9 characters at the least, until it ends
// before the frame's right edge. The evening's date stands above the graph's left end and the
// morning's above its right end: the dates on the site's clock two hours after the line's first hour
// and two hours before its last.
std::vector<PlacedText> ListLabelTexts(const FrameCanvas& canvas, const GraphState& state, const astro::Zone& zone);

} // namespace graph
