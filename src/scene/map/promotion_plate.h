#pragma once
/// Shows a promotion countdown's plate only while the countdown has something to show, so that an empty plate
/// neither shows nor takes taps.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/drawing/label.h"

namespace scene {

class PromotionPlate : public engine::Component {
  public:
    engine::Ref<engine::Label> label;

  protected:
    void LateUpdate() override {
        const engine::Label* shown = label.TryGet();
        object().SetAlpha(shown && !shown->text.empty() ? 1 : 0);
    }
};

}  // namespace scene
