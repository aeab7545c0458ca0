#pragma once
/// A frame painted with no window and no display: the same painter on a software renderer over a picture in
/// memory, for the headless driver's screenshots and for tests that look at pixels.
#include <filesystem>

#include "engine/draw_list.h"
#include "platform/desktop/baked_assets.h"
#include "platform/desktop/canvas_mapping.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/sdl_painter.h"

namespace platform::desktop {

class OffscreenCanvas {
  public:
    /// Throws when SDL cannot make the picture or its renderer.
    OffscreenCanvas(const BakedAssets& assets, int pixelWidth, int pixelHeight);

    void Paint(const engine::DrawList& list);
    /// Throws naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    /// The painted colour at a pixel, counted from the top left.
    engine::Color PixelAt(int x, int y) const;

    const CanvasMapping& mapping() const { return mapping_; }
    const SdlPainter& painter() const { return *painter_; }
    SdlPainter& painter() { return *painter_; }

  private:
    CanvasMapping mapping_;
    SurfaceHandle surface_;
    RendererHandle renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace platform::desktop
