/*
 * Keeps the move history and takes an undo from the button to the server and back. Save runs
 * before a move and copies what the move may change; Undo and BuyUndoMove check history and gold,
 * then send the request. The reply event calls BuyUndoMoveDone, which waits for the table to
 * settle before Perform starts the flight. The request itself leaves the history as it is, so the
 * record is still there for the reply unless a Clear came between.
 */
#include "table/undo_move.h"

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/level.h"
#include "table/roles/level_analytics.h"

namespace table {
namespace {

constexpr std::string_view BADGE = "booster_cost";
constexpr std::string_view BADGE_DISABLED = "booster_cost_disabled";

int UndoPrice() {
    const auto* store = core::SocialManager::Instance;
    return store ? store->undo_move_price : 0;
}

// Without a store gold is -1 and the price 0, so CanBuy fails and no undo is given away.
int Gold() {
    const auto* store = core::SocialManager::Instance;
    return store ? store->gold : -1;
}

}  // namespace

void UndoMove::Start() {
    if (engine::Object* window = scene().Find(Level::LEVEL_WINDOW))
        m_level = engine::Ref<Level>::Of(window->Get<Level>());
    if (!analytics) analytics = engine::Ref<LevelAnalytics>::Of(scene().FindOfType<LevelAnalytics>());
    if (engine::Object* price = scene().Find(UNDO_PRICE))
        if (auto* label = price->Get<engine::Label>()) label->text = std::to_string(UndoPrice());
}

void UndoMove::OnEnable() {
    core::EventManager::StartListening(core::ServerResultEvent::GoldData_undo_success,
                                       core::Listener(*this, &UndoMove::BuyUndoMoveDone));
    // The badge follows gold whenever a gold, grant or wheel reply has been handled.
    for (const std::string_view event :
         {core::ServerResultEvent::GoldData_done, core::ServerResultEvent::GiveData_success,
          core::ServerResultEvent::GiveData_error, core::ServerResultEvent::WheelData_success,
          core::ServerResultEvent::WheelData_error})
        core::EventManager::StartListening(event, core::Listener(*this, &UndoMove::GoldBarStatus));
}

// Takes off the same event and handler pairs that OnEnable put on; an event added to one list
// belongs in the other too.
void UndoMove::OnDisable() {
    core::EventManager::StopListening(core::ServerResultEvent::GoldData_undo_success,
                                      core::Listener(*this, &UndoMove::BuyUndoMoveDone));
    for (const std::string_view event :
         {core::ServerResultEvent::GoldData_done, core::ServerResultEvent::GiveData_success,
          core::ServerResultEvent::GiveData_error, core::ServerResultEvent::WheelData_success,
          core::ServerResultEvent::WheelData_error})
        core::EventManager::StopListening(event, core::Listener(*this, &UndoMove::GoldBarStatus));
}

// Falls back to a Level on this object when Start found none or has not run yet; one of the two
// must exist, as the result is dereferenced.
Level& UndoMove::level() {
    if (!m_level) m_level = engine::Ref<Level>::Of(object().Get<Level>());
    return *m_level;
}

void UndoMove::Save(int numCard, LocationCard location) {
    Level& lv = level();
    if (location == LocationCard::DeferCardBack) {
        Clear();
        return;
    }
    UndoData record;
    record.location = location;
    record.numCard = numCard;
    if (location == LocationCard::BonusCard) {
        record.value = lv.level.bonusCards.at(static_cast<std::size_t>(numCard)).value;
        // With 10 bonus cards, card 3 returns to depth 10 - 3 + 100 = 107, so a lower index gets a
        // greater depth.
        record.layer = static_cast<int>(lv.bonusCardsLevel.size()) - numCard + STACK_DEPTH_BASE;
    } else {
        const ItemCard& slot = lv.level.cards.at(static_cast<std::size_t>(numCard));
        // A card with an obstacle or a surprise changes more than its place, which an undo cannot give back.
        if (location == LocationCard::Card &&
            (slot.state != StateCard::Normal || slot.surprise != SurpriseCard::None)) {
            Clear();
            return;
        }
        record.value = slot.value;
        record.row = slot.row;
        record.column = slot.column;
        // A grid card in layer 3 returns to depth 6.
        record.layer = 2 * slot.layer;
    }
    record.currentCard = lv.currentCard;
    record.currentCardObj = lv.currentCardObj;
    record.scoreBonus = lv.scoreBonus;
    record.countPrizeCard = lv.countPrizeCard;
    record.cardBlue = lv.cardBlue;
    record.cardBlueCombo = lv.cardBlueCombo;
    record.steps = lv.Steps;
    record.maxCombo = lv.maxCombo;
    record.comboBlue = lv.comboBlue;
    record.isCombo = lv.isCombo;
    record.score = lv.Score;
    // The size is a free key because records leave from the newest end or all at once: after keys
    // 0 to 2 comes 3. With a gap in the keys, emplace could meet one in use and would then add
    // nothing.
    undoData.emplace(static_cast<int>(undoData.size()), std::move(record));
    StatusUndoButton();
}

void UndoMove::Clear() {
    undoData.clear();
    StatusUndoButton();
}

void UndoMove::StatusUndoButton() {
    // Depends on the history alone, so a player short of gold can still tap and be led to the
    // shop.
    if (engine::Object* button = scene().Find(UNDO_BUTTON))
        if (auto* own = button->Get<engine::Button>()) own->isEnabled = !undoData.empty();
    GoldBarStatus();
}

void UndoMove::GoldBarStatus() {
    // Gold equal to the price is enough, as in CanBuy.
    if (engine::Sprite* badge = goldBarSprite.TryGet())
        badge->name = std::string(Gold() < UndoPrice() ? BADGE_DISABLED : BADGE);
}

bool UndoMove::CanBuy() const {
    // While a gold request runs gold reads -1, so a second tap opens the shop rather than paying twice.
    return Gold() >= UndoPrice();
}

void UndoMove::Undo() {
    if (undoData.empty()) return;
    if (!CanBuy()) {
        if (core::GameManager* manager = core::GameManager::Instance()) manager->AddWindow(wndShop, false);
        return;
    }
    if (confirmWindow) {
        // Without a manager to show the window, control falls through to the purchase.
        if (core::GameManager* manager = core::GameManager::Instance()) {
            manager->AddWindow(confirmWindow, false);
            return;
        }
    }
    BuyUndoMove();
}

void UndoMove::BuyUndoMove() {
    // Checked again because the history or the attempt may have changed while the confirmation
    // window was open.
    if (undoData.empty() || level().attempt.Ended()) return;
    if (!CanBuy()) {
        if (core::GameManager* manager = core::GameManager::Instance()) manager->AddWindow(wndShop, false);
        return;
    }
    if (auto* store = core::SocialManager::Instance) store->GoldData(std::string(UNDO_LOT));
}

void UndoMove::BuyUndoMoveDone() {
    // The action may run much later, so it captures a reference it can test, and Perform checks
    // history and attempt anew.
    Level& lv = level();
    // Paid for while a card was moving: the card flies back once the table is still, and not after the end.
    lv.motion.WhenSettled([self = engine::RefTo(*this)] {
        if (self) self->Perform();
    });
}

}  // namespace table
