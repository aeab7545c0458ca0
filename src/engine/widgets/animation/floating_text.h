#pragma once
/// A label that rises and fades out, then destroys its object: points won, gold paid.
#include <string>

#include "engine/component.h"

namespace engine {

class Label;

class FloatingText : public Component {
  public:
    /// Local units risen over the whole life.
    float rise = 120;
    double duration = 1.2;
    /// Share of the life spent fully visible before fading.
    float holdShare = 0.4f;

    /// A new object under `parent` at `at`, with a label of `text` that floats away.
    static Label& Show(Object& parent, Vec3 at, std::string text, float fontSize = 56);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    Vec3 start_;
    double elapsed_ = 0;
};

}  // namespace engine
