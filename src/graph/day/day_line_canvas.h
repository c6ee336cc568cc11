#pragma once
// Drawing on the graph picture in the terms of a day line: a pixel offset along the time axis and a
// row along the day axis, whichever way the lines run (SetGraphScale gives one unit per pixel).
#include <QColor>
#include <QPointF>

namespace ui {
class Surface;
}

namespace graph {

class DayLineCanvas {
public:
    DayLineCanvas(ui::Surface& graph, bool landscape) : graph_(graph), landscape_(landscape) {}

    ui::Surface& Surface() { return graph_; }
    // The picture's point at a time offset and a row, for what is drawn around a point.
    QPointF Point(int time, int row) const { return {X(time, row), Y(time, row)}; }

    // Fills the rectangle from (time1, row1) to (time2, row2), all four edges included.
    void Fill(int time1, int row1, int time2, int row2, const QColor& colour);
    // A line of the present pen across the rows at one time offset, from row1 up to row2 left out.
    void Across(int time, int row1, int row2, const QColor& colour);
    // A tick `width` pixels wide centred on `time` (the extra pixel of an even width before it), over
    // the rows from row1 up to row2 left out. Drawn as a box, so that no pen end spills into the
    // neighbouring lines.
    void Tick(int time, int row1, int row2, int width, const QColor& colour);

private:
    double X(int time, int row) const { return landscape_ ? row : time; }
    double Y(int time, int row) const { return landscape_ ? time : row; }

    ui::Surface& graph_;
    bool landscape_;
};

} // namespace graph
