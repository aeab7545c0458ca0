#pragma once
/// The area over a star of the level screen's star bar: while the pointer rests on it (a finger held down on it),
/// the star's own tweens of group 1 play; when the pointer leaves (the finger lifts), they stop and the star stands
/// at its plain size again. Tweens of other groups are left alone.
#include "engine/component.h"
#include "engine/object.h"

namespace flow {

class ProgressBarArea : public engine::Component {
  public:
    /// The group of the star's tweens that the area plays.
    static constexpr int STAR_TWEEN_GROUP = 1;

    engine::Ref<engine::Object> star;

    void OnHover(bool isOver);

  protected:
    void OnPress(bool down) override { OnHover(down); }
    /// A star left playing as its screen goes would stay enlarged when it comes back.
    void OnDisable() override { OnHover(false); }
};

}  // namespace flow
