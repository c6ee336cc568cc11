/*
 * Converts between Windows RGB integers and QColor. Plain values are split into bytes with red
 * lowest, while a value carrying the high-bit flag and a system index in its low byte is looked up
 * by role in the application's current palette. WindowsRgbFromColour only ever produces plain
 * 24-bit values; WindowsSystemColour is the one way to build a system value.
 */
#include "ui/windows_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace ui {

namespace {

// The high bit marks a system colour; the low byte then holds its index.
constexpr unsigned SystemColourFlag = 0x80000000u;
// Indices above this one are not system colours, so ColourFromWindowsRgb decodes them as plain
// RGB.
constexpr int LastSystemColour = static_cast<int>(SystemColour::InfoBackground);

// The palette is read at each call, so the result follows palette changes; several Windows roles
// share one Qt role, e.g. scroll bar, menu and borders all give the button colour.
QColor PaletteColour(SystemColour colour)
{
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case SystemColour::ScrollBar:
    case SystemColour::Menu:
    case SystemColour::ActiveBorder:
    case SystemColour::InactiveBorder:
    case SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case SystemColour::Desktop:
    case SystemColour::ApplicationWorkspace: return palette.color(QPalette::Dark);
    case SystemColour::ActiveCaption:
    case SystemColour::Highlight: return palette.color(QPalette::Highlight);
    case SystemColour::InactiveCaption:
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case SystemColour::WindowBackground: return palette.color(QPalette::Base);
    case SystemColour::WindowFrame:
    case SystemColour::DarkShadow3D: return palette.color(QPalette::Shadow);
    case SystemColour::MenuText:
    case SystemColour::WindowText: return palette.color(QPalette::Text);
    case SystemColour::CaptionText:
    case SystemColour::HighlightText: return palette.color(QPalette::HighlightedText);
    case SystemColour::ButtonShadow: return palette.color(QPalette::Mid);
    case SystemColour::GrayText: return palette.color(QPalette::Disabled, QPalette::Text);
    case SystemColour::ButtonText: return palette.color(QPalette::ButtonText);
    case SystemColour::InactiveCaptionText:
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case SystemColour::ButtonHighlight:
    case SystemColour::Light3D: return palette.color(QPalette::Light);
    case SystemColour::InfoText: return palette.color(QPalette::ToolTipText);
    case SystemColour::InfoBackground: return palette.color(QPalette::ToolTipBase);
    }
    // The switch covers indices 0 to 24, the only ones ColourFromWindowsRgb passes in; this return
    // keeps the function defined for any other value.
    return palette.color(QPalette::Button);
}

} // namespace

int WindowsSystemColour(SystemColour colour)
{
    return static_cast<int>(SystemColourFlag | static_cast<unsigned>(colour));
}

QColor ColourFromWindowsRgb(int rgb)
{
    const auto bits = static_cast<unsigned>(rgb);
    // The flag, zero middle bytes and an index of at most 24 are all required: 0x80000005 gives
    // WindowBackground, while 0x80000019 (index 25) decodes as RGB (25, 0, 0) and 0x80010005 as
    // (5, 0, 1).
    if ((bits & 0xFFFFFF00u) == SystemColourFlag && static_cast<int>(bits & 0xFFu) <= LastSystemColour)
        return PaletteColour(static_cast<SystemColour>(bits & 0xFFu));
    // The top byte is ignored here, so a value with stray high bits still yields a colour.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

int WindowsRgbFromColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    // toRgb first, so a colour held in another spec still gives RGB components; e.g. (255, 128, 0)
    // gives 255 + 32768 = 33023, always below 2^24 and so never a system value.
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

} // namespace ui
