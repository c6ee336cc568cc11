#pragma once
// The zenith chart's self-drawn button pads: the five-button navigation cross and the two-button
// strips of zoom and orientation, drawn in device pixels with raised borders and black glyphs.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

namespace ui {
class Surface;
}

namespace sky {

enum class PadGlyph { Up, Down, Left, Right, Plus, Minus, Diamond };

struct PadButton {
    QRect cell;
    PadGlyph glyph;
    bool enabled = true;
};

// The navigation cross, in the order centre, top, right, bottom, left.
enum class NavigateButton { Centre, Up, Right, Down, Left };
inline constexpr int NavigateButtons = 5;
std::array<QRect, NavigateButtons> NavigateCells(QSize picture);
// The button whose cell holds the point strictly inside, or -1.
int NavigateButtonAt(QSize picture, QPoint point);

// A strip's two halves: 0 the left button, 1 the right one, -1 within a pixel of the middle or on
// the outermost pixel.
std::array<QRect, 2> StripCells(QSize picture);
int StripButtonAt(QSize picture, QPoint point);

// Clears the picture to the button face colour and draws the buttons.
void DrawPad(ui::Surface& surface, const std::vector<PadButton>& buttons);

} // namespace sky
