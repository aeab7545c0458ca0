// A tap on a card: the stock draw, the bonus card and the grid card that the play rule lets onto the pile.
#include <algorithm>

#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/widgets/controls/button.h"
#include "table/card.h"
#include "table/cards_surprise.h"
#include "table/level.h"
#include "table/message_activate.h"
#include "table/roles/level_tutorial.h"
#include "table/rules/assist.h"
#include "table/rules/obstacles.h"
#include "table/rules/play_rule.h"
#include "table/undo_move.h"

namespace table {
namespace {

/// The ladybird that crawls away from a freed fairy, by the fairy and the colour set of this deal.
struct LadybirdColours {
    UnderCard fairy;
    engine::Template Level::*main;
    engine::Template Level::*other;
};
constexpr std::array<LadybirdColours, 3> LADYBIRDS{{
    {UnderCard::GreenFay, &Level::yellowLedyBird, &Level::greenLedyBird},
    {UnderCard::BlueFay, &Level::blueLedyBird, &Level::purpleLedyBird},
    {UnderCard::RedFay, &Level::redLedyBird, &Level::orangeLedyBird},
}};

}  // namespace

bool Card::InStock() const {
    const Level& lv = level();
    return !isBonusCard && lv.currentPackCard >= 0 && numCard >= lv.currentPackCard && !Slot().OnGrid();
}

bool Card::InBonusStack() const {
    const Level& lv = level();
    return isBonusCard && lv.currentBonusCard >= 0 && numCard >= lv.currentBonusCard;
}

Card* Card::TapTarget() {
    const Level& lv = level();
    // Whatever lies where on the stock or the bonus stack, a tap there means its top card.
    if (isBonusCard) {
        if (!InBonusStack()) return nullptr;
        return lv.currentBonusCardObj ? lv.currentBonusCardObj->Get<Card>() : nullptr;
    }
    if (Slot().OnGrid()) return this;
    if (!InStock()) return nullptr;  // on the pile
    return lv.currentPackCardObj ? lv.currentPackCardObj->Get<Card>() : nullptr;
}

bool Card::TableTurning() const {
    const Level& lv = level();
    if (const auto* surprise = lv.object().Get<CardsSurprise>(); surprise && surprise->stealing()) return true;
    return std::ranges::any_of(lv.cardsLevel, [](const engine::Ref<engine::Object>& card) {
        const Card* component = card ? card->Get<Card>() : nullptr;
        return component && component->rotateCard;
    });
}

void Card::QueueStockTap() {
    if (tapQueued_) return;
    tapQueued_ = true;
    // Queued behind the landing's end test: the draw comes after the verdict on the card that was flying.
    level().motion.WhenSettled([self = engine::RefTo(*this)] {
        if (!self) return;
        self->level().motion.WhenSettled([self] {
            if (!self) return;
            self->tapQueued_ = false;
            self->OnClick();
        });
    });
}

void Card::OnClick() {
    Card* target = TapTarget();
    if (!target) return;
    if (target != this) {
        target->OnClick();
        return;
    }
    Level& lv = level();
    if (InStock()) {
        // A tap that draws nothing goes no further, to the assist least of all.
        if (!buttonEnabled() || TableTurning() || lv.attempt.Ended()) return;
        // A card is still flying to the pile: the draw waits for its landing, so that moves come one at a time.
        if (lv.motion.Moving()) {
            QueueStockTap();
            return;
        }
        if (lv.isCheatActive() && rules::AssistTakesStockTap(static_cast<int>(lv.cardsLevel.size()), lv.currentPackCard,
                                                             lv.CountCards(), lv.countPackCard)) {
            lv.SelectOpenCards();
            return;
        }
    }
    OnClickCard();
}

void Card::OnClickCard() {
    Level& lv = level();
    const int currentLevel = lv.CurrentLevel();
    // The saved tutorial level is not asked: a login in mid-step may bring the server's value, and the step,
    // which only its card closes, would then never close.
    if (tutorial && core::SocialManager::IsLevelTutorial(currentLevel) && tutorial->ClosingByCard(currentLevel) &&
        tutorial->typeObject == LevelTutorial::ETypeObject::card) {
        tutorial->CloseTutorial();
    }
    if (!buttonEnabled()) return;
    // One move at a time: what lands enables the table again.
    if (lv.motion.Moving() || TableTurning()) return;
    if (isBonusCard) {
        PlayBonusCard();
    } else if (!Slot().OnGrid()) {
        DrawStockCard();
    } else {
        PlayGridCard();
    }
}

void Card::PlayBonusCard() {
    Level& lv = level();
    if (UndoMove* undo = lv.object().Get<UndoMove>()) undo->Save(numCard, LocationCard::BonusCard);
    object().SetDepth(BONUS_TOP_DEPTH);
    lv.BlockCards(true);
    FlyToPile(object().localScale(), true);
    PlaySpecSound("cards", lv.currentCard);
}

void Card::DrawStockCard() {
    Level& lv = level();
    if (UndoMove* undo = lv.object().Get<UndoMove>()) undo->Save(numCard, LocationCard::Pack);
    BranchAndChainAddOrRemove(+1);
    object().SetDepth(TOP_DEPTH);
    if (lv.currentCardObj) lv.currentCardObj->SetDepth(UNDER_PILE_DEPTH);
    lv.ResetSteps();
    lv.BlockCards(true);
    StartPageFlip();
    PlaySpecSound("cards", lv.currentCard);
}

void Card::PlayGridCard() {
    Level& lv = level();
    ItemCard& slot = Slot();
    if (!rules::CanPlay(slot.value, lv.level.cards[static_cast<std::size_t>(lv.currentCard)].value)) return;
    if (UndoMove* undo = lv.object().Get<UndoMove>()) undo->Save(numCard, LocationCard::Card);
    if (slot.state == StateCard::Bandage) {
        TakeOffBandage();
        return;
    }
    if (rules::IsKey(slot.state)) {
        PlayKey(slot.state);
    } else if (slot.state == StateCard::Machete && lv.countMachete > 0) {
        PlayMachete();
    }
    BranchAndChainAddOrRemove(-1);
    object().SetDepth(TOP_DEPTH);
    if (lv.currentCardObj) lv.currentCardObj->SetDepth(UNDER_PILE_DEPTH);
    if (IsFairy(slot.under)) ReleaseLadybird(slot);
    if (slot.type == TypeCard::Gold || slot.type == TypeCard::Blue) PlaySpecSound("bonus_cards", lv.currentCard);
    if (slot.type == TypeCard::Blue) {
        if (MessageActivate* message = MessageActivate::OfScene(scene()))
            message->ShowMessage(MessageActivate::Message::BlueCard);
    }
    lv.CalculationScore(numCard);
    lv.BlockCards(false);
    FlyToPile(lv.scalePackCards, false);
    PlaySpecSound("cards", lv.currentCard);
}

void Card::FlyToPile(engine::Vec3 scale, bool bonus) {
    Level& lv = level();
    const engine::Vec3 pile{lv.positionRightCards.x, lv.positionRightCards.y, 0};
    // The move lasts until the landing; a card destroyed on the way ends it without landing.
    CardMotion::Handle move = lv.motion.Begin();
    if (!bonus) engine::TweenScale(object(), scale, lv.speedCollectingCards);
    engine::TweenPosition(object(), pile, lv.speedCollectingCards, engine::Done(*this, [this, bonus, move] {
                              if (bonus) {
                                  FinishedMoveCard3();
                              } else {
                                  FinishedMoveCard();
                              }
                              move->Land();
                          }));
}

void Card::ReleaseLadybird(const ItemCard& slot) {
    Level& lv = level();
    const auto colours = std::ranges::find(LADYBIRDS, slot.under, &LadybirdColours::fairy);
    if (colours == LADYBIRDS.end()) return;
    const engine::Template& ladybird = lv.*(isMainColorLedyBird ? colours->main : colours->other);
    engine::Object* content = scene().Find("Content");
    if (!ladybird || !content) return;
    engine::Object& copy = scene().Instantiate(ladybird, content);
    copy.SetLocalScale({LADYBIRD_SCALE, LADYBIRD_SCALE, 0});
    const engine::Vec3 at = object().localPosition();
    copy.SetLocalPosition({at.x, at.y, LADYBIRD_Z});
    copy.SetActive(true);
}

}  // namespace table
