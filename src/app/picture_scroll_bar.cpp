/*
 * Draws and drives a scroll bar painted on a picture surface; all its state is kept in a
 * PictureScrollBar that the caller owns and passes to every call. ScrollInit has to come first: it
 * sets the pixel scale, divides the picture's length into two buttons and a track, and fixes the
 * range, page, value and thumb; ScrollPaint then draws the whole bar. The mouse handlers step the
 * value by one on a button or by a page on the track, or follow a thumb drag, redrawing only what
 * changes and setting Changed when the value moves. Lengths run along and across the bar, swapped
 * for a vertical one. ValueAfterKey and ValueAfterWheel only compute a target value.
 */
#include "app/picture_scroll_bar.h"

#include "graph/rounding.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

using graph::FloorInt;
using graph::RoundInt;

constexpr int Border = PictureScrollBar::Border;

QColor ButtonFace()
{
    return ui::ColourFromWindowsRgb(ui::WindowsSystemColour(ui::SystemColour::ButtonFace));
}

QColor ButtonShadow()
{
    return ui::ColourFromWindowsRgb(ui::WindowsSystemColour(ui::SystemColour::ButtonShadow));
}

// ScrollInit leaves the thumb at zero length when the bar is too short for buttons of full
// thickness or the track has no length.
bool IsShort(const PictureScrollBar& bar)
{
    return bar.ThumbLength <= 0;
}

// A filled block from along1..along2 and across1..across2 (all included), whatever the orientation.
void Block(ui::Surface& picture, const PictureScrollBar& bar, double along1, double along2, double across1,
           double across2, const QColor& colour)
{
    // A span whose end comes before its start draws nothing, so the inner blocks of a very small
    // button are skipped.
    if (along2 < along1 || across2 < across1)
        return;
    if (bar.Orientation == ScrollOrientation::Horizontal)
        picture.FillBox(along1, across1, along2, across2, colour);
    else
        picture.FillBox(across1, along1, across2, along2, colour);
}

QPointF At(const PictureScrollBar& bar, double along, double across)
{
    return bar.Orientation == ScrollOrientation::Horizontal ? QPointF(along, across) : QPointF(across, along);
}

// A raised block: white on its low sides, black on its high sides with a shadow line inside, the
// button face within.
void RaisedBlock(ui::Surface& picture, const PictureScrollBar& bar, int a, int b, int c, int d)
{
    // The layers overlap in order: black in full, then white short of the high edges, then a
    // shadow inset one pixel, then the face inset once more, leaving white on the low sides and
    // black with a shadow line inside on the high sides.
    Block(picture, bar, a, b, c, d, Qt::black);
    Block(picture, bar, a, b - 1, c, d - 1, Qt::white);
    Block(picture, bar, a + 1, b - 1, c + 1, d - 1, ButtonShadow());
    Block(picture, bar, a + 1, b - 2, c + 1, d - 2, ButtonFace());
}

// Where a button starts along the bar.
double ButtonStart(const PictureScrollBar& bar, bool low)
{
    // With TrackStart = ButtonLength + 3 × Border, the low button starts at Border; the high one
    // starts two borders past the track's end.
    return low ? bar.TrackStart - 2 * Border - bar.ButtonLength : bar.TrackEnd + 2 * Border;
}

int AcrossStart()
{
    return Border;
}

int AcrossEnd(const PictureScrollBar& bar)
{
    return FloorInt(Border + bar.Thickness);
}

