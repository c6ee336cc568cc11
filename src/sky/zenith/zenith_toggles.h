#pragma once
// The zenith chart's six toggle buttons: each one's caption by its option and whether it can be
// pressed, as SetControlLabels sets them.
#include <QString>

#include <array>

namespace sky {

struct ZenithChart;

enum class SkyToggle { Hide, Labels, Haze, Grid, BackGround, Stars };
inline constexpr int SkyToggleCount = 6;

struct ToggleLabel {
    QString caption;
    bool enabled = false;
};

// Indexed by SkyToggle.
std::array<ToggleLabel, SkyToggleCount> ToggleLabels(const ZenithChart& chart);

// Inverts the option that the button toggles.
void Toggle(ZenithChart& chart, SkyToggle toggle);

} // namespace sky
