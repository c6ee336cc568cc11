#pragma once
// The drawing state of a surface: what a drawing routine changes and must give back.
#include <QColor>
#include <QString>

namespace ui {

// How a drawn pixel combines with the pixel already there (source s, destination d, bitwise on
// the RGB value).
enum class DrawMode {
    Copy,    // s
    Xor,     // d XOR s: drawing the same thing twice restores the picture
    NotXor,  // NOT (d XOR s): likewise restores the picture when drawn twice
    MaskPen, // d AND s
};

// How the inside of boxes, circles, pies and polygons is filled (with the fill colour).
enum class FillStyle {
    Solid,
    Transparent,      // not filled
    HorizontalLine,
    VerticalLine,
    UpwardDiagonal,   // lines rising to the right: /
    DownwardDiagonal, // lines falling to the right: \ (backslash)
    Cross,
    DiagonalCross,
};

// Lines and outlines. The patterns apply to pens one pixel wide; wider pens always draw solid.
// Invisible draws no line or outline at all (the fill of a shape still shows).
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Invisible };

// Which parts of a self-overlapping polygon are inside: Alternate fills where a ray crosses the
// outline an odd number of times; Winding fills wherever the outline winds around the point.
enum class FillRule { Alternate, Winding };

// The line styles of the settings file: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
// Any other value gives a solid line, so that a damaged setting still draws.
LineStyle LineStyleFromSetting(int style);

struct SurfaceState {
    QColor backColour = Qt::white;  // what Cls clears to
    QColor fillColour = Qt::black;
    FillStyle fillStyle = FillStyle::Transparent;
    LineStyle lineStyle = LineStyle::Solid;
    int drawWidth = 1;              // pen width in device pixels, whatever the scale
    DrawMode drawMode = DrawMode::Copy;
    FillRule fillRule = FillRule::Alternate;
    QString fontName;               // empty: the application's font
    double fontSize = 0;            // points; 0 or less: the application's font size
    bool fontBold = false;

    bool operator==(const SurfaceState&) const = default;
};

} // namespace ui
