#pragma once
/// The light that turns behind the next level's stone, so that the eye finds where to play on.
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/controls/button.h"

namespace scene {

class NextStepGlow : public engine::Component {
  public:
    static constexpr std::string_view NEXT_STONE = "btn_point_next";

  protected:
    void LateUpdate() override {
        const engine::Object* step = object().parent();
        const auto* button = step ? step->Get<engine::Button>() : nullptr;
        object().SetAlpha(button && button->normalSprite == NEXT_STONE ? 1 : 0);
    }
};

}  // namespace scene
