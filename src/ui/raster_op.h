#pragma once
// The pixel arithmetic of the draw modes, in one place for every back end.
#include "ui/surface_state.h"

#include <QRgb>

namespace ui {

// The RGB value (0xRRGGBB, alpha cleared) that drawing `source` over `destination` leaves under
// `mode`. Alpha bytes of the inputs are ignored.
QRgb CombinePixel(QRgb destination, QRgb source, DrawMode mode);

} // namespace ui
