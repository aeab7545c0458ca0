/*
 * Carries out two strikes on the level's cards. The mix swaps names and faces in pairs at once,
 * then runs on tween ends: a picture's flight, the fade, the removal. The steal is a loop of
 * routines: StealCards turns one card, OpenSomeCards waits and calls it again, and EndWhenLanded
 * closes the loop. One motion handle is held through all its rounds, and turning_ tells the waits
 * whose flip to watch.
 */
#include "table/cards_surprise.h"

#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/widgets/drawing/sprite.h"
#include "platform/services.h"
#include "table/card.h"
#include "table/level.h"
#include "table/rules/shuffles.h"

namespace table {
namespace {

// An empty reference or an object without a Card counts as landed, so a wait on it ends instead of
// hanging.
bool Flipping(const engine::Ref<engine::Object>& card) {
    const Card* component = card ? card->Get<Card>() : nullptr;
    return component && component->rotateCard;
}

}  // namespace

void CardsSurprise::Start() {
    if (engine::Object* window = scene().Find(Level::LEVEL_WINDOW))
        m_level = engine::Ref<Level>::Of(window->Get<Level>());
}

void CardsSurprise::OnDisable() {
    // The routines end with the screen; so does the strike.
    steal_.reset();
    turning_ = {};
}

Level& CardsSurprise::level() {
    // Falls back to the Level on this same object when Start has found none or has not run yet.
    if (!m_level) m_level = engine::Ref<Level>::Of(object().Get<Level>());
    return *m_level;
}

void CardsSurprise::MixCardsByEnemy() {
    Level& lv = level();
    const RandomRange random = lv.random ? lv.random : RangeOf(*platform::Services::Current().random);
    const auto pairs = rules::MixCardsByEnemy(lv.level.cards, random);
    engine::Object* effects = scene().Find(EFFECTS);
    for (const auto& [i, j] : pairs) {
        // The slot numbers of a pair index cardsLevel as well, so the card objects must stay in
        // the order of the records.
        engine::Object* from = lv.cardsLevel[i].TryGet();
        engine::Object* to = lv.cardsLevel[j].TryGet();
        if (!from || !to) continue;
        auto* fromSprite = from->Get<engine::Sprite>();
        auto* toSprite = to->Get<engine::Sprite>();
        if (effects && lv.cardMoveEffect) {
            engine::Object& picture = scene().Instantiate(lv.cardMoveEffect, effects);
            picture.SetName(std::to_string(i));
            picture.SetLocalPosition(from->localPosition());
            picture.SetLocalScale(1);
            picture.SetDepth(from->depth() + 1);
            // The picture must take its face here, before the swap below changes the sprite's
            // name.
            if (auto* sprite = picture.Get<engine::Sprite>(); sprite && fromSprite) sprite->name = fromSprite->name;
            picture.SetActive(true);
            engine::TweenPosition(picture, to->localPosition(), MIX_FLIGHT_SECONDS,
                                  engine::Done(*this, [this] { FinishMoveEffect(); }), engine::Ease::Out);
        }
        // The objects stay where they are; their names follow the faces, and both show the new face dimmed.
        const std::string name = from->name();
        // With from named A and to named B, from ends as B and to as A. The sprites then copy the
        // new names, so object and face agree.
        from->SetName(to->name());
        to->SetName(name);
        if (fromSprite) fromSprite->name = from->name();
        if (toSprite) toSprite->name = to->name();
        from->SetAlpha(0);
    }
}

// Runs for each picture that lands, and each run fades every card and picture, not just the pair
// concerned.
void CardsSurprise::FinishMoveEffect() {
    Level& lv = level();
    for (const auto& card : lv.cardsLevel)
        if (engine::Object* object = card.TryGet()) engine::TweenAlpha(*object, 1, MIX_FADE_SECONDS);
    engine::Object* effects = scene().Find(EFFECTS);
    if (!effects) return;
    for (const auto& picture : effects->children())
        engine::TweenAlpha(*picture, 0, MIX_FADE_SECONDS, engine::Done(*this, [this] { DestroyTempCards(); }));
}

// Several fades can end here for the same pictures, hence the check that skips one already being
// destroyed.
void CardsSurprise::DestroyTempCards() {
    if (engine::Object* effects = scene().Find(EFFECTS))
        for (const auto& picture : effects->children())
            if (!picture->IsDestroying()) picture->Destroy();
}

engine::Ref<engine::Object> CardsSurprise::StockTop() {
    return level().currentPackCardObj;
}

// For 3 cards, one is turned now, OpenSomeCards calls back with 2 and later with 1, and that last
// call starts EndWhenLanded. An empty stock ends the same way, so the handle is still given up.
void CardsSurprise::StealCards(int stollenCards) {
    Level& lv = level();
    // The whole strike holds the table still: no tap and no verdict until its last card has landed.
    if (!steal_) steal_ = lv.motion.Begin();
    if (lv.countPackCard <= 0 || !StockTop()) {
        StartRoutine(EndWhenLanded());
        return;
    }
    StealOne();
    if (stollenCards - 1 > 0) {
        StartRoutine(OpenSomeCards(stollenCards - 1));
    } else {
        StartRoutine(EndWhenLanded());
    }
}

void CardsSurprise::StealOne() {
    Level& lv = level();
    turning_ = StockTop();
    if (Card* card = turning_->Get<Card>()) card->StartPageFlip();
    lv.ResetSteps();
    if (Card* pile = lv.currentCardObj ? lv.currentCardObj->Get<Card>() : nullptr)
        pile->PlaySpecSound("cards", lv.currentCard);
    // steal_ is still held here, so the end test gives no verdict until the strike has landed.
    lv.VerifyEndLevel();
}

engine::Routine CardsSurprise::OpenSomeCards(int stollenCards) {
    co_await engine::Seconds(STEAL_INTERVAL);
    // A slow flip is let land first, so that every step takes a card of its own.
    while (Flipping(turning_))
        co_await engine::NextFrame();
    StealCards(stollenCards);
}

engine::Routine CardsSurprise::EndWhenLanded() {
    while (Flipping(turning_))
        co_await engine::NextFrame();
    turning_ = {};
    // The handle leaves the member before Land runs, so Land works on a local that no later strike
    // shares.
    if (CardMotion::Handle steal = std::move(steal_)) steal->Land();
}

}  // namespace table
