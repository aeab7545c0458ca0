#pragma once
/// Makes a button pulse to draw the eye: it swells by a tenth and back in 0.4 s, rests 2 s, and again, for as long
/// as its object is on. Switched on again, it starts a new cycle from wherever its scale is.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace core {

class ButtonAnimation : public engine::Component {
  public:
    static constexpr engine::Vec3 SWOLLEN{1.1f, 1.1f, 1};
    static constexpr engine::Vec3 AT_REST{1, 1, 1};
    static constexpr float STEP_SECONDS = 0.2f;
    static constexpr double REST_SECONDS = 2;

    void ScaleUp();
    void ScaleDown();
    void Delay1();

  protected:
    void OnEnable() override { ScaleUp(); }

  private:
    engine::Routine Rescale();
};

}  // namespace core
