/*
 * Applies the chosen magic cards to the level component on the same object and works the aside
 * slot. The Init methods read the store's flag for their kind, then write straight into the level:
 * its stack positions, card records, sprites and objects, with records and objects matched by
 * index. DeferCard does not look at those flags but at the level's deferred mark: it waits until
 * nothing moves, then lets PutAside or BringBack carry a card between the pile and the slot.
 */
#include "flow/magic/magic_card_using.h"

#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/particles.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/boosters/booster.h"
#include "flow/common/level_flow.h"
#include "flow/magic/magic_kinds.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/undo_move.h"

namespace flow {
namespace {

using table::Card;
using table::ItemCard;
using table::StatusCard;

constexpr engine::Color DIMMED_GOLD_GLOW{0.8901961f, 0.7490196f, 0.6039216f, 0.72f};
constexpr engine::Color DIMMED_BLUE_GLOW{0.7490196f, 0.9019608f, 0.9490196f, 0.72f};
constexpr float BLUE_GLOW_DELAY = 1.4f;
constexpr int BLUE_GOAL_MET = 1;
constexpr int BLUE_GOAL_OPEN = -1;
constexpr int HELD_BACK_DEPTH = 1;

// Without a store no kind counts as active.
bool Active(int kind) {
    const core::SocialManager* store = Store();
    return store && store->is_magic[static_cast<std::size_t>(kind)];
}

Card* CardOf(const engine::Ref<engine::Object>& object) {
    const engine::Object* found = object.TryGet();
    return found ? found->Get<Card>() : nullptr;
}

void Place(const engine::Ref<engine::Object>& object, engine::Vec3 at) {
    if (engine::Object* found = object.TryGet()) found->SetLocalPosition(at);
}

void Place(const engine::Ref<engine::Object>& object, engine::Vec2 at) {
    Place(object, engine::Vec3{at.x, at.y, 0});
}

bool SameSpot(engine::Vec3 a, engine::Vec3 b) {
    return a.x == b.x && a.y == b.y;
}

void SetCollider(engine::Object& object, bool on) {
    if (auto* area = object.Get<engine::TapArea>()) area->SetEnabled(on);
}

}  // namespace

// With currentPackCard at 12, an off-grid face-down card 12 or later passes and card 11 fails; at
// -1 every card fails. The sign is tested before the cast, which would turn -1 into a huge index.
// The caller must keep i within the records, as at() throws beyond them.
bool IsUndrawnStockCard(const table::Level& level, std::size_t i) {
    const ItemCard& card = level.level.cards.at(i);
    return !card.OnGrid() && card.status == StatusCard::CardBack && level.currentPackCard >= 0 &&
           i >= static_cast<std::size_t>(level.currentPackCard);
}

table::Level* MagicCardUsing::m_level() const {
    return object().Get<table::Level>();
}

// Runs for an unchosen card as well and then writes the normal layout. The level's positions are
// set first because the card loops below read them back. With repositionCards false, only the
// positions, slots and markers change and the dealt cards stay where they are.
void MagicCardUsing::InitMagicBackupCard(bool repositionCards) {
    table::Level* level = m_level();
    if (!level) return;
    const bool aside = Active(ASIDE);
    const StacksLayout& layout = aside ? asideLayout : normalLayout;
    if (aside) Show(level->magicBackupCard, true);
    level->positionBonusCards = layout.positionBonusCards;
    level->positionPackCards = layout.positionPackCards;
    level->positionRightCards = layout.positionRightCards;
    Place(level->slotBonusCards, layout.slotBonusCards);
    Place(level->slotPackCards, layout.slotPackCards);
    Place(level->slotRightCards, layout.slotRightCards);
    Place(level->rotationCard, layout.rotationCard);
    // The next-card marker moves after the stock's slot, so that it takes the slot's new place.
    if (aside && Active(NEXT_CARD))
        if (const engine::Object* slot = level->slotPackCards.TryGet())
            Place(level->magicNextCard, slot->localPosition());
    if (!repositionCards) return;
    // A bonus card lying exactly on the pile's top goes with the pile; the others go to the bonus
    // stack. The pile's place is copied beforehand, since the loop may move the top card itself.
    const engine::Object* pileTop = level->currentCardObj.TryGet();
    const engine::Vec3 pileAt = pileTop ? pileTop->localPosition() : engine::Vec3{};
    for (const auto& bonus : level->bonusCardsLevel)
        if (engine::Object* card = bonus.TryGet())
            Place(bonus, pileTop && SameSpot(card->localPosition(), pileAt) ? level->positionRightCards
                                                                            : level->positionBonusCards);
    for (std::size_t i = 0; i < level->level.cards.size() && i < level->cardsLevel.size(); ++i) {
        const ItemCard& record = level->level.cards[i];
        // Cards on the grid keep their place unless they are RightOpen. The rest split in two:
        // undrawn stock goes to the stock's position, everything else to the pile's.
        if (record.OnGrid() && record.status != StatusCard::RightOpen) continue;
        Place(level->cardsLevel[i],
              IsUndrawnStockCard(*level, i) ? level->positionPackCards : level->positionRightCards);
    }
}

// Only the sprite changes, to the object's name plus an underscore, while the record stays
// CardBack. IsUndrawnStockCard depends on that status and so still recognises the shown cards.
// With inLevel false only the marker is shown and placed.
void MagicCardUsing::InitMagicNextCard(bool inLevel) {
    table::Level* level = m_level();
    if (!level || !Active(NEXT_CARD)) return;
    Show(level->magicNextCard, true);
    if (const engine::Object* slot = level->slotPackCards.TryGet()) Place(level->magicNextCard, slot->localPosition());
    if (!inLevel) return;
    for (std::size_t i = 0; i < level->level.cards.size() && i < level->cardsLevel.size(); ++i) {
        if (!IsUndrawnStockCard(*level, i)) continue;
        if (engine::Object* card = level->cardsLevel[i].TryGet())
            if (auto* sprite = card->Get<engine::Sprite>()) sprite->name = card->name() + "_";
    }
}

// Works in two passes: the first turns face-down records to Block and plays the turn effect, the
// second dresses every grid card in Block, including those blocked before the call.
void MagicCardUsing::InitMagicTurnCard() {
    table::Level* level = m_level();
    if (!level || !Active(FACE_UP)) return;
    auto& cards = level->level.cards;
    const std::size_t count = std::min(cards.size(), level->cardsLevel.size());
    // Only cards still on the grid: a card already played keeps its status on the pile.
    for (std::size_t i = 0; i < count; ++i) {
        if (!cards[i].OnGrid() || cards[i].status != StatusCard::CardBack) continue;
        cards[i].status = StatusCard::Block;
        if (Card* turned = CardOf(level->cardsLevel[i]))
            if (engine::Particles* effect = turned->turnCardEffect.TryGet()) effect->Play();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const ItemCard& record = cards[i];
        if (!record.OnGrid() || record.status != StatusCard::Block) continue;
        engine::Object* object = level->cardsLevel[i].TryGet();
        Card* card = CardOf(level->cardsLevel[i]);
        if (!object || !card) continue;
        if (auto* sprite = object->Get<engine::Sprite>())
            sprite->name = table::SpriteName(record, table::CardLook::Dimmed);
        engine::Object* glow = card->blik.TryGet();
        if (glow && (record.type == table::TypeCard::Gold || record.type == table::TypeCard::Blue)) {
            // The glow's depth rises by two per layer, so a card on layer 3 gets depth 6.
            glow->SetDepth(2 * record.layer);
            const bool gold = record.type == table::TypeCard::Gold;
            if (auto* tint = glow->Get<engine::Sprite>()) tint->color = gold ? DIMMED_GOLD_GLOW : DIMMED_BLUE_GLOW;
            // Gold glows at once; blue goes through the level's DelayBlik with 1.4 seconds.
            if (gold) {
                glow->SetActive(true);
            } else {
                level->StartRoutine(level->DelayBlik(card->blik, BLUE_GLOW_DELAY));
            }
        }
        // A blue goal already met stays met.
        if (record.type == table::TypeCard::Blue && level->cardBlue != BLUE_GOAL_MET) level->cardBlue = BLUE_GOAL_OPEN;
        card->SetButtonEnabled(false);
    }
    for (const auto& any : level->cardsLevel)
        if (Card* first = CardOf(any)) {
            first->OpenCard();
            break;
        }
}

void MagicCardUsing::InitMagicFreeCard() {
    if (Active(OBSTACLES_REMOVER)) MakeCardsFree();
}

// Does not test the magic flag; that is left to the caller. The removals all run through the
// Booster on the joker button, and without it nothing is removed. An obstacle whose block flag is
// set is skipped.
void MagicCardUsing::MakeCardsFree() {
    table::Level* level = m_level();
    if (!level) return;
    const engine::Object* jokerButton = level->jokerBooster.TryGet();
    Booster* b = jokerButton ? jokerButton->Get<Booster>() : nullptr;
    if (!b) return;
    if (!level->bandageBoosterBlock) b->RemoveBandage(false);
    if (!level->lockBoosterBlock) b->RemoveLocks(false);
    if (!level->lianaBoosterBlock) b->RemoveLiana(false);
    if (!level->branchBoosterBlock) b->RemoveBranch(false);
    if (!level->chainBoosterBlock) b->RemoveChain(true);
    // The object list must reach the last record: with 30 records the card at index 29 is opened.
    // The empty test keeps size minus one from wrapping round.
    if (!level->level.cards.empty() && level->level.cards.size() <= level->cardsLevel.size())
        if (Card* last = CardOf(level->cardsLevel[level->level.cards.size() - 1])) last->OpenCard();
}

bool MagicCardUsing::IsAnyLockLeft() const {
    const table::Level* level = m_level();
    if (!level) return false;
    const std::array<std::pair<const engine::Ref<engine::Object>*, bool>, 5> removers{{
        {&level->bandageBooster, level->bandageBoosterBlock},
        {&level->lockBooster, level->lockBoosterBlock},
        {&level->lianaBooster, level->lianaBoosterBlock},
        {&level->branchBooster, level->branchBoosterBlock},
        {&level->chainBooster, level->chainBoosterBlock},
    }};
    return std::ranges::any_of(removers, [](const auto& remover) {
        const engine::Object* button = remover.first->TryGet();
        return !remover.second && button && button->activeInHierarchy();
    });
}

void MagicCardUsing::HideRemovers() {
    const table::Level* level = m_level();
    if (!level) return;
    for (const auto* remover : {&level->bandageBooster, &level->lockBooster, &level->lianaBooster,
                                &level->branchBooster, &level->chainBooster}) {
        const engine::Object* button = remover->TryGet();
        if (!button || !button->activeInHierarchy()) continue;
        if (auto* booster = button->Get<Booster>(); booster && booster->IsRemover()) booster->DeActivateBooster();
    }
}

// Putting aside flips the stock's top card and so needs a card left in the stock; bringing back
// needs none. The end of the level is checked after either.
void MagicCardUsing::DeferCard() {
    table::Level* level = m_level();
    if (!level) return;
    // One move at a time: the undo records and the pile would go wrong under a card still in flight.
    if (level->motion.Moving()) {
        if (tapQueued_) return;
        tapQueued_ = true;
        // The flag is cleared before DeferCard is called again, so if something is moving once
        // more the tap can queue itself anew.
        level->motion.WhenSettled([self = engine::RefTo(*this)] {
            if (!self) return;
            self->tapQueued_ = false;
            self->DeferCard();
        });
        return;
    }
    if (level->deferred) {
        BringBack(*level);
    } else if (level->countPackCard > 0) {
        PutAside(*level);
    }
    level->VerifyEndLevel();
}

void MagicCardUsing::PutAside(table::Level& level) {
    if (auto* undo = level.object().Get<table::UndoMove>())
        undo->Save(level.currentPackCard, table::LocationCard::DeferCard);
    engine::Object* held = level.currentCardObj.TryGet();
    engine::Object* slot = level.magicBackupCard.TryGet();
    if (!held || !slot) return;
    level.backupCard = level.currentCard;
    level.backupCardObj = level.currentCardObj;
    // Parent first: the zero position is then the slot's own origin.
    held->SetParent(slot);
    held->SetLocalPosition({0, 0, 0});
    SetCollider(*held, false);
    if (Card* top = CardOf(level.currentPackCardObj)) top->StartPageFlip();
    level.ResetSteps();
    level.BlockCards(true);
    if (Card* card = held->Get<Card>()) card->PlaySpecSound("cards", level.backupCard);
    level.deferred = true;
}

void MagicCardUsing::BringBack(table::Level& level) {
    engine::Object* held = level.backupCardObj.TryGet();
    engine::Object* content = level.scene().Find(table::Level::CONTENT);
    // Both objects are checked before anything changes, so a failed call leaves the card aside and
    // deferred set.
    if (!held || !content) return;
    if (engine::Object* top = level.currentCardObj.TryGet()) top->SetDepth(Card::UNDER_PILE_DEPTH);
    held->SetParent(content);
    held->SetLocalPosition({level.positionRightCards.x, level.positionRightCards.y, 0});
    SetCollider(*held, true);
    level.currentCard = level.backupCard;
    level.currentCardObj = level.backupCardObj;
    if (auto* button = held->Get<engine::Button>()) button->isEnabled = false;
    held->SetDepth(HELD_BACK_DEPTH);
    if (Card* card = held->Get<Card>()) card->PlaySpecSound("cards", level.currentCard);
    // The slot is emptied only after the pile has taken over its card, and the undo record comes
    // last, with currentCard already naming the returned card.
    level.backupCard = -1;
    level.backupCardObj = nullptr;
    level.deferred = false;
    if (auto* undo = level.object().Get<table::UndoMove>())
        undo->Save(level.currentCard, table::LocationCard::DeferCardBack);
}

}  // namespace flow
