#pragma once
// Settings and record files hold colours as Windows RGB integers: red + 256 green + 65536 blue.
// These two functions are the only place where such an integer becomes a QColor or back.
#include <QColor>

namespace ui {

// The system colours a Windows RGB integer may name: 0x80000000 plus the index below. Records
// store such values for "the system's ... colour"; they follow the desktop's palette.
enum class SystemColour {
    ScrollBar = 0,
    Desktop = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    WindowBackground = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    ApplicationWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBackground = 24,
};

// The Windows RGB integer that names a system colour (negative as a 32-bit signed value).
int WindowsSystemColour(SystemColour colour);

// 255 is pure red, 65280 pure green, 16711680 pure blue. A system-colour value (0x80000000 plus
// an index up to 24) gives the application palette's colour of that role; any other value is
// read from its low 24 bits, so that a damaged record still gives a colour.
QColor ColourFromWindowsRgb(int rgb);

// The inverse for plain colours: red + 256 green + 65536 blue (alpha is dropped).
int WindowsRgbFromColour(const QColor& colour);

} // namespace ui
