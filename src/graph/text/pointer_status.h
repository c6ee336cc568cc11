#pragma once
// PointerStatus: the status line while the pointer is over the graph, naming the local weekday,
// date and time of the moment under it.
#include <QString>

namespace ui {
class Surface;
}

namespace graph {

struct PointerStatusTexts {
    QString weekday;   // "dddd", or "ddd" when narrow
    QString localDate; // "yyyy-mmm-dd"
    QString localTime; // "hh:nn"
    bool summerTime = false;
    QString objectName; // "List": the name of the row's entry
};

// The status line is narrow when picFrame is narrower than 45 widths of "a" (in the status
// picture's font), 70 for the list, whose line also names the row's object.
bool PointerStatusNarrow(double frameWidthPixels, double widthOfA, bool list = false);

// Clears the status picture and writes the texts at a, then 6 a, 18 a, 23 a (narrow) or 13 a,
// 28 a, 34 a (wide); the zone word is "Summer time" or "Local time" ("Summer ", "Local " narrow).
// An object name ends 4 a before the right edge, or starts one width of "X" after the zone word
// when there is no room for that.
void PointerStatus(ui::Surface& status, const PointerStatusTexts& texts, bool narrow);

} // namespace graph
