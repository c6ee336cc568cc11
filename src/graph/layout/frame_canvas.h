#pragma once
// Text around the graph picture, placed in the graph's own coordinates (graph_geometry.h): on picFrame,
// whose scale SetFrameScale lines up with the picture's, and on paper, where the page's coordinates are
// the graph's times the print factor. Surface units are device pixels in both cases, and text is
// measured in the surface's font (picFrame's, or the printer's), so every length below is one the
// device will show.
#include "graph/layout/graph_geometry.h"

#include <QColor>
#include <QString>

#include <vector>

namespace graph {

// A text and the surface point of the top-left corner of its first character cell.
struct PlacedText {
    QString text;
    double x = 0;
    double y = 0;
};

// Gives picFrame the graph's coordinates, so that a point of the graph lands where picGraph shows it.
void SetFrameScale(ui::Surface& frame, const GraphGeometry& geometry);

class FrameCanvas {
public:
    // factor: PrintPixelFactor on paper, 1 on the screen.
    FrameCanvas(ui::Surface& surface, const GraphGeometry& geometry, int factor);

    const GraphGeometry& Geometry() const { return geometry_; }
    int Factor() const { return factor_; }
    bool Landscape() const { return geometry_.Landscape; }

    // The picture's edges: the first and last pixel of each axis.
    double Left() const { return 0; }
    double Right() const;
    double Top() const;
    double Bottom() const;

    // Offsets from the start of each axis: an hour along the time axis (as the day lines place it),
    // the first row of day line n along the day axis; and the axes' lengths.
    double TimeOffset(double hours) const;
    double LineOffset(int lineNumber) const;
    double TimeExtent() const;
    double DayExtent() const;

    // The letter "X" of the surface's font, and any text.
    double CharWidth() const;
    double CharHeight() const;
    double TextWidth(const QString& text) const;

    // y moved by `length` down (or up) the device, whichever way the surface's y grows.
    double Below(double y, double length) const { return y + down_ * length; }
    double Above(double y, double length) const { return y - down_ * length; }

    // Texts placed by their centre; by the centre of their top edge; by their top-left corner.
    PlacedText Centred(const QString& text, double x, double y) const;
    PlacedText TopCentred(const QString& text, double x, double top) const;
    PlacedText TopLeft(const QString& text, double x, double top) const { return {text, x, top}; }

    void Write(const std::vector<PlacedText>& texts, const QColor& colour);

private:
    ui::Surface& surface_;
    const GraphGeometry& geometry_;
    int factor_;
    double down_; // +1 when y grows down the device
};

} // namespace graph
