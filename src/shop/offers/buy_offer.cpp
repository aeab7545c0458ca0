/*
 * Handles the tap on a special offer's buy button, taking either the gold path or the store path.
 * The offer, its pack and the pack's data come from the enclosing popup or are set on the button
 * beforehand, and a non-zero gold price selects the gold path. Both paths close the window, check
 * that the pack belongs to their range of offers, record the purchase on the offer, mark the magic
 * cards and only then start the request. The gold path also reports to analytics.
 */
#include "shop/offers/buy_offer.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/exit_window.h"
#include "engine/scene.h"
#include "platform/services.h"
#include "shop/offers/offer_popup.h"
#include "shop/roles/magic_card_marks.h"
#include "shop/store/purchaser.h"
#include "shop/window/buy_button_state.h"
#include "shop/window/shop_gold.h"
#include "table/level.h"

namespace shop {

// The level and its card buttons are looked up only here. A button that starts without an active
// level keeps m_level empty, and Mark() then does nothing for it.
void BuyOffer::Start() {
    TakeFromPopup();
    engine::Object* screen = scene().Find(LEVEL_SCREEN);
    auto* level = screen ? screen->Get<table::Level>() : nullptr;
    if (level) {
        m_level = screen->ref();
        magicFree = level->freeMagicCard;
        magicAside = level->backupMagicCard;
        magicNext = level->nextMagicCard;
        magicUp = level->turnMagicCard;
        allMagic = {magicAside, magicNext, magicUp, magicFree};
    }
    exit = engine::Ref<core::WindowAnimation>::Of(object().GetInParent<core::WindowAnimation>());
}

// Outside a popup the fields stay as they are, so a button that was given its offer directly keeps
// it.
void BuyOffer::TakeFromPopup() {
    const OfferPopup* popup = object().GetInParent<OfferPopup>();
    if (!popup) return;
    packData = popup->packData;
    pack = popup->thePack;
    currentOffer = popup->currentOffer;
}

// Builds the name from the pack's contents: two Extra and one Joker in an XJoker pack give "2
// Extra5 + 1Joker". The missing space before Joker is part of the reported name, and changing it
// would split the item in analytics. Other offer kinds and unknown pack names give an empty
// string.
std::string BuyOffer::GoldPackItemName(const PackData& data) {
    const int extra = data.Count(ItemName::Extra), joker = data.Count(ItemName::Joker),
              free = data.Count(ItemName::Free);
    switch (OfferOfPack(PackByName(data.packName).value_or(UNKNOWN_PACK))) {
        case OfferName::XJoker:
            return fmt::format("{} Extra5 + {}Joker", extra, joker);
        case OfferName::XFree:
            return fmt::format("{} Extra5 + {} Obstacles remover", extra, free);
        case OfferName::JokerFree:
            return fmt::format("{} Joker + {} Obstacles remover", joker, free);
        case OfferName::XJokerFree:
            return fmt::format("{} Extra5 + {} Joker + {} Obstacles remover", extra, joker, free);
        default:
            return {};
    }
}

void BuyOffer::OnClick() {
    if (!ButtonTakesTap(object())) return;
    // The popup may have received its data after this button started, so it is asked once more. If
    // there is still no data, the tap does nothing.
    if (!packData) TakeFromPopup();
    if (!packData) return;
    if (packData->gold != 0)
        BuyForGold();
    else
        BuyInStore();
}

void BuyOffer::BuyForGold() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    if (store->gold < packData->gold) {
        // With the shop already open, the tap only switches it to the gold tab and the offer's
        // window stays. Otherwise the shop is opened first and the offer's window closed after it.
        if (engine::Object* shop = scene().Find(ShopGold::WINDOW)) {
            if (auto* window = shop->Get<ShopGold>()) window->TabSwitcher(ShopTab::GOLD);
            return;
        }
        if (core::GameManager* manager = core::GameManager::Instance()) manager->AddWindow(wndShopGold, false);
        if (core::WindowAnimation* window = exit.TryGet()) window->CloseWindow(false);
        return;
    }
    if (core::WindowAnimation* window = exit.TryGet()) window->CloseWindow(true);
    const auto offer = OfferOfPack(pack);
    // Offers numbered from FIRST_STORE_OFFER up belong to the store path, and BuyInStore() makes
    // the opposite test. This keeps a pack from being recorded as bought through the wrong path.
    if (static_cast<int>(offer) >= FIRST_STORE_OFFER) return;
    if (currentOffer) currentOffer->Buy();
    Mark();
    // Read before the request is started, so the report below depends on the connection at that
    // moment.
    const bool reachable = core::SocialManager::IsConnection();
    store->GoldData(packData->packName);
    // An offline gold request buys nothing, so there is no purchase to report.
    if (!reachable) return;
    const platform::Services& services = platform::Services::Current();
    if (auto* dd = services.devtodev)
        dd->InAppPurchase(GoldPackItemName(*packData), "Store", 1, packData->gold, "Gold");
    if (auto* ga = services.gameAnalytics)
        ga->ResourceEvent(platform::ResourceFlow::Sink, "Gold", static_cast<float>(packData->gold), "Store",
                          packData->packName);
}

void BuyOffer::BuyInStore() {
    if (core::WindowAnimation* window = exit.TryGet()) window->CloseWindow(true);
    if (static_cast<int>(OfferOfPack(pack)) < FIRST_STORE_OFFER || pack == UNKNOWN_PACK) return;
    if (currentOffer) currentOffer->Buy();
    Mark();
    if (Purchaser::Instance) Purchaser::Instance->BuyOffer(packData->packName);
}

// GoldMagic marks all four magic-card buttons, while the listed packs with a Free card mark only
// that one. Other packs mark nothing, and a button that no longer exists is skipped.
void BuyOffer::Mark() const {
    if (!m_level) return;
    auto* marks = scene().FindOfType<MagicCardMarks>();
    if (!marks) return;
    const auto mark = [marks](const engine::Ref<engine::Object>& card) {
        if (engine::Object* button = card.TryGet()) marks->MarkOfferPurchasing(*button);
    };
    switch (OfferOfPack(pack)) {
        case OfferName::GoldMagic:
            for (const auto& card : allMagic)
                mark(card);
            break;
        case OfferName::XFree:
        case OfferName::JokerFree:
        case OfferName::XJokerFree:
        case OfferName::GoldFree:
        case OfferName::GoldJokerFree:
            mark(magicFree);
            break;
        default:
            break;
    }
}

}  // namespace shop
