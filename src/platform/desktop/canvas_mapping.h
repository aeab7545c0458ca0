#pragma once
/// Where the canvas lies in a window of some pixel size: one scale that fits the whole play area, centred, with
/// the window's full area visible so that backgrounds can cover it. Pixels run from the top left, y down.
#include "engine/math.h"

namespace platform::desktop {

/// A rectangle in pixels by its top-left corner, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

class CanvasMapping {
  public:
    CanvasMapping(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    /// Pixels per canvas unit.
    float scale() const { return scale_; }

    engine::Vec2 ToPixel(engine::Vec2 canvas) const;
    engine::Vec2 ToCanvas(engine::Vec2 pixel) const;
    PixelRect ToPixels(const engine::Rect& canvas) const;
    /// The whole window in canvas units: the canvas itself, widened or heightened to the window's shape.
    engine::Rect View() const;

  private:
    int width_, height_;
    float scale_;
};

}  // namespace platform::desktop
