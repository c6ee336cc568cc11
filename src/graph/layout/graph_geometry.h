#pragma once
// Where the day lines of the graph lie: hour range, line and hour pixels, the section of days shown,
// and the bands around the graph that hold its text.
//
// Pixels of the graph's picture: column c, row r of the picture is the point (c, r) in portrait
// (day lines run across, days downwards) and (c, PictureHeight - 1 - r) in landscape (day lines run
// upwards, days rightwards). A day line n starts at n x LinePixels along the day axis; an hour t lies
// at round((t - FirstHour) x HourPixels) along the time axis. So every pixel of every line, from the
// first line's first row to the last line's closing row, lies inside the picture.
#include "graph/day/line_pieces.h"

namespace ui {
class Surface;
}

namespace graph {

// The extents of the text bands around the graph, in the graph's coordinates.
struct TextBands {
    int FrameLeftPixel = 0;  // picFrame's left and right edges
    int FrameRightPixel = 0;
    int FrameTopPixel = 0;   // picFrame's top edge, where the axis text lines up with the graph
    int TextTopPixel = 0;    // the top and bottom text rows
    int TextBottomPixel = 0;
    int StatusPixels = 0;    // the status line's height
    int StatusGapPixels = 0; // 1.5 status heights
    int LegendPixels = 0;    // the legend's height (three times that for "All Planets")
};

// The rows of the single-night list, whatever DAYPIXELS is.
inline constexpr int ListRowPixels = 15;

struct GraphGeometry {
    bool Landscape = true;
    float FirstHour = -10; // hours from the local midnight that starts (day mode) or centres the line
    float LastHour = 10;
    int LinePixels = 0;     // pixels per day line
    int HourPixels = 0;     // pixels per hour along a line
    int DayGridSpacing = 10;
    double FirstDay = 0;    // Julian date (a whole number) of the first day line
    int DayCount = 0;
    int VisibleDays = 0;    // day lines that fit in the picture, at most DayCount
    double SectionStart = 0; // Julian date of the first line shown
    double SectionEnd = 0;   // and of the end of the last; 0: not placed yet
    double SectionOffset = 0; // days between FirstDay and the first line shown
    int PictureWidth = 0;   // picGraph, pixels
    int PictureHeight = 0;
    TextBands Text;

    DayLineSpan Line() const { return {FirstHour, LastHour}; }
    // Whether day lines can be drawn and a pointer position read back as a day and an hour: at least
    // one line of 1 to 10 pixels (or a list row) and at least one pixel per hour. A frame too small for that, or a
    // line size out of range, draws nothing rather than dividing by zero.
    bool Drawable() const;
    // Lines of 1 to 10 pixels, or the list's rows.
    bool LineSizeUsable() const;
};

// Pixel offset of an hour along the time axis: round((hours - FirstHour) x hourPixels).
int TimePixel(DayLineSpan line, double hours, int hourPixels);

// First row of day line n along the day axis: round(Int(n x dayPixels)).
int LineFirstRow(int lineNumber, int dayPixels);

// The line number of the day line of Julian date d: Int(d - SectionStart + 0.000001).
int LineNumberOf(const GraphGeometry& geometry, double julianDate);

// Sets the graph picture's coordinates as described above, one unit per pixel of its present size.
void SetGraphScale(ui::Surface& graph, const GraphGeometry& geometry);

} // namespace graph
