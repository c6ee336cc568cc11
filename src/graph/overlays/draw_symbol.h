#pragma once
// The 21 symbol shapes that mark a planet's rising and setting on the "All Planets" graph, in its
// legend and in the preferences dialog.
#include <QColor>

namespace ui {
class Surface;
}

namespace graph {

inline constexpr int SymbolCount = 21;

// Orientations, as seen on the device: the way an oriented shape points.
inline constexpr int PointsRight = 1;
inline constexpr int PointsUp = 2;
inline constexpr int PointsLeft = 3;
inline constexpr int PointsDown = 4;

// DrawSymbol: symbol 1 to 21 (anything else draws nothing) centred on the surface point (x, y), with
// a half-size of `size` device pixels, raised to pen + 1 when it is not larger than `pen` (the pen
// width the caller draws with, which also insets the arcs and the plus sign). Outlines are one pixel
// wide whatever the pen; the filled shapes are filled in `colour`. Orientation 1 to 4 (taken modulo 4)
// turns the asymmetric shapes; 16 to 21 are 1, 4, 10, 7, 8 and 9 turned round (18: a quarter turn
// clockwise). The surface's drawing state is given back unchanged.
//   1 arrow of three strokes   2 square            3 filled square      4 half circle, open ahead
//   5 circle                   6 filled circle     7 triangle           8 triangle, base doubled
//   9 filled triangle         10 half square, open ahead               11 half disc outline
//  12 narrow wedge, apex behind                   13 plus sign         14 two strokes crossing behind
//  15 small filled circle
void DrawSymbol(ui::Surface& surface, int symbol, const QColor& colour, int size, int orientation, int pen, double x,
                double y);

} // namespace graph