void DrawArrow(ui::Surface& picture, const PictureScrollBar& bar, bool low, bool raised)
{
    const double halfHeight =
        std::min<double>(RoundInt(bar.Thickness / PictureScrollBar::ArrowDivisor), 0.75 * bar.ButtonLength / 2);
    if (halfHeight <= 0)
        return;
    // A pressed arrow moves by one border along and across, matching the flat look of a pressed
    // button.
    const int pressedShift = raised ? 0 : Border;
    const double centre = FloorInt(ButtonStart(bar, low) + bar.ButtonLength / 2) + pressedShift;
    const double middle = FloorInt(bar.Thickness / 2) + Border + pressedShift;
    // The arrow's point faces the end of the bar that its button scrolls towards.
    const double point = low ? centre - halfHeight : centre + halfHeight;
    // A disabled bar draws its arrows in the track colour.
    const QColor colour = bar.Enabled ? QColor(Qt::black) : bar.TrackColour;

    // The guard puts the surface's fill settings back after the polygon.
    ui::SurfaceStateGuard guard(picture);
    picture.SetFillStyle(ui::FillStyle::Solid);
    picture.SetFillColour(colour);
    picture.Polygon({At(bar, point, middle), At(bar, centre, middle - halfHeight), At(bar, centre, middle + halfHeight)},
                    colour);
}

void DrawScrollButton(ui::Surface& picture, const PictureScrollBar& bar, bool low)
{
    if (bar.ButtonLength <= 0)
        return;
    const int start = FloorInt(ButtonStart(bar, low));
    RaisedBlock(picture, bar, start, FloorInt(start + bar.ButtonLength), AcrossStart(), AcrossEnd(bar));
    DrawArrow(picture, bar, low, true);
}

void PressScrollButton(ui::Surface& picture, PictureScrollBar& bar, bool low)
{
    if (bar.ButtonLength > 0) {
        const int a = FloorInt(ButtonStart(bar, low));
        const int b = FloorInt(a + bar.ButtonLength);
        const int c = AcrossStart();
        const int d = AcrossEnd(bar);
        Block(picture, bar, a, b, c, d, ButtonShadow());
        // A pressed button is flat: a shadow edge around the face, without the white and black of
        // the raised block.
        Block(picture, bar, a + 1, b - 1, c + 1, d - 1, ButtonFace());
        DrawArrow(picture, bar, low, false);
    }
    (low ? bar.LowPressed : bar.HighPressed) = true;
}

void DrawThumb(ui::Surface& picture, const PictureScrollBar& bar)
{
    if (IsShort(bar))
        return;
    const int a = FloorInt(bar.ThumbPos);
    // The thumb is kept at least 3 pixels long, leaving room for its raised edges.
    const int b = std::max(FloorInt(bar.ThumbPos + bar.ThumbLength), a + 3);
    const int c = AcrossStart();
    const int d = AcrossEnd(bar);
    // The track is repainted on both sides of the thumb, which wipes the thumb's old place without
    // clearing the whole picture.
    Block(picture, bar, bar.TrackStart, a - 1, c, d, bar.TrackColour);
    Block(picture, bar, b + 1, bar.TrackEnd, c, d, bar.TrackColour);
    RaisedBlock(picture, bar, a, b, c, d);
}

// The value limited to [Min, Max] and then raised to Min + LargeChange.
int ClampValue(const PictureScrollBar& bar, int value)
{
    const int low = std::min(bar.Min, bar.Max);
    const int high = std::max(bar.Min, bar.Max);
    value = std::clamp(value, low, high);
    // Example: Min 0, Max 100, page 10: a value of 5 becomes 10. The value stands for the thumb's
    // high end, so at Min + LargeChange its low edge is at TrackStart.
    return std::max(value, bar.Min + bar.LargeChange);
}

// Keeps a thumb position on the track. The thumb never is longer than the track, but the track's
// length is rounded, so the upper limit is not allowed below the lower one.
double OnTrack(const PictureScrollBar& bar, double position)
{
    // Example: track 20 to 220 with a 20-pixel thumb keeps a position within 20..200.
    const double last = std::max(bar.TrackStart, bar.TrackEnd - bar.ThumbLength);
    return std::clamp(position, bar.TrackStart, last);
}

double ThumbPosFor(const PictureScrollBar& bar, int value)
{
    // Example: TrackStart 20, TrackLength 200, Min 0, Range 100, thumb 20: value 50 gives 20 − 20
    // + 200 × 50 / 100 = 200, and value 10 gives 20.
    return bar.TrackStart - bar.ThumbLength + double(bar.TrackLength) * (value - bar.Min) / bar.Range;
}

} // namespace

