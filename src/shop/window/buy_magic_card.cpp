/*
 * Sells one magic card of the kind held in the player store. Start fills in the texts and the
 * picture for that kind, and BuyMagic reads the kind again, checks the gold and sends the request.
 * When the server's gold answer arrives as an event, ShowMagicCards marks the card on the start
 * window. The kind thus travels through the store's current_magic_card, not through arguments.
 */
#include "shop/window/buy_magic_card.h"

#include <fmt/format.h>
#include <array>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/services.h"
#include "shop/roles/magic_card_marks.h"

namespace shop {
namespace {

// Indexed by card kind, so the order must follow current_magic_card: kind 0 reports as "Aside",
// kind 3 as "Obstacles remover". A kind added without a name here would leave a null pointer at
// the end.
constexpr std::array<const char*, core::SocialManager::MAGIC_KINDS> ANALYTICS_NAMES{"Aside", "Next card", "Face-up",
                                                                                    "Obstacles remover"};

}  // namespace

void BuyMagicCard::Start() {
    try {
        const core::SocialManager& store = *core::SocialManager::Instance;
        index = store.current_magic_card;
        if (engine::Label* text = title.TryGet()) text->key = TITLE_TERM;
        // The kind is appended to each key: kind 2 gives "Store/Magic_2" here and "magic_card_2"
        // for the picture.
        if (engine::Label* text = description.TryGet()) text->key = fmt::format("{}{}", DESCRIPTION_TERM, index);
        if (engine::Sprite* picture = icon.TryGet()) picture->name = fmt::format("{}{}", ICON_SPRITE, index);
        // The checked at() throws for a kind without a price, a negative one included, since the
        // cast makes it huge. The catch logs that and passes it on.
        if (engine::Label* text = price.TryGet())
            text->text = std::to_string(store.magic_price.at(static_cast<std::size_t>(index)));
    } catch (const std::exception& failure) {
        engine::Log::Warning("### Try_Catch_Exception BuyMagicCard.Start(): {}", failure.what());
        throw;
    }
}

void BuyMagicCard::OnEnable() {
    core::EventManager::StartListening(core::ServerResultEvent::GoldData_done, {*this, &BuyMagicCard::ShowMagicCards});
}

void BuyMagicCard::OnDisable() {
    core::EventManager::StopListening(core::ServerResultEvent::GoldData_done, {*this, &BuyMagicCard::ShowMagicCards});
}

void BuyMagicCard::Update() {
    // While the shop is up the back key is left to it, so one press does not close this window as
    // well.
    if (BackKeyPressed() && !core::GameManager::is_shop) ExitWindow();
}

void BuyMagicCard::ExitWindow() {
    auto* window = object().GetInParent<core::WindowAnimation>();
    if (window && window->TakesInput()) window->CloseWindow(false);
}

void BuyMagicCard::BuyMagic() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    const int c = store->current_magic_card;
    // Must come before the cast: -1 would turn into a huge index, and the array reads below are
    // unchecked.
    if (c < 0 || c >= core::SocialManager::MAGIC_KINDS) return;
    const auto card = static_cast<std::size_t>(c);
    const int cost = store->magic_price[card];
    // Gold equal to the cost is enough. When it falls short this window stays open under the shop,
    // so the player can come back to the purchase.
    if (store->gold < cost) {
        if (core::GameManager* manager = core::GameManager::Instance()) manager->AddWindow(wndShop, false);
        return;
    }
    const bool reachable = core::SocialManager::IsConnection();
    // Online the window starts closing before the request goes out; offline it stays open.
    if (reachable)
        if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(false);
    store->GoldData(store->magic_lot[card]);
    // An offline gold request buys nothing, so there is no purchase to report.
    if (!reachable) return;
    const platform::Services& services = platform::Services::Current();
    if (auto* dd = services.devtodev) dd->InAppPurchase(ANALYTICS_NAMES[card], "Magic card", 1, cost, "Gold");
    if (auto* ga = services.gameAnalytics)
        ga->ResourceEvent(platform::ResourceFlow::Sink, "Gold", static_cast<float>(cost), "Store",
                          ANALYTICS_NAMES[card]);
}

// Runs on the server's gold answer. The toggle is found by name, kind 1 as "Magic1"; if it or the
// marks are not in the scene, nothing is shown.
void BuyMagicCard::ShowMagicCards() {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    const int c = store->current_magic_card;
    engine::Object* toggle = scene().Find(fmt::format("{}{}", START_WINDOW_CARD, c));
    auto* marks = scene().FindOfType<MagicCardMarks>();
    if (toggle && marks) marks->ShowBoughtCard(*toggle, c, core::SocialManager::IsConnection());
}

}  // namespace shop
