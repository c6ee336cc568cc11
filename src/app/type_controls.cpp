/*
 * Decides, for a graph type and the preferences, which toolbar buttons are visible, which mask and
 * printing controls are enabled, and whether "Now" is enabled. VisibleToolButtons starts from an
 * all-false set and lets Show switch buttons on. A button is never switched off once it is on, so
 * a false condition simply leaves a button hidden. The mask checks read CurrentMask with blanks
 * trimmed, so a name of only spaces counts as no mask. The functions keep no state and can be
 * called in any order.
 */
#include "app/type_controls.h"

#include "app/input_bar_layout.h"

#include <initializer_list>

namespace app {

namespace {

using B = ToolButton;
using graph::GraphType;

// ORs shown into each listed slot, so passing false never hides a button that an earlier call made
// visible.
void Show(ToolButtonSet& set, std::initializer_list<B> buttons, bool shown = true)
{
    for (B button : buttons)
        set[ToolButtonIndex(button)] = set[ToolButtonIndex(button)] || shown;
}

bool MaskInUse(const data::Preferences& preferences)
{
    return !preferences.CurrentMask.trimmed().isEmpty();
}

} // namespace

bool SelectButtonShown(const data::Preferences& preferences)
{
    return data::IsOn(preferences.SELECTIONBUTTON) || InputBarPlaceOf(preferences.INPUTBAR) == InputBarPlace::Hidden;
}

bool IsHazeMask(const data::Preferences& preferences)
{
    const QString mask = preferences.CurrentMask.trimmed();
    // A blank mask counts as haze, and so does the exact name "Haze"; QString's == compares
    // case-sensitively, so "haze" does not.
    return mask.isEmpty() || mask == QLatin1String("Haze");
}

bool MaskCaptionIsHaze(const data::Preferences& preferences)
{
    return !data::IsOn(preferences.USEOBJECTCOLOUR) || IsHazeMask(preferences);
}

ToolButtonSet VisibleToolButtons(GraphType type, const data::Preferences& preferences)
{
    const bool objectColours = data::IsOn(preferences.USEOBJECTCOLOUR);
    ToolButtonSet set{};
    Show(set, {B::Select}, SelectButtonShown(preferences));
    switch (type) {
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::Planet:
    case GraphType::MeteorStream:
        Show(set, {B::Now, B::Dusk, B::Mask, B::Grid});
        Show(set, {B::Moon}, objectColours);
        break;
    case GraphType::AllPlanets:
        Show(set, {B::Now, B::Mercury, B::Venus, B::Mars, B::Jupiter, B::Saturn, B::Uranus, B::Neptune, B::Moon,
                   B::Dusk, B::Mask, B::Grid});
        break;
    case GraphType::List:
        Show(set, {B::SortList, B::SortName, B::SortRise, B::SortTransit, B::SortSet, B::SortRA, B::SortDec, B::Dusk,
                   B::Mask, B::Grid});
        Show(set, {B::Moon}, objectColours);
        break;
    case GraphType::LunarCalendar:
        Show(set, {B::Week, B::Fortnight, B::Month, B::Dates});
        break;
    case GraphType::Moon:
        Show(set, {B::Now, B::Dusk, B::Grid});
        // The Moon graph shows the mask button whenever a mask is chosen. The Sun graph also needs
        // USEOBJECTCOLOUR.
        Show(set, {B::Mask}, MaskInUse(preferences));
        break;
    case GraphType::Sun:
        Show(set, {B::Now, B::Dusk, B::Grid});
        Show(set, {B::Mask}, MaskInUse(preferences) && objectColours);
        break;
    case GraphType::WorldMap:
        Show(set, {B::Now, B::Dusk, B::Moon, B::WorldPolitical, B::WorldMarkers, B::WorldDay, B::WorldNight,
                   B::WorldMap, B::Grid});
        break;
    // Unknown gets no buttons of its own, so at most "&Select" is visible.
    case GraphType::Unknown:
        break;
    }
    return set;
}

TypeEnables TypeEnablesFor(GraphType type, const data::Preferences& preferences)
{
    const bool objectColours = data::IsOn(preferences.USEOBJECTCOLOUR);
    switch (type) {
    case GraphType::Moon:
        return {.chooseMask = objectColours, .maskToggle = true, .printing = true};
    case GraphType::Sun:
        return {.chooseMask = objectColours, .maskToggle = objectColours, .printing = true};
    case GraphType::LunarCalendar:
    case GraphType::AllPlanets:
        return {.chooseMask = false, .maskToggle = false, .printing = true};
    case GraphType::WorldMap:
        return {.chooseMask = false, .maskToggle = false, .printing = false};
    // Fixed, Moving, Planet, MeteorStream, List and Unknown all land here.
    default:
        return {.chooseMask = objectColours, .maskToggle = true, .printing = true};
    }
}

bool NowEnabled(GraphType type, bool ephemerisCurrent, double nowJulian, double startDate, double finishDate)
{
    // The world map ignores both ephemerisCurrent and the dates.
    if (type == GraphType::WorldMap)
        return true;
    if (type == GraphType::LunarCalendar || type == GraphType::List)
        return false;
    // Allows 1.5 days past the finish day. With finishDate 2460000.5, any nowJulian from startDate
    // up to 2460002.0 enables "Now".
    return ephemerisCurrent && nowJulian >= startDate && nowJulian <= finishDate + 1.5;
}

} // namespace app
