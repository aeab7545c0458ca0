#pragma once
/// The gold buy button of a continue offer, or of a booster kind placed elsewhere: with enough gold a tap closes
/// the continue window, spends the price through a gold request and gives the level in play its cards, jokers or
/// obstacle removal at once; with too little it opens the shop and the continue window stays.
#include <string>

#include "engine/component.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"
#include "flow/boosters/type_booster.h"
#include "table/level.h"

namespace shop {

class BuyBoster : public engine::Component {
  public:
    static constexpr std::string_view CONTINUE_WINDOW = "ContinueLevelWindow(Clone)";

    flow::TypeBooster booster = flow::TypeBooster::GoOn_X5;
    engine::Template wndShopGold;
    engine::Ref<engine::Label> numberGold;
    engine::Ref<table::Level> m_level;

    /// Whether the player's gold reaches the kind's price; false while a gold request runs.
    bool State() const;
    /// The tap; a disabled button swallows it.
    void OnClick() override;
    /// Five stock cards bought under a pack's own name and price.
    void FillBoostersInfo(std::string packName, int packPriceInGold);
    int Price() const;

  protected:
    void Start() override;

  private:
    table::Level* LevelScreen();
    void AddCards(int number);
};

}  // namespace shop
