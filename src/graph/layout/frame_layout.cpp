/*
 * Lays out picFrame for the graph types. PositionFrameControls picks the type's margin bands,
 * stacks the legend, text band, status line and scroll bar inside the frame, and then either hands
 * the remaining area to the lunar calendar or fits day lines and hours into it. The results go
 * into the state's GraphGeometry, and the control rectangles, in twips, are returned as a
 * FrameLayout. The order of calls matters: SetFrameLand comes before the margins because they
 * depend on landscape, SetDayLineSizes comes before the pixel fit, and the section and picture
 * size are set before the scroll value and text bands read them. SizeFrame places picFrame itself
 * beside the input bar.
 */
#include "graph/layout/frame_layout.h"

#include "graph/layout/graph_section.h"
#include "graph/layout/graph_setup.h"
#include "graph/rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace graph {

namespace {

// These sizes are in twips. In landscape a horizontal bar of this height sits above the status
// line. In portrait a vertical bar of this width also comes out of the width left for the graph.
constexpr double HorizontalScrollHeight = 220;
constexpr double VerticalScrollWidth = 200;

// The bands around the graph: text above and below (T = B), day labels left and right, the legend.
struct Margins {
    // All four are in twips. The same text band is kept both above and below the graph. A legend
    // of 0 means there is no legend strip.
    double textBand = 0;
    double left = 0;
    double right = 0;
    double legend = 0;
};

// A blank mask, or one made only of spaces, counts as no mask. Only a mask that is set and is not
// "Haze" returns true.
bool MaskOtherThanHaze(const data::Preferences& preferences)
{
    const QString mask = preferences.CurrentMask.trimmed();
    return !mask.isEmpty() && mask != QLatin1String("Haze");
}

// The list's right margin holds the object names: the widest of five that leaves the graph
// room (a width in screen pixels besides the margins and the scroll bar).
void SetListMargins(Margins& margins, double frameWidth, const FrameMetrics& m)
{
    struct Choice {
        double left;  // character widths
        double right;
        int graphPixels;
    };
    // The choices run from widest to narrowest, and the first one that fits wins. Each one fits
    // when the left and right margins, the vertical scroll bar and its minimum graph pixels (in
    // twips) fit in frameWidth. With the default metrics (120-twip "X", 15 twips per pixel), the
    // first choice needs 120 + 1920 + 200 + 3600 = 5840 twips.
    static constexpr Choice choices[] = {{1, 16, 240}, {1, 12, 144}, {0.8, 9, 72}, {0.6, 6, 48}};
    for (const Choice& choice : choices) {
        // The left margin is rounded to whole twips, but the right one is not.
        margins.left = RoundInt(choice.left * m.charWidth);
        margins.right = choice.right * m.charWidth;
        if (margins.left + margins.right + VerticalScrollWidth + choice.graphPixels * m.twipsPerPixelX <= frameWidth)
            return;
    }
    // If no choice fits, this narrowest pair is used anyway, even though the graph then gets less
    // room than any choice asked for.
    margins.left = RoundInt(0.4 * m.charWidth);
    margins.right = 3 * m.charWidth;
}

// Nothing for the types that lay out their own area ("World map").
std::optional<Margins> MarginsFor(GraphType type, bool landscape, const data::Preferences& preferences,
                                  const FrameMetrics& m, double frameWidth)
{
    // The lunar calendar gets one character height of text band and a left margin of 9.2 character
    // widths, rounded. It has no right margin and no legend.
    if (type == GraphType::LunarCalendar)
        return Margins{m.charHeight, static_cast<double>(RoundInt(9.2 * m.charWidth)), 0, 0};
    // Any type not named here gets nothing back, and PositionFrameControls then returns an
    // unplaced layout.
    if (!IsObjectTimetable(type) && type != GraphType::AllPlanets && type != GraphType::List)
        return std::nullopt;
    Margins margins;
    margins.textBand = RoundInt(2.4 * m.charHeight);
    // Landscape uses narrower day-label margins than portrait: 4 and 5 character widths instead of
    // 7 and 7.5.
    margins.left = landscape ? 4 * m.charWidth : 7 * m.charWidth;
    margins.right = landscape ? 5 * m.charWidth : RoundInt(7.5 * m.charWidth);
    if (type == GraphType::List)
        SetListMargins(margins, frameWidth, m);
    // The planets' names are written as large as the axis labels, or they cannot be read.
    if (type == GraphType::AllPlanets || (data::IsOn(preferences.USEOBJECTCOLOUR) && MaskOtherThanHaze(preferences)))
        margins.legend = m.charHeight + 2 * m.twipsPerPixelY;
    return margins;
}

// Fills the geometry's line size, grid spacing, first day and day count, either from the list or
// from the preferences' DAYPIXELS and DAYGRIDSPACE and the state's date span.
void SetDayLineSizes(GraphGeometry& g, const GraphState& state, const data::Preferences& preferences)
{
    if (state.Type == GraphType::List) {
        // A list has one row per entry, numbered from 1, at a fixed row size whatever DAYPIXELS
        // is.
        g.LinePixels = ListRowPixels;
        g.DayGridSpacing = 5;
        g.FirstDay = 1;
        g.DayCount = state.List.Count();
        return;
    }
    g.LinePixels = preferences.DAYPIXELS;
    // The grid spacing doubles for 1-pixel lines: a DAYGRIDSPACE of 7 with 1-pixel lines gives 14,
    // and any other setting with 6-pixel lines gives 10.
    g.DayGridSpacing = (preferences.DAYGRIDSPACE == 7 ? 7 : 10) * (preferences.DAYPIXELS < 2 ? 2 : 1);
    // Day mode starts at the floor of GraphStart, while centred lines start one day later.
    g.FirstDay = std::floor(state.GraphStart) + (IsDayMode(preferences) ? 0 : 1);
    // The day count includes both ends: a start of 2460000.5 and a finish of 2460009.5 give 10
    // lines.
    g.DayCount = RoundInt(state.GraphFinish - state.GraphStart + 1);
}

// Converts the twips layout into pixels of the graph's own coordinates, which is where frame text
// is placed.
void SetTextBands(GraphGeometry& g, GraphType type, const FrameLayout& layout, const Margins& margins,
                  double frameWidth, const FrameMetrics& m)
{
    TextBands& text = g.Text;
    const double statusHeight = layout.status.height;
    // The gap between the graph and the status line is 1.5 status heights, in pixels.
    text.StatusGapPixels = RoundInt(1.5 * statusHeight / m.twipsPerPixelY);
    // On paper the planets' legend keeps its strip of three half lines of text.
    text.LegendPixels = type == GraphType::AllPlanets ? 3 * RoundInt(m.charHeight / 2 / m.twipsPerPixelY)
                                                      : RoundInt(margins.legend / m.twipsPerPixelY);
    // Text rows sit 1.2 text bands out from the graph.
    const int textGap = RoundInt(1.2 * margins.textBand / m.twipsPerPixelY);
    text.StatusPixels = RoundInt(statusHeight / m.twipsPerPixelY);
    // picFrame's left edge, measured from the picture's column 0. A graph placed 1500 twips in, at
    // 15 twips per pixel, gives -100.
    text.FrameLeftPixel = RoundInt(-layout.graph.left / m.twipsPerPixelX);
    text.FrameRightPixel = RoundInt(text.FrameLeftPixel + frameWidth / m.twipsPerPixelX);
    const int bottomRow = g.PictureHeight - 1;
    const int graphTop = RoundInt(layout.graph.top / m.twipsPerPixelY);
    // In landscape y grows upward from the bottom row, so the frame's top is graphTop above the
    // last row. In portrait y grows down, so it is at -graphTop.
    text.FrameTopPixel = g.Landscape ? bottomRow + graphTop : -graphTop;
    if (g.Landscape) {
        // In landscape the top text clears the status gap, the legend and the text gap above the
        // picture, and the bottom text clears the status line below row 0. Portrait mirrors this
        // with the signs swapped.
        text.TextTopPixel = bottomRow + text.StatusGapPixels + text.LegendPixels + textGap;
        text.TextBottomPixel = -textGap - text.StatusPixels;
    } else {
        text.TextTopPixel = -textGap - text.LegendPixels - text.StatusGapPixels;
        text.TextBottomPixel = textGap + bottomRow + text.StatusPixels;
    }
}

// The lunar calendar's picture fills the area; its cells follow from the picture's pixels. A new
// run starts at the first rows; a new layout of the same table keeps the last row in view.
void LayOutLunarCalendar(GraphState& state, const data::Preferences& preferences, const TwipsRect& area,
                         const FrameMetrics& m, FrameLayout& layout)
{
    calendar::LunarCalendar& lunar = state.Lunar;
    GraphGeometry& g = state.Geometry;
    // The picture takes the whole pixels of the area, clamped to 0 when the area is negative.
    g.PictureWidth = std::max(0, FloorInt(area.width / m.twipsPerPixelX));
    g.PictureHeight = std::max(0, FloorInt(area.height / m.twipsPerPixelY));
    lunar.widthPixels = g.PictureWidth;
    lunar.heightPixels = g.PictureHeight;
    lunar.pictureLeft = RoundInt(area.left / m.twipsPerPixelX);
    lunar.pictureTop = RoundInt(area.top / m.twipsPerPixelY);
    const calendar::LunarLayout rows = calendar::LunarLayoutFromName(preferences.LUNARDISPLAYTYPE);
    // The calendar is set up afresh when the table is stale or the date span changed. Otherwise it
    // keeps its cells and only takes the new row layout.
    if (!state.EphemerisCurrent || lunar.graphStart != state.GraphStart || lunar.graphFinish != state.GraphFinish) {
        calendar::LunarSetup(lunar, state.GraphStart, state.GraphFinish, rows);
    } else {
        lunar.layout = rows;
        calendar::LunarRowWindow(lunar, lunar.LastRow);
    }
    layout.placed = true;
    // The graph rectangle is the whole-pixel picture, so it can be slightly smaller than the area.
    layout.graph = {area.left, area.top, g.PictureWidth * m.twipsPerPixelX, g.PictureHeight * m.twipsPerPixelY};
    layout.graphShown = lunar.Cells().Drawable();
    const calendar::LunarScroll scroll = calendar::LunarScrollSetting(lunar);
    layout.scroll = {0, scroll.maximum, scroll.page, scroll.value};
}

} // namespace

