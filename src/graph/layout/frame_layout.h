#pragma once
// The layout of the graph's frame picFrame: where the window puts the legend, the status line, the
// scroll bar and the graph picture, and how many pixels a day line and an hour take. Lengths are
// twips (1/1440 inch) in picFrame's coordinates, as the window's controls are placed.
#include "data/preferences.h"
#include "graph/layout/frame_metrics.h"
#include "graph/layout/graph_state.h"

namespace graph {

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The input bar as the main window placed it, for SizeFrame.
struct InputBarPlacement {
    int inputBar = 1;        // INPUTBAR: 1 top, 2 bottom, 3 left, 4 right, other hidden
    TwipsRect frame;         // fraInput
    double innerWidth = 0;   // the window's inner size
    double innerHeight = 0;
};

// Where picFrame goes: below the toolbar (its top at frameTop) and beside the input bar.
TwipsRect SizeFrame(double frameTop, const InputBarPlacement& input);

// The scroll bar of the day axis: range 0 to DayCount, page VisibleDays, value at the section's end.
struct ScrollSetting {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int value = 0;
};

struct FrameLayout {
    // False when the type lays out its own area (or has none here) or has no day to show: the
    // rectangles below are then not set and nothing is drawn.
    bool placed = false;
    bool legendShown = false;
    TwipsRect legend;           // picLegend
    TwipsRect status;           // picStatus
    bool horizontalScroll = false; // picGraphHScroll in landscape, picGraphVScroll in portrait
    TwipsRect scrollBar;
    ScrollSetting scroll;
    TwipsRect graph;            // picGraph; empty when no day line fits
    bool graphShown = false;    // picGraph has room for what it shows
};

// PositionFrameControls for the day-line types: sets LinePixels, HourPixels, DayGridSpacing,
// FirstDay, DayCount, VisibleDays, the section (SetupSection), the picture's pixel size and the text
// bands of the state's geometry, and returns where the controls go. frameWidth, frameHeight: picFrame's
// size in twips. A line size outside 1 to 10 pixels or a frame too small for one line and one pixel
// per hour leaves the geometry undrawable (GraphGeometry::Drawable) instead of dividing by zero.
FrameLayout PositionFrameControls(GraphState& state, const data::Preferences& preferences, double frameWidth,
                                  double frameHeight, const FrameMetrics& metrics);

} // namespace graph
