#pragma once
// The toggle and command buttons of the main window's toolbar.
namespace app {

enum class ToolButton {
    Select, // "&Select": the selection window
    Now,
    Dusk,
    Moon,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    SortList, // the sort buttons of "List"
    SortName,
    SortRise,
    SortTransit,
    SortSet,
    SortRA,
    SortDec,
    Mask,
    Grid,
    Week, // the lunar calendar's buttons
    Fortnight,
    Month,
    Dates,
    WorldDay, // the world map's buttons
    WorldNight,
    WorldMap,
    WorldPolitical,
    WorldMarkers,
};
inline constexpr int ToolButtonCount = static_cast<int>(ToolButton::WorldMarkers) + 1;

inline constexpr int ToolButtonIndex(ToolButton button)
{
    return static_cast<int>(button);
}

} // namespace app
