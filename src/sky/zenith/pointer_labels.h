#pragma once
// What a mouse press on the zenith chart names: the Sun, the Moon, a moment object, a named star or
// a planet near the pointer, shown as temporary labels until the next repaint.
#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

struct PointerLabel {
    QPointF point;  // the symbol's chart point
    double offset;  // sky units, as LabelSymbol takes it
    QString text;
    QColor colour;  // invalid: the outline colour
};

// The labels for a press at chart point (x, y).
std::vector<PointerLabel> PointerLabels(const ZenithChart& chart, double x, double y);

void DrawPointerLabels(ui::Surface& surface, const ZenithChart& chart, const std::vector<PointerLabel>& labels);

} // namespace sky