// All gaps here are 50-twip margins. Bar 1 (top) and bar 2 (bottom) share the bar's column, with
// bar 2 stopping at the bar's top. Bar 3 (left) starts 50 twips past the bar, bar 4 (right) ends
// 50 twips before it, and any other value uses the full inner width less 100.
TwipsRect SizeFrame(double frameTop, const InputBarPlacement& input)
{
    const TwipsRect& bar = input.frame;
    switch (input.inputBar) {
    case 1:
        return {bar.left + 50, frameTop, bar.width - 100, input.innerHeight - frameTop - 50};
    case 2:
        return {bar.left + 50, frameTop, bar.width - 100, bar.top - frameTop};
    case 3: {
        const double left = bar.left + bar.width + 50;
        return {left, frameTop, input.innerWidth - left - 100, input.innerHeight - frameTop - 50};
    }
    case 4:
        return {50, frameTop, bar.left - 50 - 50, input.innerHeight - frameTop - 50};
    default:
        return {50, frameTop, input.innerWidth - 100, input.innerHeight - frameTop - 50};
    }
}

FrameLayout PositionFrameControls(GraphState& state, const data::Preferences& preferences, double frameWidth,
                                  double frameHeight, const FrameMetrics& m)
{
    GraphGeometry& g = state.Geometry;
    const double pxX = m.twipsPerPixelX;
    const double pxY = m.twipsPerPixelY;
    // Four pixels are kept off each dimension as the frame's border.
    double usableWidth = frameWidth - 4 * pxX;
    const double usableHeight = frameHeight - 4 * pxY;
    SetFrameLand(g, state.Type, preferences);

    FrameLayout layout;
    const std::optional<Margins> margins = MarginsFor(state.Type, g.Landscape, preferences, m, frameWidth);
    if (!margins)
        return layout;

    // Without a legend the graph area starts 2 pixels down; with one it starts below the legend.
    double top = 2 * pxY;
    if (margins->legend >= 1) {
        layout.legendShown = true;
        layout.legend = {0, 0, frameWidth, margins->legend};
        top = margins->legend;
    }
    top += margins->textBand;

    const double statusHeight = m.charHeight + 2 * pxY;
    // The status line starts one pixel left of the frame and spans its full width at the foot of
    // the usable height.
    layout.status = {-pxX, usableHeight - statusHeight, frameWidth, statusHeight};
    double bottom = layout.status.top;
    layout.horizontalScroll = g.Landscape;
    if (g.Landscape) {
        // In landscape the horizontal bar sits on top of the status line, overlapping it by one
        // pixel. The graph area then ends at the bar's top.
        layout.scrollBar = {0, bottom - HorizontalScrollHeight + pxY, frameWidth - 4 * pxX, HorizontalScrollHeight};
        bottom = layout.scrollBar.top;
    } else {
        // In portrait the vertical bar runs from the legend down to the status line, and its width
        // comes off the graph's width.
        layout.scrollBar = {frameWidth - VerticalScrollWidth - 3 * pxX, margins->legend, VerticalScrollWidth,
                            layout.status.top - margins->legend};
        usableWidth -= VerticalScrollWidth;
    }
    // The text band below the graph mirrors the one above.
    bottom -= margins->textBand;
    const double left = 2 * pxX + margins->left;
    const double availableWidth = usableWidth - margins->right - left;
    const double availableHeight = bottom - top;
    if (state.Type == GraphType::LunarCalendar) {
        LayOutLunarCalendar(state, preferences, {left, top, availableWidth, availableHeight}, m, layout);
        return layout;
    }

    SetDayLineSizes(g, state, preferences);
    // With no day lines the layout stays unplaced and the geometry is not fitted.
    if (g.DayCount <= 0)
        return layout;
    layout.placed = true;

    // Day lines along one axis, hours along the other.
    const double dayTwips = g.Landscape ? pxX : pxY;
    const double timeTwips = g.Landscape ? pxY : pxX;
    const double dayExtent = g.Landscape ? availableWidth : availableHeight;
    const double timeExtent = g.Landscape ? availableHeight : availableWidth;
    const double hours = g.LastHour - g.FirstHour;
    const bool lineSizeUsable = g.LineSizeUsable();
    // This is the number of whole lines that fit, less one, capped at DayCount. An unusable line
    // size gives 0, so Drawable fails. For example, 9000 twips at 15 twips per pixel with 6-pixel
    // lines gives 100 - 1 = 99.
    g.VisibleDays = lineSizeUsable ? std::min(FloorInt(dayExtent / (g.LinePixels * dayTwips)) - 1, g.DayCount) : 0;
    // For example, 7200 twips at 15 twips per pixel is 480 pixels over 24 hours, which gives 20
    // pixels per hour.
    g.HourPixels = FloorInt(timeExtent / timeTwips / hours);
    const bool fits = g.Drawable();
    layout.graphShown = fits;
    // The extra pixel is the closing row of the last line and the last hour's column, so 99 lines
    // of 6 pixels take 595 and 24 hours at 20 pixels take 481. An undrawable geometry gets a
    // 0-sized picture.
    const int dayPixels = fits ? g.VisibleDays * g.LinePixels + 1 : 0;
    const int timePixels = fits ? RoundInt(g.HourPixels * hours) + 1 : 0;
    // The picture is centred in each extent, with the offset floored to whole twips.
    const double dayStart = (g.Landscape ? left : top) + FloorInt((dayExtent - dayPixels * dayTwips) / 2);
    const double timeStart = (g.Landscape ? top : left) + FloorInt((timeExtent - timePixels * timeTwips) / 2);

    g.PictureWidth = g.Landscape ? dayPixels : timePixels;
    g.PictureHeight = g.Landscape ? timePixels : dayPixels;
    layout.graph = g.Landscape ? TwipsRect{dayStart, timeStart, dayPixels * pxX, timePixels * pxY}
                               : TwipsRect{timeStart, dayStart, timePixels * pxX, dayPixels * pxY};

    // The section needs VisibleDays and FirstDay, and the scroll value below reads the section
    // that results.
    SetupSection(g, state.Type, IsDayMode(preferences));
    layout.scroll = {0, g.DayCount, g.VisibleDays, ScrollPosition(g, state.Type)};
    // This comes last because the text bands read layout.graph and PictureHeight.
    SetTextBands(g, state.Type, layout, *margins, frameWidth, m);
    return layout;
}

} // namespace graph
