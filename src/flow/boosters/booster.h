#pragma once
/// One button of the level screen's booster row, known by its object's name: the two stocked boosters (five
/// extra stock cards, a joker beside the pile) used from the player's stock or bought, and the five removers of
/// one obstacle kind, always bought. A tap applies its booster at once and sends the use or gold request; gold
/// and counts follow the server's replies through the result events. Its operations that add cards and remove
/// obstacles also serve the continue offers and the obstacles-remover magic card (booster_effects.cpp).
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/boosters/booster_names.h"
#include "table/level.h"

namespace flow {

class Booster : public engine::Component {
  public:
    static constexpr std::string_view COST_SPRITE = "booster_cost";
    static constexpr std::string_view COST_DISABLED_SPRITE = "booster_cost_disabled";
    static constexpr std::string_view EXTRA5 = "extra5";
    static constexpr std::string_view JOKER = "joker";

    engine::Template wndShopGold;
    engine::Template card;
    engine::Ref<engine::Sprite> goldSprite;
    engine::Ref<engine::Label> priceInGold;
    /// The count badge of a stocked booster.
    engine::Ref<engine::Object> info;
    engine::Ref<engine::Label> sumCards;
    /// "extra5", "joker", or empty on a remover.
    std::string nameInPP;
    engine::Ref<table::Level> m_level;
    int gold = 0;
    int price = 0;

    /// The tap; a disabled button swallows it.
    void OnClick() override;
    void BoosterState();
    int SumBoosters() const;
    bool IsRemover() const { return nameInPP.empty(); }

    // Effects on the level in play (booster_effects.cpp); none acts without internet reachability.
    void AddCards(int number);
    void AddJokers(int number);
    void RemoveBandage(bool sound);
    void RemoveLocks(bool sound);
    void RemoveLiana(bool sound);
    void RemoveBranch(bool sound);
    void RemoveChain(bool sound);

    void DeActivateBooster();
    void ShopWindowShow();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(bool on);
    table::Level* LevelScreen();
    /// Runs the effect that the button's row of the table names.
    void Apply(const BoosterButtonKind& kind);
};

}  // namespace flow
