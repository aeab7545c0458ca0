/*
 * Shows one offer pack and keeps its clock running. Start looks the pack up in the catalogue,
 * fills the price, the content slots and the discount badge, then starts one of two countdowns
 * according to isInShop. Closing takes two steps: ClosePopup lowers the controller's count that
 * Start raised, and OnEndClosePopupAnimation destroys the object. The shop page makes a card from
 * the prefab for each active offer, and hands it the pack, offer, catalogue and shop flag before
 * activating it, because Start reads them all.
 */
#include "shop/offers/offer_popup.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/layout/layout.h"
#include "shop/offers/offer_controller.h"

namespace shop {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int PERCENT = 100;

// These helpers skip a reference that holds nothing, so a prefab that lacks a button or label
// still works.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.TryGet()) target->SetActive(shown);
}

void Write(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* target = label.TryGet()) target->text = std::move(text);
}

void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* target = label.TryGet()) target->object().SetActive(shown);
}

void Relayout(engine::Object& object) {
    if (auto* layout = object.Get<engine::Layout>()) layout->Reposition();
}

}  // namespace

std::string OfferPopup::TimerText(int left) {
    // Takes seconds: 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", left / SECONDS_PER_HOUR, left % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                       left % SECONDS_PER_MINUTE);
}

void OfferPopup::Start() {
    if (OfferController::Instance) ++OfferController::Instance->CountActivePopup;
    if (!currentOffer || thePack == UNKNOWN_PACK) {
        engine::Log::Error("Current Offer is Null or packConfig.idShort is empty");
        object().Destroy();
        return;
    }
    if (auto* window = object().Get<core::WindowAnimation>()) window->OpenWindow();
    // Every slot is hidden first, so the slots beyond the pack's last content line stay hidden.
    for (const auto& slot : items)
        if (OfferItem* item = slot.TryGet()) item->object().SetActive(false);
    const PackData* found = offersConfig ? offersConfig->FindPack(thePack) : nullptr;
    if (!found) {
        engine::Log::Error("==> Can't find the packData");
        return;
    }
    // Copied, since FindPack points into the catalogue's list, which a price rebuild replaces.
    packData = *found;
    ShowPrice(*packData);
    const auto& lines = packData->storeItemsList;
    // Stops at the shorter of the two lists: contents without a slot are not shown.
    for (std::size_t j = 0; j < lines.size() && j < items.size(); ++j) {
        OfferItem* item = items[j].TryGet();
        if (!item) continue;
        item->object().SetActive(true);
        if (auto* icon = item->itemIcon.TryGet()) icon->name = lines[j].spriteName;
        Write(item->itemNumber, std::to_string(lines[j].number));
        if (engine::Object* table = item->object().parent()) Relayout(*table);
    }
    Show(discountSprite, packData->discount > 0);
    if (packData->discount > 0) Write(discountText, fmt::format("-{}%", packData->discount));
    StartRoutine(isInShop ? CardCountdown() : PopupCountdown());
}

// A positive gold price selects the gold button; store packs keep gold at 0 and get the money
// button.
void OfferPopup::ShowPrice(const PackData& pack) {
    const bool forGold = pack.gold > 0;
    Show(goldBuyButton, forGold);
    Show(moneyBuyButton, !forGold);
    if (forGold) {
        Write(priceGoldButtonText, std::to_string(pack.gold));
        ShowLabel(crossedPriceGoldButtonText, pack.discount > 0);
        // Works the full price back from the reduced one, rounding down: 8 gold at 30% gives 800 /
        // 70 = 11. The discount must stay below 100, or the divisor reaches zero.
        if (pack.discount > 0)
            Write(crossedPriceGoldButtonText, std::to_string(pack.gold * PERCENT / (PERCENT - pack.discount)));
        return;
    }
    // The crossed full price has its own place over the button, so the price keeps the button's face.
    Write(priceMoneyButtonText, pack.price);
    // BuildPacks fills fullPrice only for discounted packs, hence the same test here.
    ShowLabel(crossedPriceMoneyButtonText, pack.discount > 0);
    if (pack.discount > 0) Write(crossedPriceMoneyButtonText, pack.fullPrice);
}

engine::Routine OfferPopup::PopupCountdown() {
    const int end = core::GameManager::GetCurrentDate() + Offer::maxTimeLifeInShopInSecunds;
    while (true) {
        // Taken from the clock at each tick instead of counted down, so late ticks add no drift.
        const int left = end - core::GameManager::GetCurrentDate();
        if (left <= 0) {
            ClosePopup();
            co_return;
        }
        Write(timer, TimerText(left));
        co_await engine::Seconds(TICK_SECONDS);
    }
}

engine::Routine OfferPopup::CardCountdown() {
    // Runs from the moment the offer entered the shop, so reopening the page does not restart the
    // hour. Start has already ruled out a null offer.
    const int end = currentOffer->timeAddedToShop + Offer::maxTimeLifeInShopInSecunds;
    while (true) {
        const int left = end - core::GameManager::GetCurrentDate();
        if (left <= 0) {
            // Only hides the card; the page's Clear destroys it later.
            object().SetActive(false);
            co_return;
        }
        Write(timer, TimerText(left));
        co_await engine::Seconds(TICK_SECONDS);
    }
}

void OfferPopup::ClosePopup() {
    if (OfferController::Instance) --OfferController::Instance->CountActivePopup;
}

void OfferPopup::OnEndClosePopupAnimation() {
    object().Destroy();
}

void SetOffersInStore::OnEnable() {
    // Enabling the page again must not add a second set of cards.
    Clear();
    engine::Object* container = offersContainer.TryGet();
    if (!container || !OfferController::Instance || !offerPackPreviewPrefab) return;
    for (const auto& offer : OfferController::Instance->GetActiveOffers()) {
        engine::Object& card = scene().Instantiate(offerPackPreviewPrefab, container);
        if (auto* popup = card.GetInChildren<OfferPopup>(true)) {
            popup->thePack = offer->lastPackShown;
            popup->currentOffer = offer;
            popup->offersConfig = OfferController::Instance->offersConfig;
            popup->isInShop = true;
        }
        card.SetActive(true);
        offerPreviews.push_back(card.ref());
    }
    Relayout(*container);
    container->SetActive(true);
}

void SetOffersInStore::OnDisable() {
    Clear();
}

void SetOffersInStore::Clear() {
    // An empty list means this page has built nothing, and the container's children are left
    // alone. Otherwise all of them go, not just the listed cards.
    if (offerPreviews.empty()) return;
    if (engine::Object* container = offersContainer.TryGet())
        for (const auto& child : container->children())
            child->Destroy();
    offerPreviews.clear();
}

}  // namespace shop
