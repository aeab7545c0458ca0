#pragma once
/// A level's step on the map: a tap sets the level screen's level and opens its start window, or the buy-lives
/// window when the header's bottle shows no life left, or the daily task's window on the task's level.
#include <string_view>

#include "engine/component.h"
#include "engine/template.h"

namespace core {
class DailyTask;
}

namespace meta {

class Map;

class Step : public engine::Component {
  public:
    static constexpr std::string_view NO_LIFE_BOTTLE = "bottle_0";
    static constexpr float LEADERBOARD_SECONDS = 0.3f;

    engine::Template wndStartLevel;
    engine::Template wndBuyLife;
    engine::Ref<Map> m_map;
    engine::Ref<core::DailyTask> dRController;

    void OnClick() override;

  protected:
    void Awake() override;
};

}  // namespace meta
