#pragma once
// Which of the main window's buttons a graph type shows and enables: the toolbar buttons
// (ShowMainControls), the mask buttons and the printing menu items (SetupGraphType) and "Now".
#include "app/tool_button.h"
#include "data/preferences.h"
#include "graph/layout/graph_type.h"

#include <array>

namespace app {

// "&Select" stands first when SELECTIONBUTTON is on or when the input bar is hidden, so that the
// selection stays reachable.
bool SelectButtonShown(const data::Preferences& preferences);

// The mask of the graph is the haze pseudo-mask: no mask or "Haze" chosen.
bool IsHazeMask(const data::Preferences& preferences);

// The mask button's caption says "Haze" when USEOBJECTCOLOUR is off or the mask is the haze one.
bool MaskCaptionIsHaze(const data::Preferences& preferences);

using ToolButtonSet = std::array<bool, ToolButtonCount>;

// The toolbar buttons that ShowMainControls makes visible for the type.
ToolButtonSet VisibleToolButtons(graph::GraphType type, const data::Preferences& preferences);

// What SetupGraphType enables: the input bar's "M" (choose a colour-coded mask), the toolbar's
// "M&ask", and "&Print" with "Page &Layout".
struct TypeEnables {
    bool chooseMask = false;
    bool maskToggle = false;
    bool printing = true;
};
TypeEnables TypeEnablesFor(graph::GraphType type, const data::Preferences& preferences);

// "Now": always for the world map; otherwise only while the table is current and the present
// moment (Julian day, UT) lies between the start and 1.5 days after the finish.
bool NowEnabled(graph::GraphType type, bool ephemerisCurrent, double nowJulian, double startDate, double finishDate);

} // namespace app
