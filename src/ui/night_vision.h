#pragma once
// Night vision: every window and picture in dim reds on black, so that the program can be read at
// the telescope without spoiling dark adaptation. One switch for the whole program: the windows'
// controls take a red palette, and every picture area turns its image's colours at the moment it
// is copied to the screen, so no display draws anything differently and images, PNG files and
// paper keep their true colours.
#include <QColor>
#include <QImage>
#include <QPalette>

namespace ui {

// The colour shown in night vision: the colour's brightness as a dim red, black staying black.
QColor NightVisionColour(const QColor& colour);

// The image as night vision shows it, pixel by pixel.
QImage NightVisionImage(const QImage& image);

// The palette of the windows' controls in night vision.
QPalette NightVisionPalette();

// Turns night vision on or off for every window of the program, open or yet to open. Turning it
// off gives back the palette that was in force before it was turned on.
void SetNightVision(bool on);
bool NightVisionOn();

// The colour a control that paints a colour of its own (a colour box) shows on the screen.
QColor ScreenColour(const QColor& colour);

} // namespace ui
