// A booster button's badges and its tap: use from stock, buy with gold, or the shop for lack of it.
#include "flow/boosters/booster.h"

#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/common/level_flow.h"
#include "flow/common/purchase_report.h"
#include "flow/roles/gold_shop.h"
#include "table/roles/level_tutorial.h"

namespace flow {
namespace {

constexpr const char* BOOSTER_ITEM_TYPE = "Booster";

}  // namespace

// The level is searched for when m_level is empty and then kept, so a reference set beforehand is
// used as it is. The result may be null.
table::Level* Booster::LevelScreen() {
    if (!m_level) m_level = engine::Ref<table::Level>::Of(scene().FindOfType<table::Level>());
    return m_level.TryGet();
}

void Booster::Start() {
    LevelScreen();
    const core::SocialManager* store = Store();
    // The button's row in the table points to the store member that holds its price. With no such
    // row, or no store, `price` keeps the value it already had.
    if (const BoosterButtonKind* kind = BoosterButtonNamed(object().name()); kind && store) price = store->*kind->price;
    if (engine::Label* label = priceInGold.TryGet()) label->text = std::to_string(price);
    BoosterState();
}

void Booster::OnEnable() {
    Listen(true);
}

void Booster::OnDisable() {
    Listen(false);
}

void Booster::Listen(bool on) {
    ListenForRedraws(*this, &Booster::BoosterState, on);
}

// Any name other than "extra5" reads the joker slot, a remover's empty one included, so callers
// ask IsRemover first.
int Booster::SumBoosters() const {
    const core::SocialManager* store = Store();
    if (!store) return 0;
    return nameInPP == EXTRA5 ? store->extra5_joker[0] : store->extra5_joker[1];
}

void Booster::BoosterState() {
    const core::SocialManager* store = Store();
    gold = store ? store->gold : 0;
    // Gold equal to the price still counts as enough, so the disabled look starts one below it.
    if (engine::Sprite* badge = goldSprite.TryGet())
        badge->name = std::string(gold < price ? COST_DISABLED_SPRITE : COST_SPRITE);
    // Removers have no stock, so the badges below concern the stocked boosters alone. A stock of 2
    // shows the count and hides the gold badge; a stock of 0 does the reverse.
    if (IsRemover()) return;
    const int n = SumBoosters();
    Show(info, n > 0);
    if (engine::Label* count = sumCards.TryGet()) count->text = std::to_string(n);
    if (engine::Sprite* badge = goldSprite.TryGet()) badge->object().SetActive(n == 0);
}

// Nothing is spent or applied until the store, the level and the button's table row have all been
// found. A booster in stock is then used; otherwise gold is checked, and the tap ends either in a
// purchase or in the shop.
void Booster::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    core::SocialManager* store = Store();
    table::Level* level = LevelScreen();
    const BoosterButtonKind* kind = BoosterButtonNamed(object().name());
    if (!store || !level || !kind) return;
    if (core::SocialManager::IsLevelTutorial(level->CurrentLevel()))
        if (auto* tutorial = scene().FindOfType<table::LevelTutorial>()) tutorial->CloseTutorial();
    // The balance is read again at the tap, since the field holds what the last redraw saw.
    gold = store->gold;
    // Without reachability the request takes its offline branch: nothing is applied, bought or counted.
    const bool online = core::SocialManager::IsConnection();
    // Decided once, before the effect or any request can change the count.
    const bool fromStock = !IsRemover() && SumBoosters() > 0;
    if (fromStock) {
        Apply(*kind);
        store->UseData(std::string(kind->itemName));
        if (online)
            if (online::DevtodevTarnwick* counters = Counters(scene())) ++(counters->*kind->counter);
    } else {
        // The removers compare with the bandage remover's price and the stocked ones with the cards booster's.
        const int needed = IsRemover() ? store->BUY_BOOSTER_BANDAGE : store->BUY_BOOSTER_CARDS;
        if (gold < needed) {
            ShopWindowShow();
            // The shop replaces the purchase: no request, effect, counter or new layout of the row
            // follows.
            return;
        }
        store->GoldData(std::string(kind->itemName));
        Apply(*kind);
        if (online) {
            if (online::DevtodevTarnwick* counters = Counters(scene())) ++(counters->*kind->counter);
            const int paid = store->*kind->price;
            // The report carries the price from this button's own table row, read after the gold
            // request has been sent.
            ReportGoldPurchase({.item = std::string(kind->analyticsName),
                                .itemType = BOOSTER_ITEM_TYPE,
                                .amount = 1,
                                .price = paid,
                                .resourceCurrency = std::string(kind->resourceCurrency),
                                .resourceItem = std::string(kind->itemName)});
        }
    }
    RelayoutRowOf(object());
}

void Booster::Apply(const BoosterButtonKind& kind) {
    kind.effect(*this);
}

void Booster::DeActivateBooster() {
    object().SetActive(false);
    // Layouts place active children only, so the row is laid out after the button has been hidden.
    RelayoutRowOf(object());
}

void Booster::ShopWindowShow() {
    engine::Object* shop = OpenWindow(wndShopGold);
    // The flag is set on the opened window's GoldShop; when no window opens or it has no such
    // component, nothing is marked.
    if (auto* window = shop ? shop->GetInChildren<GoldShop>(true) : nullptr) window->isInoughGold = false;
}

}  // namespace flow
