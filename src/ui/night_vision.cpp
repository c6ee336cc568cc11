#include "ui/night_vision.h"

#include <QApplication>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

// The brightest red that night vision shows: bright enough to read, dim enough for dark eyes.
constexpr double BrightestRed = 150.0;

bool nightVision = false;
std::optional<QPalette> dayPalette;
std::optional<QPalette> dayToolTipPalette;

// How much of a colour's red survives as red: the eye weighs pure red at only 0.3 of white, which
// would sink red text (the sky chart's cardinal points) below a grey margin around it.
constexpr double RedKept = 0.7;

int NightRed(QRgb rgb)
{
    // Brightness as the eye weighs the channels (ITU-R BT.601), but a red at least at its own strength.
    const double brightness =
        std::max(0.299 * qRed(rgb) + 0.587 * qGreen(rgb) + 0.114 * qBlue(rgb), RedKept * qRed(rgb));
    return int(std::lround(brightness * BrightestRed / 255.0));
}

QColor Red(int red)
{
    return QColor(red, 0, 0);
}

} // namespace

QColor NightVisionColour(const QColor& colour)
{
    QColor night = Red(NightRed(colour.rgb()));
    night.setAlpha(colour.alpha());
    return night;
}

QImage NightVisionImage(const QImage& image)
{
    QImage night = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < night.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(night.scanLine(y));
        for (int x = 0; x < night.width(); ++x)
            line[x] = qRgba(NightRed(line[x]), 0, 0, qAlpha(line[x]));
    }
    return night;
}

QPalette NightVisionPalette()
{
    QPalette palette(Red(130), Red(28)); // button text and button face; the rest derived
    const auto set = [&palette](QPalette::ColorRole role, int red, int disabledRed) {
        palette.setColor(QPalette::Active, role, Red(red));
        palette.setColor(QPalette::Inactive, role, Red(red));
        palette.setColor(QPalette::Disabled, role, Red(disabledRed));
    };
    set(QPalette::Window, 12, 12);
    set(QPalette::WindowText, 150, 70);
    set(QPalette::Base, 0, 8);
    set(QPalette::AlternateBase, 16, 16);
    set(QPalette::Text, 160, 70);
    set(QPalette::Button, 30, 20);
    set(QPalette::ButtonText, 150, 70);
    set(QPalette::BrightText, 190, 90);
    set(QPalette::Highlight, 80, 40);
    set(QPalette::HighlightedText, 200, 90);
    set(QPalette::Light, 60, 40);
    set(QPalette::Midlight, 45, 30);
    set(QPalette::Mid, 35, 25);
    set(QPalette::Dark, 22, 18);
    set(QPalette::Shadow, 0, 0);
    set(QPalette::ToolTipBase, 20, 20);
    set(QPalette::ToolTipText, 160, 70);
    set(QPalette::PlaceholderText, 90, 50);
    set(QPalette::Link, 170, 80);
    set(QPalette::LinkVisited, 140, 70);
    return palette;
}

void SetNightVision(bool on)
{
    if (on == nightVision)
        return;
    nightVision = on;
    if (on) {
        dayPalette = QApplication::palette();
        dayToolTipPalette = QToolTip::palette();
        QToolTip::setPalette(NightVisionPalette());
        // Every widget gets a palette change event: picture areas repaint their images in reds.
        QApplication::setPalette(NightVisionPalette());
        return;
    }
    QToolTip::setPalette(dayToolTipPalette.value_or(QPalette()));
    QApplication::setPalette(dayPalette.value_or(QPalette()));
}

bool NightVisionOn()
{
    return nightVision;
}

QColor ScreenColour(const QColor& colour)
{
    return nightVision ? NightVisionColour(colour) : colour;
}

} // namespace ui
