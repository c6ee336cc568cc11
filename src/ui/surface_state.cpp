/*
 * Maps a line style number from the settings file to a LineStyle; 0 and any value other than 1 to
 * 4 give Solid, and no number gives Invisible.
 */
#include "ui/surface_state.h"

namespace ui {

LineStyle LineStyleFromSetting(int style)
{
    switch (style) {
    case 1: return LineStyle::Dash;
    case 2: return LineStyle::Dot;
    case 3: return LineStyle::DashDot;
    case 4: return LineStyle::DashDotDot;
    default: return LineStyle::Solid;
    }
}

} // namespace ui
