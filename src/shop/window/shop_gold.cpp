/*
 * Lays out the shop's tabs and writes each lot's gold, price and sale badge. Start sizes the tabs
 * and fills the gold lots; a switch to the gold or magic tab fills that tab's lots again, so
 * promotions are read afresh. Lots, labels and buttons are matched by number through scene names,
 * and each buy button receives its lot here, which it needs before a tap can buy anything. Missing
 * widgets are skipped.
 */
#include "shop/window/shop_gold.h"

#include <fmt/format.h>

#include "core/player/promotion_prices.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/grid.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "shop/offers/offer_controller.h"
#include "shop/store/local_price_string.h"
#include "shop/window/buy_gold.h"

namespace shop {
namespace {

constexpr std::string_view MORE_GOLD = "105";
constexpr std::string_view CHEAPER_FIRST_TWO = "104";
constexpr std::string_view CHEAPER_ALL = "102";
constexpr int CHEAPER_FIRST_TWO_LOTS = 2;
// UpdateItems builds this same name for its fourth lot, index 3, so a renamed badge must change in
// both places.
constexpr const char* BEST_LOT_BADGE = "SaleIcon4";
constexpr const char* BEST_VALUE_BADGE = "TheBestIcon4";

// Null when the slot is absent. The pointer leads into the store's own map, so it must not outlive
// the entry.
const core::ActionData* Slot(const core::SocialManager& store, const char* key) {
    const auto found = store.ActionData.find(key);
    return found == store.ActionData.end() ? nullptr : &found->second;
}

bool Has(const core::ActionData* slot, std::string_view code) {
    return slot && slot->Code == code;
}

/// The first slot, "0" before "1", that runs the code.
const core::ActionData* SlotWith(const core::SocialManager& store, std::string_view code) {
    // If both slots run the same code, slot "0" supplies the coefficients and "1" is not looked
    // at.
    for (const char* key : {"0", "1"})
        if (const auto* slot = Slot(store, key); Has(slot, code)) return slot;
    return nullptr;
}

int ActiveOfferCount() {
    return OfferController::Instance ? static_cast<int>(OfferController::Instance->GetActiveOffers().size()) : 0;
}

// The sprite and the tap area change together, so that the area that hears taps matches the tab as
// drawn.
void SetWidth(engine::Object& object, float width) {
    if (auto* sprite = object.Get<engine::Sprite>()) sprite->size.x = width;
    if (auto* area = object.Get<engine::TapArea>()) area->size.x = width;
}

}  // namespace

void ShopGold::OnEnable() {
    if (core::SocialManager::Instance) core::SocialManager::Instance->RestartDate();
}

void ShopGold::Start() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (store) store->MinVersion();
    // The message waits in its own routine, so the window below is still filled at once, offline
    // too.
    if (!core::SocialManager::IsConnection()) StartRoutine(ShowMsg());
    Toggle();
    UpdateItems(true);
    if (auto* analytics = online::DevtodevTarnwick::_instance) {
        analytics->StoreOpen();
        analytics->reasonBuyingSale = "Shop window";
    }
}

engine::Routine ShopGold::ShowMsg() {
    co_await engine::Seconds(OFFLINE_MESSAGE_DELAY);
    // The store is looked up after the wait, not before it, as it may have gone in the meantime.
    if (core::SocialManager::Instance) core::SocialManager::Instance->ServicesMessage("error_buy");
}

// The offer tab shows only while there are active offers, and the bar is shared among the tabs
// left. At the default width of 900 that makes 300 each with offers and 450 without.
void ShopGold::Toggle() {
    const int offers = ActiveOfferCount();
    if (engine::Toggle* tab = offerTab.TryGet()) tab->object().SetActive(offers > 0);
    // Whole-number division keeps the width free of fractions: a bar of 1000 shared by three gives
    // 333.
    const float width = static_cast<float>(static_cast<int>(tabsWidth) / (offers > 0 ? 3 : 2));
    if (engine::Object* container = tabsContainer.TryGet()) {
        if (auto* grid = container->GetInChildren<engine::Grid>(true)) {
            // The cell width must be set before Reposition, which places the tabs by it.
            grid->cellSize.x = width;
            grid->Reposition();
        }
    }
    for (const auto* tab : {&goldTab, &magicTab, &offerTab})
        if (engine::Toggle* button = tab->TryGet()) SetWidth(button->object(), width);
}

// The offer page holds no numbered lots, so only the other two tabs refill theirs.
void ShopGold::TabSwitcher(ShopTab tab) {
    shopTab = tab;
    switch (tab) {
        case ShopTab::OFFER:
            TabValue(false, false, true);
            break;
        case ShopTab::MAGIC:
            TabValue(false, true, false);
            UpdateItems(false);
            break;
        case ShopTab::GOLD:
            TabValue(true, false, false);
            UpdateItems(true);
            break;
    }
}

