#pragma once
/// The wheel's reward window: the prize of the sector that the last spin drew, shown at once, whatever the server
/// answers later.
#include <array>

#include "engine/component.h"
#include "engine/object.h"

namespace meta {

class FortuneReward : public engine::Component {
  public:
    static constexpr const char* GOLD_NUMBER = "GoldNumber";

    /// Magic-card icon, gold icon, set icon, free-spin icon.
    std::array<engine::Ref<engine::Object>, 4> rewardIcon;
    /// One per magic card: back, next, turn, free.
    std::array<engine::Ref<engine::Object>, 4> magicCardEffect;

    void ExitWindow();

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace meta
