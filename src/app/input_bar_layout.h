#pragma once
// Where the input bar fraInput and its controls go (PositionInputBar), and which of them show for a
// graph type and date mode (RefreshInputbar). Lengths are twips (1/1440 inch), as the window's
// controls are designed; the window turns them into pixels.
#include "graph/layout/frame_layout.h"
#include "graph/layout/graph_type.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace app {

// A check box's caption needs this much beside the text for the box itself, in twips.
inline constexpr double CheckBoxMark = 250;

// The input bar's controls in their order along the row.
enum class InputControl {
    WhereLabel, // "Where"
    Site,       // cboWhere
    WhatLabel,  // "What"
    Type,       // cboType
    MaskButton, // "M"
    Object,     // cboWhat
    WhenLabel,  // "When"
    Start,      // txtStart or dtpStart
    Finish,     // txtFinish or dtpFinish
    WorldTime,  // dtpWorldTime
    Summer,     // chkSummer
    DrawGraph,  // "&Draw Graph"
};
inline constexpr int InputControlCount = 12;

using InputWidths = std::array<double, InputControlCount>;

// The controls as designed: each one's width, and the heights of a combo box and a text box.
struct InputBarDesign {
    InputWidths widths{};
    double comboHeight = 315;
    double textHeight = 285;
};

// The input bar's setting INPUTBAR.
enum class InputBarPlace { Hidden = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// INPUTBAR as stored; any value outside 0..4 hides the bar.
InputBarPlace InputBarPlaceOf(int inputBar);

// Which of the date controls the type uses (RefreshInputbar): the finish date is hidden for "List"
// and "World map"; the world-time picker and "Summer" stand in the start's place for "World map"
// with date pickers.
struct InputBarContent {
    bool startShown = true;
    bool finishShown = true;
    bool worldShown = false; // WorldTime and Summer
};
InputBarContent InputBarContentFor(graph::GraphType type, bool julianEntry);

struct InputBarLayout {
    bool shown = false;
    graph::TwipsRect frame; // fraInput in the window's inner area
    // Each control inside the frame; nothing for a control that is hidden.
    std::array<std::optional<graph::TwipsRect>, InputControlCount> controls{};
    QString summerCaption = QStringLiteral("Summer");
};

// Gaps between the controls and the frame's distance from the window's edges.
inline constexpr double InputGap = 50;
inline constexpr double InputBarEdge = 20;

// The width of a text in the font of the check box, in twips.
using TextWidth = std::function<double(const QString&)>;

// Across the top or bottom the controls stand in one row, the width left over shared out (or, when
// short, taken from the boxes and at last from the labels, which are then dropped). Down the sides
// they keep their design widths in one column. innerWidth, innerHeight: the window's inner area.
InputBarLayout PositionInputBar(InputBarPlace place, double innerWidth, double innerHeight, const InputBarDesign& design,
                                const InputBarContent& content, const TextWidth& summerTextWidth);

// The width of the design row: every control of a calendar-date graph and the gaps around them.
double DesignRowWidth(const InputBarDesign& design);

// The height of the input bar standing down a side, as designed.
double DesignColumnHeight(const InputBarDesign& design);

} // namespace app
