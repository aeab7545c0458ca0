// The undo itself: the newest record's card flies back to the grid, the stock or the bonus stack.
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/tweens.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/level.h"
#include "table/roles/level_analytics.h"
#include "table/undo_move.h"

namespace table {
namespace {

// Index into is_magic; while that entry is set, a card returned to the stock keeps the sprite it
// has.
constexpr std::size_t NEXT_CARD_MAGIC = 1;

void SetSprite(const engine::Ref<engine::Object>& object, std::string name) {
    if (object)
        if (auto* sprite = object->Get<engine::Sprite>()) sprite->name = std::move(name);
}

Card* CardOf(const engine::Ref<engine::Object>& object) {
    return object ? object->Get<Card>() : nullptr;
}

engine::Vec3 At(engine::Vec2 place) {
    return {place.x, place.y, 0};
}

}  // namespace

// Starts the return flight; the matching Finished method restores slots and current cards on
// landing. The record stays in the history until then, as the landing reads it again. A history
// emptied or an attempt ended since the request stops the undo here.
void UndoMove::Perform() {
    Level& lv = level();
    if (undoData.empty() || lv.attempt.Ended()) return;
    if (analytics) analytics->UndoTap();
    const UndoData& r = Newest();
    lv.BlockCards(false);
    switch (r.location) {
        case LocationCard::Card: {
            engine::Object* card = lv.cardsLevel.at(static_cast<std::size_t>(r.numCard)).TryGet();
            if (!card) return;
            lv.CalculationScoreUndo(r);
            card->SetDepth(BACK_DEPTH);
            lv.BlockCards(true);
            if (Card* component = card->Get<Card>()) {
                if (component->shadow) component->shadow->SetActive(true);
                const TypeCard type = lv.level.cards[static_cast<std::size_t>(r.numCard)].type;
                if (component->blik && (type == TypeCard::Gold || type == TypeCard::Blue))
                    component->blik->SetActive(true);
            }
            // A scratch slot carries the recorded cell to GridTarget; the real slot gets its row
            // and column back in FinishedMoveCard.
            ItemCard place;
            place.row = r.row;
            place.column = r.column;
            FlyBack(*card, lv.GridTarget(place), lv.scaleCards, &UndoMove::FinishedMoveCard);
            return;
        }
        case LocationCard::Pack:
        case LocationCard::DeferCard: {
            engine::Object* card = lv.cardsLevel.at(static_cast<std::size_t>(r.numCard)).TryGet();
            if (!card) return;
            lv.CalculationScoreUndo(r);
            card->SetDepth(BACK_DEPTH);
            lv.BlockCards(true);
            // Both locations return to the stock, so they share the flight and differ in the
            // landing: a deferral must also empty the aside slot.
            FlyBack(*card, At(lv.positionPackCards), lv.scalePackCards,
                    r.location == LocationCard::Pack ? &UndoMove::FinishedMovePack : &UndoMove::FinishedMoveDeferCard);
            return;
        }
        case LocationCard::BonusCard: {
            engine::Object* bonus = lv.bonusCardsLevel.at(static_cast<std::size_t>(r.numCard)).TryGet();
            if (!bonus) return;
            bonus->SetDepth(BACK_DEPTH);
            // The pile card shows again what it showed before: an earlier bonus card, or its own face.
            ItemCard& pile = lv.level.cards.at(static_cast<std::size_t>(lv.currentCard));
            // Take a history of stock card, bonus 4, bonus 3: undoing 3 gives the pile the look
            // and value of bonus 4, and undoing 4 then finds a stock record below and goes back to
            // the pile card's own face.
            const auto below = undoData.size() >= 2 ? std::next(undoData.rbegin()) : undoData.rend();
            if (below != undoData.rend() && below->second.location == LocationCard::BonusCard) {
                const engine::Ref<engine::Object>& earlier =
                    lv.bonusCardsLevel.at(static_cast<std::size_t>(below->second.numCard));
                if (earlier) SetSprite(lv.currentCardObj, earlier->name() + "_");
                pile.value = below->second.value;
            } else {
                const engine::Ref<engine::Object>& own = lv.cardsLevel.at(static_cast<std::size_t>(r.currentCard));
                if (own) SetSprite(lv.currentCardObj, own->name() + "_");
                pile.value = CardValue(pile.card);
            }
            lv.BlockCards(true);
            FlyBack(*bonus, At(lv.positionBonusCards), lv.scalePackCards, &UndoMove::FinishedMoveBonusCard);
            return;
        }
        // Save never records this location, so the case only completes the switch.
        case LocationCard::DeferCardBack:
            return;
    }
}

// The callback holds the handle, so the move lasts as long as the flight. Both tweens run for the
// same time and the position tween alone reports the end. The landing runs before Land, so that
// whatever waits for the table finds the card already restored.
void UndoMove::FlyBack(engine::Object& card, engine::Vec3 to, engine::Vec3 scale, void (UndoMove::*landing)()) {
    Level& lv = level();
    CardMotion::Handle move = lv.motion.Begin();
    engine::TweenScale(card, scale, lv.speedCollectingCards);
    engine::TweenPosition(card, to, lv.speedCollectingCards, engine::Done(*this, [this, landing, move] {
                              (this->*landing)();
                              move->Land();
                          }));
}

// Index and object are set together, as both name the pile card. A bonus card's return does
// without this step: it changes what the pile shows, not which card it is.
void UndoMove::RestorePileCard(const UndoData& record) {
    Level& lv = level();
    lv.currentCard = record.currentCard;
    lv.currentCardObj = record.currentCardObj;
    if (engine::Object* pile = lv.currentCardObj.TryGet()) pile->SetDepth(0);
    if (Card* pile = CardOf(lv.currentCardObj)) pile->SetButtonEnabled(false);
}

// Comes last in each landing, as erasing the record ends any reference to it. The history must not
// be empty. Removing the highest key leaves no gap, which Save relies on for the next one.
void UndoMove::Forget() {
    undoData.erase(std::prev(undoData.end()));
    StatusUndoButton();
    // A move given back during the continue wait lets play go on, so that running out again counts again.
    Level& lv = level();
    if (lv.attempt.stage() == Attempt::Stage::OutOfMoves) lv.VerifyEndLevel();
}

void UndoMove::FinishedMoveCard() {
    Level& lv = level();
    // A Clear during the flight leaves nothing to restore from.
    if (undoData.empty()) return;
    const UndoData r = Newest();
    engine::Ref<engine::Object> card = lv.cardsLevel.at(static_cast<std::size_t>(r.numCard));
    if (card) card->SetDepth(r.layer);
    ItemCard& slot = lv.level.cards.at(static_cast<std::size_t>(r.numCard));
    slot.row = r.row;
    slot.column = r.column;
    RestorePileCard(r);
    if (Card* component = CardOf(card)) component->OpenCard();
    Forget();
}

void UndoMove::LandOnStock() {
    Level& lv = level();
    const UndoData& r = Newest();
    const engine::Ref<engine::Object> card = lv.cardsLevel.at(static_cast<std::size_t>(r.numCard));
    if (card) {
        // Read before currentPackCardObj is replaced below: the card goes one above the present
        // top, to 112 if that lies at 111. With no top card, card 30 of 40 gets 40 - 30 + 100 =
        // 110.
        card->SetDepth(lv.currentPackCardObj ? lv.currentPackCardObj->depth() + 1
                                             : static_cast<int>(lv.cardsLevel.size()) - r.numCard + STACK_DEPTH_BASE);
    }
    ItemCard& slot = lv.level.cards.at(static_cast<std::size_t>(r.numCard));
    slot.status = StatusCard::CardBack;
    const auto* store = core::SocialManager::Instance;
    if (!(store && store->is_magic[NEXT_CARD_MAGIC])) SetSprite(card, SpriteName(slot, CardLook::FaceDown));
    lv.currentPackCard = r.numCard;
    lv.currentPackCardObj = card;
    // A count of -1 goes to 1, just as 0 does; 5 goes to 6.
    lv.countPackCard = lv.countPackCard == -1 ? 1 : lv.countPackCard + 1;
    RestorePileCard(r);
    lv.ShowCountPackCards();
}

void UndoMove::FinishedMovePack() {
    if (undoData.empty()) return;
    LandOnStock();
    if (Card* component = CardOf(level().currentPackCardObj)) component->OpenCard();
    Forget();
}

void UndoMove::FinishedMoveDeferCard() {
    Level& lv = level();
    if (undoData.empty()) return;
    // Must run first: it makes currentCardObj the recorded pile card, which the next step moves
    // back from the aside slot.
    LandOnStock();
    // The card that lay aside is the pile card again, and the aside slot is empty.
    if (engine::Object* aside = lv.currentCardObj.TryGet()) {
        // The parent changes before position and scale, which are local and so measured against
        // the new parent.
        if (engine::Object* content = scene().Find(Level::CONTENT)) aside->SetParent(content, false);
        aside->SetLocalPosition(At(lv.positionRightCards));
        aside->SetLocalScale(lv.scalePackCards);
    }
    // Used before it is reset below; -1 means that no card is held aside.
    if (lv.backupCard >= 0 && lv.backupCard < static_cast<int>(lv.cardsLevel.size()))
        if (engine::Object* held = lv.cardsLevel[static_cast<std::size_t>(lv.backupCard)].TryGet())
            if (auto* area = held->Get<engine::TapArea>()) area->SetEnabled(true);
    lv.backupCard = -1;
    lv.backupCardObj = {};
    lv.deferred = false;
    lv.ShowCountPackCards();
    if (Card* component = CardOf(lv.currentPackCardObj)) component->OpenCard();
    Forget();
}

void UndoMove::FinishedMoveBonusCard() {
    Level& lv = level();
    if (undoData.empty()) return;
    const UndoData r = Newest();
    const engine::Ref<engine::Object> bonus = lv.bonusCardsLevel.at(static_cast<std::size_t>(r.numCard));
    if (bonus) bonus->SetDepth(r.layer);
    if (Card* component = CardOf(bonus)) component->SetButtonEnabled(true);
    // The pile's look and value went back in Perform, so the bonus stack is what remains to
    // restore.
    lv.currentBonusCard = r.numCard;
    lv.currentBonusCardObj = bonus;
    ++lv.countBonusCard;
    lv.ShowCountBonusCards();
    if (Card* component = CardOf(bonus)) component->OpenCard();
    Forget();
}

}  // namespace table
