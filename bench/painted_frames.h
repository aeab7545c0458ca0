#pragma once
/// Paints the scene's frames at the phone's size with the game's own painter on SDL's software renderer, as the
/// window does without a GPU, and times each painting.
#include <memory>

#include "platform/desktop/baked_assets.h"
#include "platform/desktop/offscreen_canvas.h"

namespace engine {
class Scene;
}

namespace bench {

class PaintedFrames {
  public:
    /// Paints one frame in `every`.
    PaintedFrames(const engine::Scene& scene, int every = 1);
    /// Paints the last frame when its turn has come; returns the seconds it took, 0 when it was not painted.
    double AfterFrame();

  private:
    const engine::Scene& scene_;
    int every_, count_ = 0;
    platform::desktop::BakedAssets assets_;
    platform::desktop::OffscreenCanvas canvas_;
};

}  // namespace bench
