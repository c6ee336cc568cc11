#pragma once
// The toolbar's row (PositionToolbar): which button stands in which of the equal slots above the
// graph for a graph type, the caption that fits a slot, and each button's tooltip.
#include "app/tool_button.h"
#include "graph/layout/graph_type.h"

#include <QString>

#include <functional>
#include <vector>

namespace app {

struct ToolbarSlot {
    ToolButton button;
    int slot = 0; // 0 for the first (leftmost) slot
};

struct ToolbarPlan {
    int slotCount = 0;
    std::vector<ToolbarSlot> placed;
};

// The slots of a type; with the "&Select" button it takes the first slot and the row has one more.
ToolbarPlan PlanToolbar(graph::GraphType type, bool selectShown);

// Whether a test text (the word and its trailing blanks) fits a slot in the buttons' font.
using TextFits = std::function<bool(const QString&)>;

// The longest form of the button's caption that fits. hazeMask: the mask button reads "H&aze" (when
// USEOBJECTCOLOUR is off or the mask is the haze pseudo-mask) instead of "M&ask".
QString ToolbarCaption(ToolButton button, bool hazeMask, const TextFits& fits);

// The tooltip; "Now" differs for the world map. Empty for buttons without one.
QString ToolbarTooltip(ToolButton button, graph::GraphType type);

// The LISTORDER that a sort button chooses ("List", "Name", "Rise", "Transit", "Set",
// "Right Ascension", "Declination"); empty for the other buttons.
QString ListOrderOf(ToolButton button);

} // namespace app
