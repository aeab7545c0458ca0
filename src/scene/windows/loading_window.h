#pragma once
/// The loading window: the meadow at morning, the title, and a turning seed, over the screens until the game
/// manager's start gate swaps it for the start menu. It takes every tap meanwhile; windows draw over it.
#include "engine/object.h"

namespace scene {

inline constexpr const char* LOADING_WINDOW = "LoadingWindow";

engine::Object& BuildLoadingWindow(engine::Object& parent);

/// Turns its object at a steady speed.
class Spin : public engine::Component {
  public:
    explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

  protected:
    void Update() override;

  private:
    float speed_;
};

}  // namespace scene