QColor LightenColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    // Each channel is raised by 35 and capped at 255: grey 192 becomes 227.
    return QColor(std::min(rgb.red() + 35, 255), std::min(rgb.green() + 35, 255), std::min(rgb.blue() + 35, 255));
}

void ScrollInit(ui::Surface& picture, PictureScrollBar& bar, ScrollOrientation orientation, int min, int max,
                int page, int value)
{
    // All lengths below are pixels on the picture.
    picture.SetPixelScale();
    bar.Orientation = orientation;
    const bool horizontal = orientation == ScrollOrientation::Horizontal;
    bar.Length = horizontal ? picture.PixelWidth() : picture.PixelHeight();
    bar.Thickness = horizontal ? picture.PixelHeight() - 2 * Border : picture.PixelWidth() - Border;
    bar.ButtonLength = bar.Thickness;
    // A bar shorter than two thicknesses splits its length between the buttons: length 30 gives
    // each button 15 − 2 × Border.
    bool shortBar = bar.Length < 2 * bar.Thickness;
    if (shortBar)
        bar.ButtonLength = bar.Length / 2 - 2 * Border;
    bar.TrackStart = bar.ButtonLength + 3 * Border;
    bar.TrackEnd = bar.Length - 3 * Border - bar.ButtonLength;
    bar.TrackLength = RoundInt(bar.TrackEnd - bar.TrackStart);
    // A track without length has no room for a thumb, and its pixels per unit would divide by zero.
    shortBar = shortBar || bar.TrackLength <= 0;

    bar.Min = min;
    // Equal ends are widened by one, so the range is never zero.
    bar.Max = max == min ? min + 1 : max;
    bar.Range = bar.Max - bar.Min;
    // With Max below Min the direction is −1, so the low button and the track before the thumb
    // still step the value towards Min.
    bar.Direction = bar.Range < 0 ? -1 : 1;
    // The page is clipped to the range, and the bar is enabled only when a page is smaller than
    // the range: range 100 with page 150 gives LargeChange 100 and a disabled bar.
    bar.LargeChange = std::min(std::abs(page), std::abs(bar.Range));
    bar.Enabled = bar.LargeChange < std::abs(bar.Range);
    bar.Value = ClampValue(bar, value);

    // Pixels per unit turn negative for a reversed range, hence the absolute value for the thumb's
    // length.
    bar.UnitPixels = shortBar ? 0 : double(bar.TrackLength) / bar.Range;
    bar.ThumbLength = shortBar ? 0 : std::fabs(bar.LargeChange * bar.UnitPixels);
    // Without a thumb its place is the bar's middle, so that either half steps the value.
    bar.ThumbPos = shortBar ? bar.Length / 2 : ThumbPosFor(bar, bar.Value);
    // LastThumbPos is the base from which drags are measured.
    bar.LastThumbPos = bar.ThumbPos;
    bar.Dragging = bar.Changed = bar.LowPressed = bar.HighPressed = false;
    bar.TrackColour = LightenColour(QColor(192, 192, 192));
    picture.SetBackColour(ButtonFace());
}

void ScrollPaint(ui::Surface& picture, PictureScrollBar& bar)
{
    // Cls clears to the button face colour that ScrollInit set.
    picture.Cls();
    DrawThumb(picture, bar);
    DrawScrollButton(picture, bar, true);
    DrawScrollButton(picture, bar, false);
}

void ScrollSetValue(ui::Surface& picture, PictureScrollBar& bar, int value)
{
    value = ClampValue(bar, value);
    // An unchanged value draws nothing and leaves Changed as it is.
    if (value == bar.Value)
        return;
    // A bar without a thumb keeps its thumb at the middle and changes only the value.
    if (!IsShort(bar))
        bar.ThumbPos = OnTrack(bar, ThumbPosFor(bar, value));
    bar.Value = value;
    DrawThumb(picture, bar);
    bar.LastThumbPos = bar.ThumbPos;
    bar.Changed = true;
}

