/*
 * Converts between canvas units, with the origin in the middle of the window and y up, and window
 * pixels, using one scale fixed at construction.
 */
#include "platform/desktop/canvas_mapping.h"

#include <algorithm>

#include "engine/scene.h"

namespace platform::desktop {

namespace {
// A window can be shrunk to nothing; the canvas still needs a positive scale.
constexpr float MIN_SCALE = 1e-4f;
}  // namespace

// The smaller ratio wins, so the whole canvas fits: for a canvas of 1000 x 500, a 2000 x 2000
// window gives min(2, 4) = 2. Sizes below one pixel count as one.
CanvasMapping::CanvasMapping(int pixelWidth, int pixelHeight)
    : width_(std::max(pixelWidth, 1)),
      height_(std::max(pixelHeight, 1)),
      scale_(std::max(MIN_SCALE, std::min(static_cast<float>(width_) / engine::CANVAS_SIZE.x,
                                          static_cast<float>(height_) / engine::CANVAS_SIZE.y))) {}

engine::Vec2 CanvasMapping::ToPixel(engine::Vec2 canvas) const {
    return {static_cast<float>(width_) / 2 + canvas.x * scale_, static_cast<float>(height_) / 2 - canvas.y * scale_};
}

engine::Vec2 CanvasMapping::ToCanvas(engine::Vec2 pixel) const {
    return {(pixel.x - static_cast<float>(width_) / 2) / scale_, (static_cast<float>(height_) / 2 - pixel.y) / scale_};
}

// With y up, the top edge is y + height; that corner becomes the pixel rectangle's origin.
PixelRect CanvasMapping::ToPixels(const engine::Rect& canvas) const {
    const engine::Vec2 topLeft = ToPixel({canvas.x, canvas.y + canvas.height});
    return {topLeft.x, topLeft.y, canvas.width * scale_, canvas.height * scale_};
}

// In the example above the view is 1000 x 1000, taller than the canvas.
engine::Rect CanvasMapping::View() const {
    const engine::Vec2 size{static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_};
    return engine::Rect::Around({}, size);
}

}  // namespace platform::desktop
