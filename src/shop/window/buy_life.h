#pragma once
/// The two ways back into play on the window "BuyLifeWindow": full lives for gold, bought as the window closes
/// through its buy button, and one life for a rewarded video, five a day.
#include "engine/component.h"
#include "engine/template.h"

namespace shop {

class BuyLife : public engine::Component {
  public:
    static constexpr const char* WINDOW = "BuyLifeWindow(Clone)";
    static constexpr const char* LEVEL_SCREEN = "LevelWindow";
    static constexpr int FULL_LIVES_PRICE = 9;
    static constexpr int MOST_LIVES_TO_BUY = 4;

    engine::Template wndShopGold;

    void OnClick() override;
    /// The gold buy, run by the window's close event.
    void GetLife();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class GetLife : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "VideoButton";

    void OnClick() override;
    void StatusVideoButton();

  protected:
    void OnEnable() override;
};

}  // namespace shop
