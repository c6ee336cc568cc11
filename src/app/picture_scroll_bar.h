#pragma once
// The self-drawn scroll bar of the graph's day axis (and of the lunar calendar's rows), drawn on a
// picture's surface: raised arrow buttons at both ends, a raised thumb on a light track. The value
// changes while the user works the bar; the owner moves the graph when the button is released.
//
// The value marks the end of the visible page: the thumb covers Value - LargeChange to Value, and
// Value stays within [Min + LargeChange, Max]. Positions are pixels along the bar: x for the
// horizontal bar, y for the vertical one; everything else is the same for both.
#include <QColor>

#include <optional>

namespace ui {
class Surface;
}

namespace app {

enum class ScrollOrientation { Horizontal, Vertical };

struct PictureScrollBar {
    static constexpr int DragDivisor = 10; // a drag moves the thumb only past UnitPixels / 10
    static constexpr int Border = 1;
    static constexpr int ArrowDivisor = 4; // the arrow's half height is Thickness / 4

    ScrollOrientation Orientation = ScrollOrientation::Horizontal;
    int Value = 0;
    int Min = 0;
    int Max = 1;
    int LargeChange = 0;
    bool Enabled = false; // the page is smaller than the range: the bar reacts to the pointer

    double Length = 0;       // the bar's length along, pixels
    double ButtonLength = 0; // each arrow button along the bar
    double Thickness = 0;    // across the bar
    double TrackStart = 0;   // the track between the buttons
    double TrackEnd = 0;
    int TrackLength = 0;
    int Range = 1;           // Max - Min
    int Direction = 1;       // the sign of Range
    double UnitPixels = 0;   // pixels per unit of value; 0 on a short bar
    double ThumbLength = 0;  // 0: no thumb (a short bar)
    double ThumbPos = 0;     // start of the thumb along the bar
    double LastThumbPos = 0; // where it was last drawn
    double DragAnchor = 0;   // pointer position when the drag started or last moved the thumb

    bool Dragging = false;
    bool Changed = false;    // the value changed since the owner last looked
    bool LowPressed = false; // an arrow button is shown pressed
    bool HighPressed = false;
    QColor TrackColour;
};

// Adds 35 to each of red, green and blue, at most 255.
QColor LightenColour(const QColor& colour);

// Lays the bar out on the surface (its scale becomes pixels) and sets its state: range min..max
// (max becomes min + 1 when they are equal), page |page| limited to the range, value kept within
// [min + page, max]. A bar shorter than twice its thickness, or one whose track has no length, is
// short: two half-length buttons and no thumb; its buttons still step the value.
void ScrollInit(ui::Surface& picture, PictureScrollBar& bar, ScrollOrientation orientation, int min, int max,
                int page, int value);

// Clears the picture and draws the thumb and both buttons.
void ScrollPaint(ui::Surface& picture, PictureScrollBar& bar);

// Limits the value to [Min, Max], raises it to Min + LargeChange if below, and moves the thumb.
void ScrollSetValue(ui::Surface& picture, PictureScrollBar& bar, int value);

// Moves the thumb to `position` (kept on the track) and derives the value from it.
void ScrollDragTo(ui::Surface& picture, PictureScrollBar& bar, double position);

// The pointer, at `position` along the bar: an arrow steps by one, the track beside the thumb by a
// page, the thumb starts a drag. A disabled bar ignores the pointer.
void ScrollMouseDown(ui::Surface& picture, PictureScrollBar& bar, double position);
void ScrollMouseMove(ui::Surface& picture, PictureScrollBar& bar, double position);
void ScrollMouseUp(ui::Surface& picture, PictureScrollBar& bar, double position);

// The keyboard and the wheel work the bar as its buttons do. The value after a paging key: Page Up
// and Page Down a page back and on, Home the first page, End the last; nothing for another key.
std::optional<int> ValueAfterKey(const PictureScrollBar& bar, int key);
// The value after the wheel turned `notches` towards the user (later days; negative: earlier): a
// tenth of a page a notch, at least WheelLines.
inline constexpr int WheelNotch = 120; // the wheel's delta of one notch
inline constexpr int WheelLines = 3;
int ValueAfterWheel(const PictureScrollBar& bar, int notches);

} // namespace app
