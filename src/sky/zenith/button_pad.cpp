/*
 * Lays out, hit-tests and draws two button pads: a five-cell navigation cross and a strip of two
 * cells. NavigateCells and StripCells derive the rectangles from the picture size. The hit tests
 * use the same layout but reject points on borders and dividers. DrawPad saves the surface state
 * with a guard and clears to the system button face. Then, for each button, it draws a raised 3D
 * border and a glyph sized from the cell, in black or in grey text colour when disabled.
 */
#include "sky/zenith/button_pad.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <cmath>

namespace sky {

namespace {

QColor System(ui::SystemColour colour)
{
    return ui::ColourFromWindowsRgb(ui::WindowsSystemColour(colour));
}

int Round(double value)
{
    return int(std::nearbyint(value));
}

void Fill(ui::Surface& surface, const std::vector<QPointF>& points, const QColor& colour)
{
    surface.SetFillColour(colour);
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.Polygon(points, colour);
}

void Bar(ui::Surface& surface, QPointF centre, double halfWidth, double halfHeight, const QColor& colour)
{
    // FillBox takes inclusive corners, so the -1 keeps the box exactly 2 x halfWidth by 2 x
    // halfHeight.
    surface.FillBox(centre.x() - halfWidth, centre.y() - halfHeight, centre.x() + halfWidth - 1,
                    centre.y() + halfHeight - 1, colour);
}

// An arrow pointing along (dx, dy), a unit step on one axis.
void Arrow(ui::Surface& surface, QPointF c, int s, int t, int dx, int dy, const QColor& colour)
{
    const QPointF along(dx, dy);
    // Swapping the components gives the perpendicular unit step.
    const QPointF across(dy, dx);
    const QPointF base = c + along; // the base through the centre, moved one pixel toward the apex
    // The triangle's apex is s pixels along the direction and its base is 2s wide.
    Fill(surface, {c + s * along, base + s * across, base - s * across}, colour);
    // The shaft runs 1.5s back from the base. The corners are sorted because `along` may be
    // negative: for Up with s = 8, the base is c + (0, -1) and the shaft end is c + (0, 11).
    const QPointF shaftEnd = base - 1.5 * s * along;
    const QPointF from(std::min(base.x(), shaftEnd.x()), std::min(base.y(), shaftEnd.y()));
    const QPointF to(std::max(base.x(), shaftEnd.x()), std::max(base.y(), shaftEnd.y()));
    const QPointF half = t * across;
    surface.FillBox(from.x() - std::abs(half.x()), from.y() - std::abs(half.y()), to.x() + std::abs(half.x()) - 1,
                    to.y() + std::abs(half.y()) - 1, colour);
}

void Glyph(ui::Surface& surface, const PadButton& button)
{
    const QRect& cell = button.cell;
    const QColor colour = button.enabled ? QColor(Qt::black) : System(ui::SystemColour::GrayText);
    const QPointF c(cell.left() + cell.width() / 2, cell.top() + cell.height() / 2);
    // For a 32-pixel cell, s = 8 and t = 2. A narrow cell still gets a stroke of 1.
    const int s = Round(cell.width() / 4.0);
    const int t = std::max(1, Round(cell.width() / 16.0));
    switch (button.glyph) {
    case PadGlyph::Up: Arrow(surface, c, s, t, 0, -1, colour); break;
    case PadGlyph::Down: Arrow(surface, c, s, t, 0, 1, colour); break;
    case PadGlyph::Left: Arrow(surface, c, s, t, -1, 0, colour); break;
    case PadGlyph::Right: Arrow(surface, c, s, t, 1, 0, colour); break;
    case PadGlyph::Plus:
        Bar(surface, c, t, s, colour);
        // Plus draws its vertical bar and falls through to add the horizontal bar of Minus.
        [[fallthrough]];
    case PadGlyph::Minus: Bar(surface, c, s, t, colour); break;
    case PadGlyph::Diamond: {
        const int d = Round(cell.height() / 4.0);
        Fill(surface, {c + QPointF(0, -d), c + QPointF(d, 0), c + QPointF(0, d), c + QPointF(-d, 0)}, colour);
        break;
    }
    }
}

void RaisedBorder(ui::Surface& surface, const QRect& r)
{
    // Light lines go on the top and left and dark lines on the bottom and right, each with an
    // inner line one pixel in, which gives a raised look.
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    surface.Line(l, t, rt, t, System(ui::SystemColour::Light3D));
    surface.Line(l, t, l, b, System(ui::SystemColour::Light3D));
    surface.Line(l + 1, t + 1, rt - 1, t + 1, System(ui::SystemColour::ButtonHighlight));
    surface.Line(l + 1, t + 1, l + 1, b - 1, System(ui::SystemColour::ButtonHighlight));
    surface.Line(l, b, rt + 1, b, System(ui::SystemColour::DarkShadow3D));
    surface.Line(rt, t, rt, b, System(ui::SystemColour::DarkShadow3D));
    surface.Line(l + 1, b - 1, rt, b - 1, System(ui::SystemColour::ButtonShadow));
    surface.Line(rt - 1, t + 1, rt - 1, b - 1, System(ui::SystemColour::ButtonShadow));
}

} // namespace

std::array<QRect, NavigateButtons> NavigateCells(QSize picture)
{
    // k and kk are half a cell's width and height. For a width of 67, k = 8, so the three columns
    // of 16 pixels span x from 1 to 49.
    const int k = Round((picture.width() - 3) / 8.0);
    const int kk = Round((picture.height() - 3) / 8.0);
    auto cell = [&](int column, int row) {
        return QRect(QPoint(1 + 2 * k * column, 1 + 2 * kk * row), QPoint(1 + 2 * k * (column + 1), 1 + 2 * kk * (row + 1)));
    };
    // The index order is centre, up, right, down, left. NavigateButtonAt returns these indices.
    return {cell(1, 1), cell(1, 0), cell(2, 1), cell(1, 2), cell(0, 1)};
}

int NavigateButtonAt(QSize picture, QPoint point)
{
    const std::array<QRect, NavigateButtons> cells = NavigateCells(picture);
    for (int i = 0; i < NavigateButtons; ++i) {
        const QRect& r = cells[std::size_t(i)];
        // The cells are built from inclusive points, so neighbours share an edge line. The strict
        // comparisons leave edges and borders to no cell.
        if (point.x() > r.left() && point.x() < r.right() && point.y() > r.top() && point.y() < r.bottom())
            return i;
    }
    return -1;
}

std::array<QRect, 2> StripCells(QSize picture)
{
    const int middle = picture.width() / 2;
    // With an odd width, the right cell takes the extra pixel.
    return {QRect(0, 0, middle, picture.height()), QRect(middle, 0, picture.width() - middle, picture.height())};
}

int StripButtonAt(QSize picture, QPoint point)
{
    const int middle = picture.width() / 2;
    // The outer pixel frame belongs to neither button.
    if (point.x() <= 0 || point.y() <= 0 || point.x() >= picture.width() - 1 || point.y() >= picture.height() - 1)
        return -1;
    // A point within one pixel of the middle counts as the divider between the two buttons.
    if (std::abs(point.x() - middle) <= 1)
        return -1;
    return point.x() < middle ? 0 : 1;
}

void DrawPad(ui::Surface& surface, const std::vector<PadButton>& buttons)
{
    ui::SurfaceStateGuard guard(surface);
    surface.SetPixelScale();
    surface.SetDrawWidth(1);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetDrawMode(ui::DrawMode::Copy);
    surface.SetBackColour(System(ui::SystemColour::ButtonFace));
    // The clear follows the setting of the button-face background, so the pad starts from that
    // colour.
    surface.Cls();
    for (const PadButton& button : buttons) {
        RaisedBorder(surface, button.cell);
        Glyph(surface, button);
    }
}

} // namespace sky
