// The ends of a card's move: a grid card, a stock card or a bonus card becomes the pile card.
#include "engine/scene.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/card.h"
#include "table/cards_surprise.h"
#include "table/level.h"
#include "table/pack_object.h"

namespace table {
namespace {

void SetSprite(engine::Object& object, std::string name) {
    if (auto* sprite = object.Get<engine::Sprite>()) sprite->name = std::move(name);
}

// The face-up sprite is named after the object: a card called "x" shows "x_".
std::string FaceUp(const engine::Object& card) {
    return card.name() + "_";
}

}  // namespace

// The card must leave the grid and become the pile card before the strike and the uncover rule
// run, as both work on the table it leaves behind. The end test comes last, once those have had
// their effect.
void Card::FinishedMoveCard() {
    Level& lv = level();
    lv.assist.isDeleteOldResult = true;
    object().SetDepth(0);
    SetButtonEnabled(false);
    // Drops are paired with cards by number: card 12 wakes "drop_12" and "dropTrack_12".
    if (engine::Object* drop = scene().Find("drop_" + std::to_string(numCard))) {
        // The drop that lay under the card wakes: its own scale tween and its track.
        if (auto* tweener = drop->Get<engine::Tweener>()) tweener->SetEnabled(true);
        if (engine::Object* track = scene().Find("dropTrack_" + std::to_string(numCard)))
            if (auto* sprite = track->Get<engine::Sprite>()) sprite->color.a = 1;
    }
    if (shadow) shadow->SetActive(false);
    if (blik) blik->SetActive(false);
    Slot().LeaveGrid();
    lv.assist.LeaveField(static_cast<std::size_t>(numCard));
    BecomePileCard(object(), numCard);
    Strike(Slot().surprise);
    OpenCard();
    lv.assist.isDeleteOldResult = true;
    lv.VerifyEndLevel();
}

void Card::Strike(SurpriseCard surprise) {
    Level& lv = level();
    auto* strikes = lv.object().Get<CardsSurprise>();
    // A level without the strikes component, or a card with no surprise, ends here. Mix needs no
    // further data, while the steal takes its count from the current pack and does nothing if the
    // pack or its count is missing.
    if (!strikes || surprise == SurpriseCard::None) return;
    if (surprise == SurpriseCard::Mix) {
        strikes->MixCardsByEnemy();
        return;
    }
    const PackObject* pack = PackFor(strikes->packs, lv.CurLevel, LevelsInPack());
    if (!pack) return;
    if (const std::optional<int> stolen = StolenCardCount(*pack)) strikes->StealCards(*stolen);
}

// The slot index and the object must change together, since other landings read the one for the
// card's value and the other for its look.
void Card::BecomePileCard(engine::Object& card, int slot) {
    Level& lv = level();
    lv.currentCard = slot;
    lv.currentCardObj = card.ref();
}

void Card::AdvanceStock() {
    Level& lv = level();
    ++lv.currentPackCard;
    // With 40 cards, the step from 39 reaches 40 and becomes -1. That value and an empty object
    // reference together mean that the stock is used up.
    if (lv.currentPackCard >= static_cast<int>(lv.level.cards.size())) lv.currentPackCard = -1;
    lv.currentPackCardObj = lv.currentPackCard < 0 ? engine::Ref<engine::Object>()
                                                   : lv.cardsLevel[static_cast<std::size_t>(lv.currentPackCard)];
}

void Card::FinishedMoveCard2() {
    Level& lv = level();
    SetSprite(object(), FaceUp(object()));
    object().SetDepth(0);
    SetButtonEnabled(false);
    // The old pile card is sent under before BecomePileCard replaces the reference to it; the
    // other way round, the new card would be hidden.
    if (lv.currentCardObj) lv.currentCardObj->SetDepth(UNDER_PILE_DEPTH);
    BecomePileCard(object(), numCard);
    AdvanceStock();
    Slot().status = StatusCard::Normal;
    lv.ShowCountPackCards();
    OpenCard();
    lv.VerifyEndLevel();
}

void Card::FinishedMoveCard3() {
    Level& lv = level();
    // The pile card keeps its place but takes the bonus card's face and value.
    if (lv.currentCardObj) SetSprite(*lv.currentCardObj, FaceUp(object()));
    // No BecomePileCard here: currentCard still names the same slot, and only its value is
    // overwritten. The bonus card itself can then go under the pile, while later plays are judged
    // by the copied value.
    lv.level.cards[static_cast<std::size_t>(lv.currentCard)].value =
        lv.level.bonusCards[static_cast<std::size_t>(numCard)].value;
    object().SetDepth(UNDER_PILE_DEPTH);
    SetButtonEnabled(false);
    ++lv.currentBonusCard;
    // The bonus stack ends as the stock does, with -1 and an empty reference.
    if (lv.currentBonusCard >= static_cast<int>(lv.bonusCardsLevel.size())) lv.currentBonusCard = -1;
    lv.currentBonusCardObj = lv.currentBonusCard < 0
                                 ? engine::Ref<engine::Object>()
                                 : lv.bonusCardsLevel[static_cast<std::size_t>(lv.currentBonusCard)];
    --lv.countBonusCard;
    lv.ShowCountBonusCards();
    OpenCard();
    lv.VerifyEndLevel();
}

void Card::FinishedMoveCard4() {
    Level& lv = level();
    // Done while the card being turned is still the top of the stock, before the lines below move
    // it to the pile.
    if (lv.isCheatActive() && lv.countPackCard > 0) {
        lv.assist.isDeleteOldResult = true;
        lv.SelectOpenCards();
    }
    // With no stock card left, nothing lands and the pile stays as it is.
    if (!lv.currentPackCardObj) return;
    // This component sits on the bandaged card that started the flip, so the landing works on the
    // stock's top card and not on object().
    engine::Object& drawn = *lv.currentPackCardObj;
    SetSprite(drawn, FaceUp(drawn));
    drawn.SetDepth(0);
    if (Card* drawnCard = drawn.Get<Card>()) drawnCard->SetButtonEnabled(false);
    if (lv.currentCardObj) lv.currentCardObj->SetDepth(UNDER_PILE_DEPTH);
    // Needs currentPackCard as it stands, so it comes before AdvanceStock moves on to the next
    // card.
    BecomePileCard(drawn, lv.currentPackCard);
    AdvanceStock();
    lv.ShowCountPackCards();
    OpenCard();
    lv.VerifyEndLevel();
}

}  // namespace table
