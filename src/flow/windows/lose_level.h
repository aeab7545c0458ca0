#pragma once
/// The lose window: the level's title, goal and stored best, a promotion offer on later levels, and the ways out:
/// its close button and the back key lead to the map, the retry button back into the level.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/level.h"

namespace flow {

class LoseLevel : public engine::Component {
  public:
    static constexpr float TALL_BACKGROUND = 1500;
    static constexpr float SHORT_BACKGROUND = 1150;
    static constexpr std::string_view REASON = "Lose level window";
    static constexpr std::string_view MISSING_PRICE = "(ﾟ︵ﾟ)";

    engine::Ref<engine::Object> action;
    engine::Ref<engine::Object> againButton;
    /// The window's background, whose height follows the promotion.
    engine::Ref<engine::Sprite> bg;
    /// The promotion shows only on levels above this one.
    int lvl = 0;
    engine::Ref<engine::Label> price;
    bool selectData = false;
    engine::Ref<table::Level> m_level;

    void ExitWindow();
    void OpenMap();
    void BuySpecialOffer();

  protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(bool on);
};

}  // namespace flow
