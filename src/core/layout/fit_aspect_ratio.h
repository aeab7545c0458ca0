#pragma once
/// Fits the interface to the screen when it starts: with `isFB` it sizes a background to cover the whole window;
/// otherwise it shrinks its own object in proportion on screens narrower than 9:16.
#include "engine/component.h"
#include "engine/object.h"

namespace core {

class FitAspectRatio : public engine::Component {
  public:
    /// The aspect ratio that the interface is laid out for.
    static constexpr float DESIGN_ASPECT = 0.5625f;

    /// The background, with a sprite or a picture to size.
    engine::Ref<engine::Object> BG;
    bool isFB = false;

    /// The scale for a screen of this shape: 1 at 9:16 or wider, smaller in proportion on narrower ones.
    static float ScaleFor(float width, float height);

  protected:
    void Start() override;
};

}  // namespace core
