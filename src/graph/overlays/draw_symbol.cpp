#include "graph/overlays/draw_symbol.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <numbers>
#include <vector>

namespace graph {

namespace {

// A point of a shape: `ahead` device pixels the way the shape points and `left` pixels to its left.
struct ShapePoint {
    double ahead;
    double left;
};

// Draws a shape's strokes around a centre on the device, whatever the surface's scale: the shapes are
// laid out in device pixels, so that they keep their size and turn the same way on every picture.
class SymbolCanvas {
public:
    SymbolCanvas(ui::Surface& surface, const QColor& colour, int orientation, double x, double y)
        : surface_(surface), colour_(colour), centre_(surface.ToDevice(x, y)),
          angle_((orientation - 1) * std::numbers::pi / 2)
    {
        // Quarter turns counter-clockwise on the device, where y grows downwards.
        static constexpr int aheadX[] = {1, 0, -1, 0};
        static constexpr int aheadY[] = {0, -1, 0, 1};
        aheadX_ = aheadX[orientation - 1];
        aheadY_ = aheadY[orientation - 1];
    }

    void Stroke(std::initializer_list<ShapePoint> points) { surface_.Polyline(Points(points), colour_); }
    void Outline(std::initializer_list<ShapePoint> points, bool filled)
    {
        Fill(filled);
        surface_.Polygon(Points(points), colour_);
    }
    void Circle(double radius, bool filled)
    {
        Fill(filled);
        const QPointF centre = Centre();
        surface_.Circle(centre.x(), centre.y(), Units(radius), colour_);
    }
    // The half of a circle behind the centre, open ahead; a pie closes it along the diameter.
    void HalfCircle(double radius, bool pie)
    {
        const double start = angle_ + std::numbers::pi / 2;
        const double end = angle_ + 3 * std::numbers::pi / 2;
        const QPointF centre = Centre();
        if (pie) {
            Fill(false);
            surface_.Pie(centre.x(), centre.y(), Units(radius), start, end, colour_);
        } else {
            surface_.Arc(centre.x(), centre.y(), Units(radius), start, end, colour_);
        }
    }

private:
    void Fill(bool filled)
    {
        surface_.SetFillStyle(filled ? ui::FillStyle::Solid : ui::FillStyle::Transparent);
        surface_.SetFillColour(colour_);
    }
    QPointF Centre() const { return surface_.FromDevice(centre_.x(), centre_.y()); }
    double Units(double pixels) const
    {
        const double perPixel = surface_.UnitsPerPixelX();
        return pixels * (perPixel < 0 ? -perPixel : perPixel);
    }
    std::vector<QPointF> Points(std::initializer_list<ShapePoint> points) const
    {
        std::vector<QPointF> result;
        for (const ShapePoint& p : points) {
            // "left" is the ahead direction turned a quarter counter-clockwise: (aheadY, -aheadX).
            const double deviceX = centre_.x() + p.ahead * aheadX_ + p.left * aheadY_;
            const double deviceY = centre_.y() + p.ahead * aheadY_ - p.left * aheadX_;
            result.push_back(surface_.FromDevice(deviceX, deviceY));
        }
        return result;
    }

    ui::Surface& surface_;
    QColor colour_;
    QPointF centre_;
    double angle_;
    int aheadX_ = 1;
    int aheadY_ = 0;
};

int NormalOrientation(int orientation)
{
    return ((orientation - 1) % 4 + 4) % 4 + 1;
}

// The turned forms 16 to 21: the shape they turn and the orientation they draw it in.
struct BaseShape {
    int symbol;
    int orientation;
};

BaseShape BaseShapeOf(int symbol, int orientation)
{
    static constexpr int turnedShapes[] = {1, 4, 10, 7, 8, 9};
    if (symbol < 16)
        return {symbol, orientation};
    const int base = turnedShapes[symbol - 16];
    if (symbol == 18)
        return {base, orientation == 1 ? 4 : orientation - 1};
    return {base, orientation > 2 ? orientation - 2 : orientation + 2};
}

void DrawShape(SymbolCanvas& canvas, int symbol, double s, int pen)
{
    const double h = s / 2;
    switch (symbol) {
    case 1:
        canvas.Stroke({{-s, 0}, {s, 0}});
        canvas.Stroke({{0, s}, {s, 0}, {0, -s}});
        break;
    case 2:
    case 3:
        canvas.Outline({{s, s}, {-s, s}, {-s, -s}, {s, -s}}, symbol == 3);
        break;
    case 4:
        canvas.HalfCircle(s - pen, false);
        break;
    case 5:
    case 6:
        canvas.Circle(s, symbol == 6);
        break;
    case 7:
    case 8:
    case 9:
        canvas.Outline({{s, 0}, {-s, s}, {-s, -s}}, symbol == 9);
        if (symbol == 8)
            canvas.Stroke({{-s + 1, s - 1}, {-s + 1, -s + 1}});
        break;
    case 10:
        canvas.Stroke({{0, s}, {-s, s}, {-s, -s}, {0, -s}});
        break;
    case 11:
        canvas.HalfCircle(s - pen, true);
        break;
    case 12:
        canvas.Outline({{-s, 0}, {s, h}, {s, -h}}, false);
        break;
    case 13:
        canvas.Stroke({{-(s - pen), 0}, {s - pen, 0}});
        canvas.Stroke({{0, -(s - pen)}, {0, s - pen}});
        break;
    case 14:
        canvas.Stroke({{-s, -h}, {s, s}});
        canvas.Stroke({{-s, h}, {s, -s}});
        break;
    case 15:
        canvas.Circle(h, true);
        break;
    default:
        break;
    }
}

} // namespace

void DrawSymbol(ui::Surface& surface, int symbol, const QColor& colour, int size, int orientation, int pen, double x,
                double y)
{
    if (symbol < 1 || symbol > SymbolCount)
        return;
    const BaseShape shape = BaseShapeOf(symbol, NormalOrientation(orientation));
    const int halfSize = size <= pen ? pen + 1 : size;
    ui::SurfaceStateGuard restore(surface);
    surface.SetDrawWidth(1);
    surface.SetLineStyle(ui::LineStyle::Solid);
    SymbolCanvas canvas(surface, colour, shape.orientation, x, y);
    DrawShape(canvas, shape.symbol, halfSize, pen);
}

} // namespace graph
