/*
 * Works out in twips where the input bar's frame and each control go, from the window's inner
 * size, the measured design and which date controls the graph type shows. PositionInputBar fixes
 * the frame for the bar's place and then lays the controls out in one row (top or bottom) or down
 * one column (left or right); a control left without a rectangle is one to hide. The row first
 * adds up the design widths and gaps of the controls on show, then shares any surplus or shortfall
 * out by fixed parts, dropping the labels when the row is far too short. The Summer caption is
 * picked last, once its box's width is known.
 */
#include "app/input_bar_layout.h"

#include <algorithm>
#include <initializer_list>

namespace app {

namespace {

using C = InputControl;
using graph::TwipsRect;

// Inside the frame: the distance of the controls from its edges.
constexpr double FrameMargin = 100;
// The frame of a row is this much taller than its controls.
constexpr double RowExtra = 10;
// The slack that the design row keeps when the widths are shared out.
constexpr double RowSlack = 40;
// No box is made narrower than this, however narrow the window.
constexpr double NarrowestControl = 150;

// The order matches the enum, and LayOutRow places the controls left to right in it.
constexpr std::array RowOrder{C::WhereLabel, C::Site,  C::WhatLabel, C::Type,      C::MaskButton, C::Object,
                              C::WhenLabel,  C::Start, C::Finish,    C::WorldTime, C::Summer,     C::DrawGraph};

int Index(C control)
{
    return static_cast<int>(control);
}

bool IsLabel(C control)
{
    return control == C::WhereLabel || control == C::WhatLabel || control == C::WhenLabel;
}

bool Shown(C control, const InputBarContent& content)
{
    // Only the date controls depend on the content; the labels, site, type, mask, object and draw
    // button are always on show.
    switch (control) {
    case C::Start:
        return content.startShown;
    case C::Finish:
        return content.finishShown;
    case C::WorldTime:
    case C::Summer:
        return content.worldShown;
    default:
        return true;
    }
}

// A share of the width left over, in eighths (or fifths when the row is a little short).
struct Share {
    C control;
    double part;
};

// Example: a surplus of 800 in eighths gives Site 200, Type 100, Object 300 and 100 each to the
// date boxes on show; the parts of hidden controls are not handed out.
void Distribute(InputWidths& widths, double amount, std::initializer_list<Share> shares,
                const InputBarContent& content)
{
    // A shortfall is taken whole from the controls on show (a type without a finish date has no
    // finish to take it from), or the row would overlap.
    double shownParts = 0;
    for (const Share& share : shares)
        if (Shown(share.control, content))
            shownParts += share.part;
    // Only a shortfall is rescaled: with the finish hidden, eighths on show summing to 6/8 are
    // scaled by 4/3, so the whole shortfall is still taken.
    const double scale = amount < 0 && shownParts > 0 ? 1 / shownParts : 1;
    for (const Share& share : shares)
        if (Shown(share.control, content))
            widths[Index(share.control)] += amount * share.part * scale;
}

// The widths of the row's controls, and whether the labels stay.
InputWidths RowWidths(double frameWidth, const InputBarDesign& design, const InputBarContent& content,
                      bool& labelsShown)
{
    InputWidths widths = design.widths;
    // The row begins with one gap at its left and adds each shown control's width and the gap
    // after it.
    double designRow = InputGap;
    for (C control : RowOrder)
        if (Shown(control, content))
            designRow += widths[Index(control)] + InputGap;
    // RowSlack keeps 40 twips spare, so a row that just fits still counts as short by up to that
    // much.
    const double leftOver = frameWidth - designRow - RowSlack;
    labelsShown = true;
    if (leftOver >= 0) {
        Distribute(widths, leftOver,
                   {{C::Site, 2.0 / 8}, {C::Type, 1.0 / 8}, {C::Object, 3.0 / 8}, {C::Start, 1.0 / 8},
                    {C::Finish, 1.0 / 8}, {C::WorldTime, 1.0 / 8}},
                   content);
    } else if (leftOver > -3 * widths[Index(C::WhatLabel)]) {
        // A shortfall smaller than three "What" label widths comes from the three combo boxes: at
        // -500, Site and Object lose 200 each and Type 100.
        Distribute(widths, leftOver, {{C::Site, 2.0 / 5}, {C::Object, 2.0 / 5}, {C::Type, 1.0 / 5}}, content);
    } else {
        // Beyond that the labels are dropped and their widths and gaps added back before the
        // sharing; the draw button then takes a share too.
        labelsShown = false;
        double freed = leftOver;
        for (C label : {C::WhereLabel, C::WhatLabel, C::WhenLabel})
            freed += widths[Index(label)] + InputGap;
        Distribute(widths, freed,
                   {{C::Site, 2.0 / 8}, {C::Type, 1.0 / 8}, {C::Object, 2.0 / 8}, {C::Start, 1.0 / 8},
                    {C::Finish, 1.0 / 8}, {C::WorldTime, 1.0 / 8}, {C::DrawGraph, 1.0 / 8}},
                   content);
    }
    // Applied after the sharing, so any box the shortfall drove below 150 twips is set back to
    // 150; labels, the mask button and Summer are not floored.
    for (C control : {C::Site, C::Type, C::Object, C::Start, C::Finish, C::WorldTime, C::DrawGraph})
        widths[Index(control)] = std::max(widths[Index(control)], NarrowestControl);
    return widths;
}

// Labels are a text box high, centred on the row of combo boxes.
TwipsRect RowRect(C control, double left, double width, const InputBarDesign& design)
{
    // With the default heights of 315 and 285 a label's top is 100 + 15 = 115, centring it on the
    // combo boxes.
    if (IsLabel(control))
        return {left, FrameMargin + (design.comboHeight - design.textHeight) / 2, width, design.textHeight};
    return {left, FrameMargin, width, design.comboHeight};
}

void LayOutRow(InputBarLayout& layout, const InputBarDesign& design, const InputBarContent& content)
{
    bool labelsShown = true;
    const InputWidths widths = RowWidths(layout.frame.width, design, content, labelsShown);
    // The row starts one gap in from the frame's left, while its top keeps the frame margin.
    double left = InputGap;
    for (C control : RowOrder) {
        // Dropped labels and hidden date controls get no rectangle and take no room.
        if (!Shown(control, content) || (IsLabel(control) && !labelsShown))
            continue;
        const double width = widths[Index(control)];
        layout.controls[Index(control)] = RowRect(control, left, width, design);
        left += width + InputGap;
    }
}

double ColumnWidth(const InputBarDesign& design)
{
    double width = 0;
    for (C control : {C::Site, C::Type, C::Start, C::Finish, C::WorldTime, C::Summer, C::DrawGraph})
        width = std::max(width, design.widths[Index(control)]);
    // The mask button and object box share one line, so their sum counts too: 360 + 50 + 2200 =
    // 2610 twips with the design widths.
    return std::max(width, design.widths[Index(C::MaskButton)] + InputGap + design.widths[Index(C::Object)]);
}

// Down a side: the labels above their boxes, the mask button beside the object box, the draw
// button set apart at the foot.
void LayOutColumn(InputBarLayout& layout, const InputBarDesign& design, const InputBarContent& content)
{
    const double width = ColumnWidth(design);
    double top = FrameMargin;
    // A controlWidth of zero means the full column width.
    const auto place = [&](C control, double height, double left = FrameMargin, double controlWidth = 0) {
        layout.controls[Index(control)] = TwipsRect{left, top, controlWidth > 0 ? controlWidth : width, height};
    };
    // A control not on show takes no height, so the ones below move up.
    const auto stack = [&](C control, double height) {
        if (!Shown(control, content))
            return;
        place(control, height);
        top += height;
    };
    stack(C::WhereLabel, design.textHeight);
    stack(C::Site, design.comboHeight);
    top += InputGap;
    stack(C::WhatLabel, design.textHeight);
    stack(C::Type, design.comboHeight);
    const double maskWidth = design.widths[Index(C::MaskButton)];
    // place does not move top, so the mask button and object box stand side by side on one line,
    // and top is moved once for both.
    place(C::MaskButton, design.comboHeight, FrameMargin, maskWidth);
    place(C::Object, design.comboHeight, FrameMargin + maskWidth + InputGap, width - maskWidth - InputGap);
    top += design.comboHeight + InputGap;
    stack(C::WhenLabel, design.textHeight);
    for (C control : {C::Start, C::Finish, C::WorldTime, C::Summer})
        stack(control, design.comboHeight);
    // A double gap sets the draw button apart at the foot.
    top += 2 * InputGap;
    stack(C::DrawGraph, design.comboHeight);
}

// Tries "Summer", "Sumr" and "Su" in turn, each measured with a leading space against the box less
// CheckBoxMark; "S" is the last resort and is not measured.
QString SummerCaption(double boxWidth, const TextWidth& textWidth)
{
    const double room = boxWidth - CheckBoxMark;
    for (const char* caption : {"Summer", "Sumr", "Su"})
        if (textWidth(QLatin1Char(' ') + QLatin1String(caption)) <= room)
            return QLatin1String(caption);
    return QStringLiteral("S");
}

} // namespace

InputBarPlace InputBarPlaceOf(int inputBar)
{
    // The enum's values equal the stored numbers, so 1 to 4 cast straight across.
    return inputBar >= 1 && inputBar <= 4 ? static_cast<InputBarPlace>(inputBar) : InputBarPlace::Hidden;
}

InputBarContent InputBarContentFor(graph::GraphType type, bool julianEntry)
{
    // World map with pickers shows the world time and Summer in place of the start date; with
    // Julian entry it shows the start date. The finish is hidden for both, and for "List".
    const bool world = type == graph::GraphType::WorldMap;
    InputBarContent content;
    content.worldShown = world && !julianEntry;
    content.startShown = !content.worldShown;
    content.finishShown = type != graph::GraphType::List && !world;
    return content;
}

InputBarLayout PositionInputBar(InputBarPlace place, double innerWidth, double innerHeight, const InputBarDesign& design,
                                const InputBarContent& content, const TextWidth& summerTextWidth)
{
    InputBarLayout layout;
    if (place == InputBarPlace::Hidden)
        return layout;
    layout.shown = true;
    if (place == InputBarPlace::Top || place == InputBarPlace::Bottom) {
        // With the default heights the row frame is 100 + 315 + 100 + 10 = 525 twips high.
        const double height = FrameMargin + design.comboHeight + FrameMargin + RowExtra;
        // A bottom bar sits 20 twips above the inner area's lower edge.
        const double top = place == InputBarPlace::Top ? InputBarEdge : innerHeight - height - InputBarEdge;
        layout.frame = {InputBarEdge, top, innerWidth - 2 * InputBarEdge, height};
        LayOutRow(layout, design, content);
    } else {
        // The column frame is the column width plus a margin on each side, and runs the full inner
        // height less the edges.
        const double width = ColumnWidth(design) + 2 * FrameMargin;
        const double left = place == InputBarPlace::Left ? InputBarEdge : innerWidth - width - InputBarEdge;
        layout.frame = {left, InputBarEdge, width, innerHeight - 2 * InputBarEdge};
        LayOutColumn(layout, design, content);
    }
    // Summer has a rectangle only when the world-time controls show.
    if (const auto& summer = layout.controls[Index(C::Summer)])
        layout.summerCaption = SummerCaption(summer->width, summerTextWidth);
    return layout;
}

double DesignRowWidth(const InputBarDesign& design)
{
    // The default content shows the start and finish and hides the world time and Summer, as for a
    // calendar-date graph.
    const InputBarContent calendarRow;
    double width = 0;
    // Only the widths of the controls on show are summed here.
    for (C control : RowOrder)
        if (Shown(control, calendarRow))
            width += design.widths[Index(control)];
    return width;
}

double DesignColumnHeight(const InputBarDesign& design)
{
    // Three labels and six combo-height lines (site, type, mask with object, start, finish, draw
    // button), with one gap after the site, one after the object line and two before the draw
    // button: four in all.
    return 2 * FrameMargin + 4 * InputGap + 3 * design.textHeight + 6 * design.comboHeight;
}

} // namespace app
