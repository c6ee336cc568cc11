#pragma once
// Gives a surface back the drawing state it had when the guard was made: colours, fill style and
// rule, line style and width, draw mode and font. The scale is not part of it.
#include "ui/surface.h"

namespace ui {

class SurfaceStateGuard {
public:
    explicit SurfaceStateGuard(Surface& surface) : surface_(surface), saved_(surface.State()) {}
    ~SurfaceStateGuard() { surface_.SetState(saved_); }
    SurfaceStateGuard(const SurfaceStateGuard&) = delete;
    SurfaceStateGuard& operator=(const SurfaceStateGuard&) = delete;

private:
    Surface& surface_;
    SurfaceState saved_;
};

} // namespace ui