void ShopGold::TabValue(bool gold, bool magic, bool offer) {
    const std::pair<const engine::Ref<engine::Toggle>*, bool> tabs[] = {
        {&goldTab, gold}, {&magicTab, magic}, {&offerTab, offer}};
    for (const auto& [tab, on] : tabs)
        if (engine::Toggle* toggle = tab->TryGet()) toggle->Set(on, false);
    const std::pair<const engine::Ref<engine::Object>*, bool> pages[] = {
        {&goldContainer, gold}, {&magicContainer, magic}, {&offersContainer, offer}};
    // The pages stay active, so that offer cards go on counting down behind the others.
    for (const auto& [page, on] : pages)
        if (engine::Object* container = page->TryGet()) container->SetAlpha(on ? 1.f : 0.f);
}

// Fills one tab's lots, counting from 0 in the store but from 1 in the scene names: lot 0 writes
// to "GoldNumber1" and "BuyButton1". Promotions change only the texts here; the button gets the
// plain lot and index.
void ShopGold::UpdateItems(bool isGold) {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    const auto label = [this](const char* name, int n) -> engine::Label* {
        engine::Object* found = scene().Find(fmt::format("{}{}", name, n));
        return found ? found->Get<engine::Label>() : nullptr;
    };
    const core::ActionData* moreGold = SlotWith(*store, MORE_GOLD);
    const core::ActionData* cheaperTwo = SlotWith(*store, CHEAPER_FIRST_TWO);
    const core::ActionData* cheaperAll = SlotWith(*store, CHEAPER_ALL);
    for (int i = 0; i < static_cast<int>(store->itemsLot.size()); ++i) {
        // Indices 0 to 6 belong to the gold tab, and those from 7 on to the magic tab.
        if ((i < GOLD_TAB_LOTS) != isGold) continue;
        const int n = i + 1;
        const auto index = static_cast<std::size_t>(i);
        int gold = store->itemsGold[index];
        std::string price = LocalPriceString::PriceLocalize(i, 0);
        int percent = 0;
        // The ad removal and the video lot take no promotion: one shows just its price, the other
        // just its gold. Both still get their button's lot below.
        const bool special = i == core::AD_REMOVAL_ITEM || i == core::VIDEO_GOLD_ITEM;
        if (i == core::AD_REMOVAL_ITEM) {
            if (engine::Label* money = label("MoneyNumber", n)) money->text = LocalPriceString::PriceLocalize(i, 0);
        } else if (i == core::VIDEO_GOLD_ITEM) {
            if (engine::Label* number = label("GoldNumber", n)) number->text = std::to_string(gold);
        }
        if (!special) {
            // Extra gold shuts out the discount on the first two lots, as they share one if-else;
            // without it that discount reaches indices 0 and 1 only.
            if (moreGold) {
                gold = core::PromotedGold(moreGold->Koefs[index], gold);
            } else if (i < CHEAPER_FIRST_TWO_LOTS && cheaperTwo) {
                percent = core::MinusPercent(cheaperTwo->Koefs[index]);
                price = LocalPriceString::PriceLocalize(i, percent);
            }
            // Tested last and on its own, so it can join extra gold. It replaces the first-two
            // discount and does not add to it: with 20 and 30 percent running, lot 0 shows "-30%"
            // and the price for 30.
            if (cheaperAll) {
                percent = core::MinusPercent(cheaperAll->Koefs[index]);
                price = LocalPriceString::PriceLocalize(i, percent);
            }
            engine::Label* goldLabel = label("GoldNumber", n);
            engine::Label* priceLabel = label("MoneyNumber", n);
            if (goldLabel) goldLabel->text = std::to_string(gold);
            if (priceLabel) priceLabel->text = price;
            // With no discount the sale number and badge keep the state they had.
            if (percent != 0) {
                if (engine::Label* sale = label("SaleNumber", n)) sale->text = fmt::format("-{}%", percent);
                if (engine::Object* badge = scene().Find(fmt::format("SaleIcon{}", n))) badge->SetAlpha(1);
            }
        }
        if (engine::Object* button = scene().Find(fmt::format("BuyButton{}", n))) {
            if (auto* buy = button->Get<BuyGold>()) {
                buy->lot = store->itemsLot[index];
                buy->index = i;
            }
        }
    }
    if (!isGold) return;
    engine::Object* lotBadge = scene().Find(BEST_LOT_BADGE);
    // Must follow the loop, which may just have raised the sale badge. The best-value badge
    // appears only if that one exists and is not fully shown, so the two do not compete on one
    // lot.
    if (lotBadge && lotBadge->alpha() != 1)
        if (engine::Object* best = scene().Find(BEST_VALUE_BADGE)) best->SetAlpha(1);
}

void SetShopTab::SetTab() {
    if (ShopGold* window = shop.TryGet()) window->TabSwitcher(tab);
}

}  // namespace shop
