#pragma once
// The small pictures of the preferences dialog and its pickers: colour boxes, planet symbols, line
// style samples and the marked-day boxes; the sky options' colour swatches too. They are picture
// areas, so they show in night vision as every other picture does.
#include <QColor>

namespace ui {
class PictureArea;
}

namespace dialogs {

// The whole box in `colour`, with a thin dark outline.
void PaintColourBox(ui::PictureArea& box, const QColor& colour);

// Symbol 1 to 21 in black at a fifth of the width and half the height, its half-size a third of
// the height, followed by a short horizontal line; any other number leaves the box empty.
void PaintSymbolBox(ui::PictureArea& box, int symbol);

// A horizontal line a third of the way down in line style 0 to 4, as the graph draws that style.
void PaintLineSample(ui::PictureArea& box, int style);

} // namespace dialogs
