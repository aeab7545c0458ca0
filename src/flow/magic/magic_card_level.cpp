/*
 * Runs a magic card's button during a level: it shows the count or price, and a tap uses, buys or
 * leads to the shop. Redraw events call UpdateInfo while the component is enabled, and OnClick
 * calls it as well. The store's is_magic flag links the two halves: UseMagicCard sets it, after
 * which the button shows as active and further taps use nothing. The index must be a valid entry
 * of the store's arrays.
 */
#include "flow/magic/magic_card_level.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/boosters/booster.h"
#include "flow/common/level_flow.h"
#include "flow/common/purchase_report.h"
#include "flow/magic/magic_card_using.h"
#include "flow/magic/magic_kinds.h"
#include "flow/roles/gold_shop.h"
#include "table/roles/level_tutorial.h"

namespace flow {
namespace {

constexpr const char* MAGIC_ITEM_TYPE = "Magic card";

}  // namespace

// The handle is filled on first need and searched for again while empty, so callers need not wait
// for Start but must still handle nullptr.
table::Level* MagicCardLevel::LevelScreen() {
    if (!m_level) m_level = engine::Ref<table::Level>::Of(scene().FindOfType<table::Level>());
    return m_level.TryGet();
}

void MagicCardLevel::Start() {
    LevelScreen();
}

void MagicCardLevel::OnEnable() {
    ListenForRedraws(*this, &MagicCardLevel::UpdateInfo, true);
    UpdateInfo();
}

// Mirrors OnEnable with the same method, so a disabled button is no longer called on redraws.
void MagicCardLevel::OnDisable() {
    ListenForRedraws(*this, &MagicCardLevel::UpdateInfo, false);
}

// A missing store or a negative count reads as 0, so callers can test for exactly zero.
int MagicCardLevel::Rezult() const {
    const core::SocialManager* store = Store();
    const int owned = store ? store->magic_cards[static_cast<std::size_t>(index)] : 0;
    return std::max(owned, 0);
}

void MagicCardLevel::UpdateInfo() {
    const core::SocialManager* store = Store();
    if (!store) return;
    const auto i = static_cast<std::size_t>(index);
    const int a = Rezult();
    gold = store->gold;
    priceInGold = store->magic_price[i];
    if (engine::Label* count = number.TryGet()) count->text = std::to_string(a);
    if (engine::Label* shownPrice = price.TryGet()) shownPrice->text = std::to_string(priceInGold);
    // Gold equal to the price still counts as enough: 50 gold at a price of 50 gets the normal
    // sprite, and the tap's own comparison agrees.
    if (engine::Sprite* badge = cost.TryGet())
        badge->name = std::string(gold < priceInGold ? Booster::COST_DISABLED_SPRITE : Booster::COST_SPRITE);
    const bool active = store->is_magic[i];
    // Outside an offer purchase, two owned and unused show info and number, none owned shows the
    // cost alone, and an active card shows tick and info. While isOfferPurchasing is set, the
    // number replaces the tick.
    Show(tick, active && !isOfferPurchasing);
    Show(info, active || a > 0);
    if (engine::Label* count = number.TryGet()) count->object().SetActive((!active && a > 0) || isOfferPurchasing);
    if (engine::Sprite* badge = cost.TryGet()) badge->object().SetActive(a == 0 && !active);
}

void MagicCardLevel::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    isOfferPurchasing = false;
    core::SocialManager* store = Store();
    table::Level* level = LevelScreen();
    if (!store || !level) return;
    // The tutorial closes before the connection and use checks, so a tap that goes on to use
    // nothing still dismisses it.
    if (core::SocialManager::IsLevelTutorial(level->CurrentLevel()))
        if (auto* tutorial = scene().FindOfType<table::LevelTutorial>()) tutorial->CloseTutorial();
    const auto i = static_cast<std::size_t>(index);
    if (core::SocialManager::IsConnection() && !store->is_magic[i]) {
        // Owned cards go first, then gold. With none owned and a price of 100, 99 gold opens the
        // shop, while 100 buys one and goes straight on to use it.
        if (Rezult() > 0) {
            UseMagicCard();
        } else if (store->gold < store->magic_price[i]) {
            ShowStor();
        } else {
            BuyMagicCardInLevel();
            UseMagicCard();
        }
    }
    // The mark of a card just used shows at once; the counts follow the server's reply.
    UpdateInfo();
    RelayoutRowOf(object());
}

void MagicCardLevel::ShowStor() {
    engine::Object* shop = OpenWindow(wndShop);
    if (auto* window = shop ? shop->GetInChildren<GoldShop>(true) : nullptr) window->isInoughGold = true;
}

// The price is not compared with the gold here; the caller must have done so. The owned count is
// not touched either.
void MagicCardLevel::BuyMagicCardInLevel() {
    core::SocialManager* store = Store();
    if (!store) return;
    const auto i = static_cast<std::size_t>(index);
    store->GoldData(store->magic_lot[i]);
    const std::string name(MAGIC_KINDS[i].analyticsName);
    ReportGoldPurchase({.item = name,
                        .itemType = MAGIC_ITEM_TYPE,
                        .amount = 1,
                        .price = store->magic_price[i],
                        .resourceCurrency = "Gold",
                        .resourceItem = name});
}

void MagicCardLevel::UseMagicCard() {
    core::SocialManager* store = Store();
    table::Level* level = LevelScreen();
    if (!store || !level) return;
    const auto i = static_cast<std::size_t>(index);
    auto* effects = level->object().Get<MagicCardUsing>();
    // Tested before anything changes, so a refused use leaves the attempt count, the flag and the
    // counter alone. The obstacles remover also needs a lock left and the component that can tell.
    if (store->is_magic[i] || (index == OBSTACLES_REMOVER && !(effects && effects->IsAnyLockLeft()))) return;
    if (core::GameManager* manager = core::GameManager::Instance()) {
        // Using a card takes one off the failed attempts, so 3 is set to 2; the log reads the
        // value back afterwards.
        manager->SetNumberFailedAttempts(manager->numberFailedAttempts() - 1);
        engine::Log::Info(fmt::format("<color=magenta> UseMagicCard[{}] numberFailedAttempts-1={} </color>", index,
                                      manager->numberFailedAttempts()));
    }
    // From here on, the guard above turns away a second use until the flag is cleared elsewhere.
    store->is_magic[i] = true;
    store->UseData(store->magic_lot[i]);
    if (online::DevtodevTarnwick* counters = Counters(scene())) ++(counters->*MAGIC_KINDS[i].counter);
    if (!effects) return;
    switch (index) {
        case ASIDE:
            effects->InitMagicBackupCard(true);
            break;
        case NEXT_CARD:
            effects->InitMagicNextCard(true);
            break;
        case FACE_UP:
            effects->InitMagicTurnCard();
            break;
        case OBSTACLES_REMOVER:
            effects->InitMagicFreeCard();
            // Only this kind also hides the removers, once its own effect has been started.
            effects->HideRemovers();
            break;
        default:
            break;
    }
}

}  // namespace flow
