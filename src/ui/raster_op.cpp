/*
 * Combines two pixel values bitwise for each draw mode, clearing alpha.
 */
#include "ui/raster_op.h"

namespace ui {

QRgb CombinePixel(QRgb destination, QRgb source, DrawMode mode)
{
    constexpr QRgb rgbMask = 0x00FFFFFF;
    switch (mode) {
    // 0xFF0000 over 0xFF00FF gives 0x0000FF; drawing it again restores 0xFF00FF.
    case DrawMode::Xor: return (destination ^ source) & rgbMask;
    case DrawMode::NotXor: return ~(destination ^ source) & rgbMask;
    case DrawMode::MaskPen: return (destination & source) & rgbMask;
    case DrawMode::Copy: break;
    }
    return source & rgbMask;
}

} // namespace ui
