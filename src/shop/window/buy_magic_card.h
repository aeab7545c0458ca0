#pragma once
/// The window "BuyMagicCardWindow" that sells one magic card of the kind last tapped on the level start window, for
/// gold. With too little gold it opens the shop over itself.
#include "engine/component.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace shop {

class BuyMagicCard : public engine::Component {
  public:
    static constexpr const char* TITLE_TERM = "Store/MagicBuyTitle";
    static constexpr const char* DESCRIPTION_TERM = "Store/Magic_";
    static constexpr const char* ICON_SPRITE = "magic_card_";
    static constexpr const char* START_WINDOW_CARD = "Magic";

    engine::Template wndShop;
    engine::Ref<engine::Label> title, description, price;
    engine::Ref<engine::Sprite> icon;
    int index = 0;

    void BuyMagic();
    void ExitWindow();
    void ShowMagicCards();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace shop
