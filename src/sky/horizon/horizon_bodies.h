#pragma once
// The moment's bodies on the horizon view: the Sun, the Moon with its phase and the chosen objects,
// their labels beside them, and the temporary labels of a press on the picture.
#include "sky/zenith/pointer_labels.h"

#include <QColor>
#include <QString>

#include <vector>

namespace ui {
class Surface;
}

namespace sky {

struct HorizonView;

enum class LabelSide { Right, Left };

// PlotMomentBodies: the Sun and the Moon, then the objects; with labels on, their names.
void PlotMomentBodies(ui::Surface& surface, const HorizonView& view);

// LabelSymbol: the text beside the point of (altitude, azimuth) at twice `offset` from it, on
// `side` unless it would pass that edge of the picture, then on the other; centred on the altitude
// within the top and bottom edges. Nothing below altitude 0. In the outline colour (black by day,
// white otherwise) unless a colour is given.
void LabelSymbol(ui::Surface& surface, const HorizonView& view, double altitude, double azimuth, double offset,
                 LabelSide side, const QString& text, const QColor& colour = QColor());

// What a press at panorama (x, y) names: the Sun and the Moon within 3 symbol sizes, the first
// object within its size, the first named star and the first planet within one symbol size. The
// labels' points are (azimuth, altitude) in degrees.
std::vector<PointerLabel> HorizonPointerLabels(const HorizonView& view, double x, double y);
// The labels of one press, alternately right and left of their symbols, starting on the right.
void DrawHorizonPointerLabels(ui::Surface& surface, const HorizonView& view, const std::vector<PointerLabel>& labels);

} // namespace sky
