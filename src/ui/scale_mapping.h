#pragma once
// The coordinate system of a drawing surface: scale units chosen by the display, mapped linearly to
// device pixels. The corners may take any values, so x may grow leftwards and y upwards.
namespace ui {

class ScaleMapping {
public:
    // The device's size in pixels. In pixel scale the scale follows it; a user scale keeps its
    // corner values, so its units stretch with the device.
    void SetDeviceSize(int width, int height);
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }

    // Gives the device's left edge the x value `left`, its top edge the y value `top`, and so on.
    // Refuses (returns false, keeps the present scale) a zero extent or a value that is not finite.
    bool SetScale(double left, double top, double right, double bottom);
    // One unit per pixel, (0, 0) at the top-left corner, y growing downwards.
    void SetPixelScale();
    bool IsPixelScale() const { return pixelScale_; }

    double Left() const { return pixelScale_ ? 0.0 : left_; }
    double Top() const { return pixelScale_ ? 0.0 : top_; }
    // Signed extents: right - left and bottom - top (negative when y grows upwards).
    double Width() const;
    double Height() const;

    // Continuous device coordinates of a scale position (pixel i spans [i, i + 1)).
    double DeviceX(double x) const { return (x - Left()) * PixelsPerUnitX(); }
    double DeviceY(double y) const { return (y - Top()) * PixelsPerUnitY(); }
    double ScaleX(double deviceX) const { return Left() + deviceX / PixelsPerUnitX(); }
    double ScaleY(double deviceY) const { return Top() + deviceY / PixelsPerUnitY(); }

    // Signed: how much x (y) changes from one device pixel to the next rightwards (downwards).
    double UnitsPerPixelX() const { return 1.0 / PixelsPerUnitX(); }
    double UnitsPerPixelY() const { return 1.0 / PixelsPerUnitY(); }

private:
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;

    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    bool pixelScale_ = true;
    double left_ = 0;
    double top_ = 0;
    double right_ = 1;
    double bottom_ = 1;
};

} // namespace ui
