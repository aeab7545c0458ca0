#pragma once
/// The loading screen: the meadow at morning, the title, and a turning seed while the game starts.
#include "engine/object.h"

namespace scene {

engine::Object& BuildLoadingScreen(engine::Object& parent);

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
