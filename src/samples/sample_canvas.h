#pragma once
// The samples' drawing scale: a fixed range of units, y growing upwards, mapped to a whole number of
// pixels per unit and centred in the picture; text sized in units; callouts whose leader lines point
// at a place of the example.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui {
class Surface;
}

namespace samples {

// A label of one or more lines and the point its leader line reaches.
struct Callout {
    QStringList lines;
    QPointF target;
};

class SampleCanvas {
public:
    // Clears the surface and maps `widthUnits` x `heightUnits` onto it; text `textUnits` high.
    SampleCanvas(ui::Surface& surface, double widthUnits, double heightUnits, double textUnits);

    ui::Surface& Surface() { return surface_; }
    bool Usable() const { return pixelsPerUnit_ >= 1; }
    double Pixel() const { return 1.0 / pixelsPerUnit_; } // one pixel in units

    // Text whose top-left corner is at (x, top); centred on x; right-aligned at x.
    void Text(double x, double top, const QString& text, const QColor& colour = Qt::black);
    void Centred(double x, double top, const QString& text, const QColor& colour = Qt::black);
    void RightAligned(double x, double top, const QString& text, const QColor& colour = Qt::black);
    // Letters one under the other from `top` downwards, centred on x (blanks leave a gap).
    void Vertical(double x, double top, const QString& text);
    double TextHeight() const;
    double TextWidth(const QString& text) const;

    // Callouts written one under the other from (x, top), each with a leader line to its target; a
    // callout that would reach below `bottom` starts the next column, `columnWidth` to the right.
    void Callouts(double x, double top, double bottom, double columnWidth, const std::vector<Callout>& callouts);

    void Fill(double x1, double y1, double x2, double y2, const QColor& colour);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour, int pen = 1);
    void Curve(const std::vector<QPointF>& points, const QColor& colour, int pen = 1);

private:
    ui::Surface& surface_;
    int pixelsPerUnit_ = 0;
};

} // namespace samples
