/*
 * Keeps a device size and either pixel scale or four corner values, and derives every conversion
 * from the pixels per unit on each axis.
 */
#include "ui/scale_mapping.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// An empty device still maps finitely, so that conversions never divide by zero.
double UsableExtent(int pixels)
{
    // Used only as the numerator of a ratio, so a zero-size device maps as if it had one pixel.
    return std::max(pixels, 1);
}

} // namespace

void ScaleMapping::SetDeviceSize(int width, int height)
{
    deviceWidth_ = std::max(width, 0);
    deviceHeight_ = std::max(height, 0);
}

bool ScaleMapping::SetScale(double left, double top, double right, double bottom)
{
    const bool finite = std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
                        std::isfinite(bottom);
    // A zero extent would make the pixels per unit infinite, so the present scale is kept.
    if (!finite || right == left || bottom == top)
        return false;
    pixelScale_ = false;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    return true;
}

void ScaleMapping::SetPixelScale()
{
    pixelScale_ = true;
}

double ScaleMapping::Width() const
{
    return pixelScale_ ? deviceWidth_ : right_ - left_;
}

double ScaleMapping::Height() const
{
    return pixelScale_ ? deviceHeight_ : bottom_ - top_;
}

double ScaleMapping::PixelsPerUnitX() const
{
    // 800 pixels with left 0 and right 100 give 8 pixels per unit; left 100 and right 0 give -8,
    // so x grows leftwards.
    return pixelScale_ ? 1.0 : UsableExtent(deviceWidth_) / (right_ - left_);
}

double ScaleMapping::PixelsPerUnitY() const
{
    return pixelScale_ ? 1.0 : UsableExtent(deviceHeight_) / (bottom_ - top_);
}

} // namespace ui
