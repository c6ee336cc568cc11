/*
 * Maps the six toggle buttons to option flags. ToggleLabels gives each button a caption naming the
 * action a press would take, and enables it only when the moment, the Sun's altitude or the
 * options make it meaningful. Toggle flips the same flag that the caption reads.
 */
#include "sky/zenith/zenith_toggles.h"

#include "sky/zenith/zenith_chart.h"

namespace sky {

namespace {

// The Sun's altitudes at or below which the stars and the sky's background can show.
constexpr double StarsSunDegrees = 0;
constexpr double BackgroundSunDegrees = -10;

// Stars falls out of the switch, and so does any value outside the enum, so both invert
// HORIZONSTARSON.
bool& OptionOf(SkyViewOptions& o, SkyToggle toggle)
{
    switch (toggle) {
    case SkyToggle::Hide: return o.HORIZONON;
    case SkyToggle::Labels: return o.HORIZONLABELSON;
    case SkyToggle::Haze: return o.HORIZONHAZEON;
    case SkyToggle::Grid: return o.HORIZONGRIDSON;
    case SkyToggle::BackGround: return o.HORIZONBACKGROUNDON;
    case SkyToggle::Stars: break;
    }
    return o.HORIZONSTARSON;
}

} // namespace

std::array<ToggleLabel, SkyToggleCount> ToggleLabels(const ZenithChart& chart)
{
    const SkyViewOptions& o = chart.options;
    const bool moment = chart.moment != nullptr;
    const double sun = chart.SunAltitude();
    // The caption names the action, so an option that is on shows its "off" caption.
    auto label = [](bool on, const char* whenOn, const char* whenOff, bool enabled) {
        return ToggleLabel{QString::fromLatin1(on ? whenOn : whenOff), enabled};
    };
    // The order must match SkyToggle, because callers index the array by it.
    return {
        label(o.HORIZONON, "&Hide horizon", "&Show horizon", !chart.HorizonFlat()),
        label(o.HORIZONLABELSON, "&Labels off", "&Labels on", moment),
        label(o.HORIZONHAZEON, "Ha&ze off", "Ha&ze on", o.hazeAltitude > 0),
        label(o.HORIZONGRIDSON, "&Grids off", "&Grids on", o.AnyGridOption()),
        label(o.HORIZONBACKGROUNDON, "&Background off", "&Background on",
              moment && sun <= BackgroundSunDegrees && (o.SHOWZODIAC || o.SHOWMILKY)),
        label(o.HORIZONSTARSON, "&Stars off", "&Stars on", moment && sun <= StarsSunDegrees && o.SHOWSTARS),
    };
}

void Toggle(ZenithChart& chart, SkyToggle toggle)
{
    bool& option = OptionOf(chart.options, toggle);
    option = !option;
}

} // namespace sky
