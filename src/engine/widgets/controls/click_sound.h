#pragma once
/// Plays a clip when its object is tapped, at the interface volume; a button that is not enabled stays silent.
#include <string>

#include "engine/component.h"

namespace engine {

class ClickSound : public Component {
  public:
    ClickSound() = default;
    explicit ClickSound(std::string clipName) : clip(std::move(clipName)) {}

    std::string clip;
    void Play();
    void OnClick() override;
};

}  // namespace engine