void ScrollDragTo(ui::Surface& picture, PictureScrollBar& bar, double position)
{
    if (IsShort(bar))
        return;
    position = OnTrack(bar, position);
    // The position is limited to the track first, so dragging past an end stops redrawing once the
    // thumb is there.
    if (position == bar.LastThumbPos)
        return;
    bar.ThumbPos = position;
    DrawThumb(picture, bar);
    bar.LastThumbPos = position;
    // The inverse of ThumbPosFor, rounded to nearest: with the numbers given there, position 200
    // gives 0 + 100 × (200 − 20 + 20) / 200 = 100, and then ClampValue limits it.
    const int value = ClampValue(
        bar, FloorInt(0.5 + bar.Min + bar.Range * (position - bar.TrackStart + bar.ThumbLength) / bar.TrackLength));
    if (value != bar.Value)
        bar.Changed = true;
    bar.Value = value;
}

void ScrollMouseDown(ui::Surface& picture, PictureScrollBar& bar, double position)
{
    if (!bar.Enabled)
        return;
    // A press below the thumb steps down by one on the low button (before TrackStart) or by a page
    // on the track; for a bar without a thumb, whose thumb place is its middle, the low half steps
    // down.
    if (position < bar.ThumbPos) {
        const bool onButton = position < bar.TrackStart;
        if (onButton)
            PressScrollButton(picture, bar, true);
        ScrollSetValue(picture, bar, bar.Value - bar.Direction * (onButton ? 1 : bar.LargeChange));
    } else if (position > bar.ThumbPos + bar.ThumbLength) {
        const bool onButton = position > bar.TrackEnd;
        if (onButton)
            PressScrollButton(picture, bar, false);
        ScrollSetValue(picture, bar, bar.Value + bar.Direction * (onButton ? 1 : bar.LargeChange));
    } else if (!IsShort(bar)) {
        bar.Dragging = true;
        bar.DragAnchor = position;
    }
}

void ScrollMouseMove(ui::Surface& picture, PictureScrollBar& bar, double position)
{
    if (!bar.Dragging)
        return;
    // The thumb follows only once the mouse has moved more than a fraction of a unit's pixels; the
    // anchor then moves to the mouse, so each step adds to the last thumb position.
    if (std::fabs(position - bar.DragAnchor) > std::fabs(bar.UnitPixels / PictureScrollBar::DragDivisor)) {
        ScrollDragTo(picture, bar, bar.LastThumbPos + position - bar.DragAnchor);
        bar.DragAnchor = position;
    }
}

void ScrollMouseUp(ui::Surface& picture, PictureScrollBar& bar, double position)
{
    if (bar.Dragging) {
        // Mouse-up applies the last bit of movement before the drag ends.
        ScrollDragTo(picture, bar, bar.LastThumbPos + position - bar.DragAnchor);
        bar.Dragging = false;
    }
    if (bar.LowPressed) {
        // A pressed button is drawn raised again on release.
        DrawScrollButton(picture, bar, true);
        bar.LowPressed = false;
    }
    if (bar.HighPressed) {
        DrawScrollButton(picture, bar, false);
        bar.HighPressed = false;
    }
}

std::optional<int> ValueAfterKey(const PictureScrollBar& bar, int key)
{
    switch (key) {
    // Page keys move by a page against the direction, as the track does; Home goes to Min +
    // LargeChange, the lowest value ClampValue allows, and End to Max. Other keys give nothing.
    case Qt::Key_PageUp: return bar.Value - bar.Direction * bar.LargeChange;
    case Qt::Key_PageDown: return bar.Value + bar.Direction * bar.LargeChange;
    case Qt::Key_Home: return bar.Min + bar.LargeChange;
    case Qt::Key_End: return bar.Max;
    default: return std::nullopt;
    }
}

int ValueAfterWheel(const PictureScrollBar& bar, int notches)
{
    // Each notch moves the larger of WheelLines and a tenth of the page: with a page of 200, 20
    // per notch when WheelLines is smaller, in the direction of the notches' sign times Direction.
    return bar.Value + bar.Direction * notches * std::max(WheelLines, std::abs(bar.LargeChange) / 10);
}

} // namespace app
