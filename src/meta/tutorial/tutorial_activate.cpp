/*
 * Runs a level's tutorial as a small state machine: a request waits until the level screen is
 * uncovered, then the steps of the table are opened, shown and closed in turn. Poll leads through
 * FillTutorials and ShowStep to TutorialParam, which moves the target under the overlay;
 * CloseTutorial puts it back, and FinishClose advances the counter and opens the next step or
 * ends. state_ keeps requests from overlapping, counters_ holds the next step by level, and
 * lifted_ holds what is needed to undo a lift.
 */
#include "meta/tutorial/tutorial_activate.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/localization/localization_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/tutorial/tutorial_steps.h"
#include "table/level.h"

namespace meta {
namespace {

/// Where the hand stands from the centre of what it points at.
constexpr engine::Vec2 HAND_FROM_OBJECT{20, -120};

// Saved in place of a level number while the steps are under way; closing or skipping the last
// step saves the level itself instead.
constexpr int TUTORIAL_RUNNING = -1;
/// Levels whose only step shows on every play: their counter never moves.
constexpr int ONE_STEP_LEVELS[] = {8, 15};
/// Levels whose steps all close by their card.
constexpr int CARD_ONLY_LEVELS[] = {2, 15};

bool In(const auto& levels, int level) {
    return std::ranges::find(levels, level) != std::end(levels);
}

// Walks the object first and then its children, so the list covers the whole subtree that a lift
// raises and a return must restore.
void CollectDepths(engine::Object& object, std::vector<std::pair<engine::Ref<engine::Object>, int>>& depths) {
    depths.emplace_back(object.ref(), object.depth());
    for (const auto& child : object.children())
        CollectDepths(*child, depths);
}

}  // namespace

// A level without an entry stands at step 1. After the last step the entry is one past the step
// count, 4 for level 1, and FindStep then finds nothing.
int TutorialActivate::counter(int levelNumber) const {
    if (In(ONE_STEP_LEVELS, levelNumber)) return 1;
    const auto found = counters_.find(levelNumber);
    return found == counters_.end() ? 1 : found->second;
}

// The answer follows the current step and can change within a level: level 1 gives false at step 1
// and true at step 2.
bool TutorialActivate::ClosingByCard(int levelNumber) const {
    if (In(CARD_ONLY_LEVELS, levelNumber)) return true;
    const tutorial::Step* step = tutorial::FindStep(levelNumber, counter(levelNumber));
    return step && step->closes == tutorial::Closes::ByCard;
}

// Looks for the level in the scene again and falls back on the last known one when the search
// finds none.
table::Level* TutorialActivate::Screen() {
    if (table::Level* shown = table::Level::Find(scene())) level = engine::RefTo(*shown);
    return level.TryGet();
}

// A missing level or map does not count as a cover; the four flags alone decide then.
bool TutorialActivate::isTutorial() const {
    using core::GameManager;
    if (GameManager::is_story || GameManager::is_popup || GameManager::is_second_popup || GameManager::is_shop)
        return false;
    const table::Level* screen = level.TryGet();
    const engine::Object* map = screen ? screen->wndMap.TryGet() : nullptr;
    return !(map && map->activeInHierarchy());
}

bool TutorialActivate::Request() {
    // One request at a time: a second one while a step waits, opens, shows or closes would lift the object twice.
    if (state_ != State::Idle) return false;
    Screen();
    // Leaves Idle before Poll's first wait, so two calls in a row start only one routine.
    state_ = State::Waiting;
    return true;
}

void TutorialActivate::OpenTutorial() {
    if (Request()) StartRoutine(Poll(0));
}

void TutorialActivate::DelayOpenTutorial(float sec) {
    if (Request()) StartRoutine(Poll(sec));
}

// Waits out the delay, then checks every 0.75 seconds of real time. The level is looked up again
// afterwards, because it may have changed during the wait.
engine::Routine TutorialActivate::Poll(double delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    while (!isTutorial())
        co_await engine::RealSeconds(POLL_SECONDS);
    table::Level* screen = Screen();
    if (!screen) {
        // Nothing has been switched on yet, so returning to Idle is enough to let a later request
        // in.
        state_ = State::Idle;
        co_return;
    }
    core::GameManager::is_tutorial = true;
    if (core::SocialManager* store = core::SocialManager::Instance) store->SaveTutorial(TUTORIAL_RUNNING);
    const int current = screen->CurrentLevel();
    // Only the current level keeps its place: with level 6 left at step 2, opening level 7's
    // tutorial sends level 6 back to step 1.
    for (auto& [levelNumber, step] : counters_)
        if (levelNumber != current) step = 1;
    FillTutorials(current);
}

// Opens the step at the level's counter. Without such a step it ends through Abandon, which also
// clears the is_tutorial flag that Poll has set.
void TutorialActivate::FillTutorials(int levelNumber) {
    const tutorial::Step* step = tutorial::FindStep(levelNumber, counter(levelNumber));
    if (!step) {
        Abandon();
        return;
    }
    state_ = State::Opening;
    // Kept for CloseTutorial, which is given no level number.
    shownLevel_ = levelNumber;
    Switch(ClosingByCard(levelNumber) ? arrow : hand, true);
    if (step->liftDelay > 0)
        StartRoutine(LiftLater(levelNumber, step->liftDelay));
    else
        ShowStep(levelNumber);
}

engine::Routine TutorialActivate::LiftLater(int levelNumber, double delay) {
    co_await engine::RealSeconds(delay);
    ShowStep(levelNumber);
}

// Finds the step's target on the level screen and hands it to TutorialParam. The step is looked up
// afresh, since this call may come after a delay or after the cards have settled.
void TutorialActivate::ShowStep(int levelNumber) {
    const tutorial::Step* step = tutorial::FindStep(levelNumber, counter(levelNumber));
    table::Level* screen = level.TryGet();
    // Nothing is lifted in flight: a card played a moment before its step would be lifted on its way to the pile.
    if (screen && screen->motion.Moving()) {
        // The tutorial may be gone or abandoned by the time the cards settle, so the callback
        // holds a reference and goes on only if the step is still opening.
        screen->motion.WhenSettled([self = engine::RefTo(*this), levelNumber] {
            if (self && self->state_ == State::Opening) self->ShowStep(levelNumber);
        });
        return;
    }
    engine::Object* target = nullptr;
    if (step && screen) {
        // An index past the end gives nullptr, which leads to the skip below instead of a read out
        // of range.
        const auto pick = [&](const std::vector<engine::Ref<engine::Object>>& objects) {
            const auto index = static_cast<std::size_t>(step->index);
            return index < objects.size() ? objects[index].TryGet() : nullptr;
        };
        switch (step->target) {
            case tutorial::Target::Card:
                target = pick(screen->cardsLevel);
                // A card played while its lift waited lies on the pile, where no tap would close its step.
                if (const auto index = static_cast<std::size_t>(step->index);
                    target && index < screen->level.cards.size() && !screen->level.cards[index].OnGrid()) {
                    engine::Log::Info(fmt::format("Tutorial: level {} step {}: its card is played already", levelNumber,
                                                  counter(levelNumber)));
                    // For example, if the card at index 5 is off the grid at level 1's step 2, the
                    // tutorial moves on to step 3 and the card at index 6.
                    SkipStep(levelNumber);
                    return;
                }
                break;
            case tutorial::Target::BonusCard:
                target = pick(screen->bonusCardsLevel);
                break;
            case tutorial::Target::Button:
                // The table stores a pointer to a member of Level, so the row names the field and
                // this screen supplies the object.
                target = (screen->*(step->button)).TryGet();
                break;
        }
    }
    if (!step || !target) {
        // The level's layout does not have what the step points at; the tutorial goes on without that step.
        engine::Log::Warning(
            fmt::format("Tutorial: level {} step {} has nothing to show", levelNumber, counter(levelNumber)));
        SkipStep(levelNumber);
        return;
    }
    // Bonus cards count as cards too, so Update also checks them against the current deal.
    const ETypeObject type = step->target == tutorial::Target::Button ? ETypeObject::booster : ETypeObject::card;
    TutorialParam(step->popup, *target, type, engine::LocalizationStore::Instance().GetTermTranslation(step->term));
}

void TutorialActivate::TutorialParam(engine::Vec3 position, engine::Object& lifted, ETypeObject type,
                                     const std::string& label) {
    typeObject = type;
    // Must come before the arrow is placed below, because an inactive arrow is passed over there.
    if (type == ETypeObject::booster) Switch(arrow, true);
    isTutorialActive = true;
    state_ = State::Shown;
    if (engine::Object* overlay = container.TryGet()) {
        // Only a hidden overlay starts from zero. Between steps it stays active and fades in from
        // where the last close left it.
        if (!overlay->activeSelf()) overlay->SetAlpha(0);
        overlay->SetActive(true);
        engine::TweenAlpha(*overlay, 1, FADE_SECONDS);
    }
    if (engine::Object* box = popup.TryGet()) box->SetLocalPosition(position);
    // The lift comes before the pointers are placed: they use the object's local position, which
    // must be the one it has under its new parent.
    SelectCard(lifted, true);
    // The hand points up at the lifted object, its fingertip on the object's lower half.
    if (engine::Object* pointer = hand.TryGet(); pointer && pointer->activeSelf())
        if (engine::Object* place = pointer->parent()) {
            const engine::Vec3 at = lifted.localPosition();
            // The hand's parent is moved, not the hand itself: an object at (100, 200) puts it at
            // (120, 80).
            place->SetLocalPosition({at.x + HAND_FROM_OBJECT.x, at.y + HAND_FROM_OBJECT.y, at.z});
        }
    if (engine::Object* pointer = arrow.TryGet(); pointer && pointer->activeSelf()) {
        const auto* sprite = pointer->Get<engine::Sprite>();
        const float width = sprite ? sprite->DrawnSize().x : 0;
        const engine::Vec3 at = lifted.localPosition();
        // The offset is the arrow's own drawn width: an object at x 100 and an arrow 80 wide give
        // x 180. Without a sprite the offset is 0.
        pointer->SetLocalPosition({at.x + width, at.y, at.z});
    }
    if (engine::Label* words = text.TryGet()) {
        words->fontSize = TEXT_SIZE;
        words->text = label;
    }
}

// Deselecting ignores the object passed and returns whatever is lifted. Selecting must save the
// parent, sibling index and depths before SetParent moves the object; without an overlay nothing
// is lifted and lifted_ stays as it was.
void TutorialActivate::SelectCard(engine::Object& lifted, bool select) {
    if (!select) {
        ReturnCard();
        return;
    }
    engine::Object* overlay = container.TryGet();
    if (!overlay) return;
    Lifted saved;
    saved.object = lifted.ref();
    saved.parent = lifted.parent() ? lifted.parent()->ref() : engine::Ref<engine::Object>();
    saved.siblingIndex = lifted.SiblingIndex();
    CollectDepths(lifted, saved.depths);
    cardName = lifted.name();
    cardDepth = lifted.depth();
    lifted.SetParent(overlay);
    // The whole subtree shifts by one amount: with liftDepth 100 and the object at depth 7, its
    // child at depth 9 goes to 102.
    for (auto& [object, depth] : saved.depths)
        if (engine::Object* part = object.TryGet()) part->SetDepth(liftDepth + depth - cardDepth);
    lifted_ = std::move(saved);
}

// Empties lifted_ first, so a second call does nothing. If the old parent is gone, the object
// stays where it is but still gets its depths back.
void TutorialActivate::ReturnCard() {
    if (!lifted_) return;
    Lifted saved = std::move(*lifted_);
    lifted_.reset();
    engine::Object* object = saved.object.TryGet();
    if (!object) return;
    // Back where it lay, with the depths it had, whatever the step.
    if (engine::Object* parent = saved.parent.TryGet()) {
        object->SetParent(parent);
        object->SetSiblingIndex(saved.siblingIndex);
    }
    for (auto& [part, depth] : saved.depths)
        if (engine::Object* piece = part.TryGet()) piece->SetDepth(depth);
}

// A second call during the fade finds isTutorialActive false and returns, so one step advances the
// counter only once.
void TutorialActivate::CloseTutorial() {
    if (!isTutorialActive) return;
    isTutorialActive = false;
    state_ = State::Closing;
    if (engine::Object* overlay = container.TryGet()) engine::TweenAlpha(*overlay, 0, FADE_SECONDS);
    ReturnCard();
    StartRoutine(FinishClose(shownLevel_));
}

engine::Routine TutorialActivate::FinishClose(int levelNumber) {
    co_await engine::Seconds(FADE_SECONDS);
    core::GameManager::is_tutorial = false;
    core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::BoosterHint);
    Switch(arrow, false);
    Switch(hand, false);
    // Taken before the increment: closing step 3 of level 1 gives 3, equal to its step count, and
    // ends the tutorial, while closing step 1 gives 1 and opens step 2.
    const int closed = counter(levelNumber);
    if (!In(ONE_STEP_LEVELS, levelNumber)) counters_[levelNumber] = closed + 1;
    if (closed >= tutorial::StepCount(levelNumber)) {
        Switch(container, false);
        state_ = State::Idle;
        if (core::SocialManager* store = core::SocialManager::Instance) store->SaveTutorial(levelNumber);
    } else {
        FillTutorials(levelNumber);
    }
}

// Moves the counter as FinishClose does, but with no fade and no event. Several steps can be
// skipped in a row through FillTutorials and ShowStep; this ends because the counter grows each
// time, and a one-step level stops at once.
void TutorialActivate::SkipStep(int levelNumber) {
    Switch(arrow, false);
    Switch(hand, false);
    const int skipped = counter(levelNumber);
    if (!In(ONE_STEP_LEVELS, levelNumber)) counters_[levelNumber] = skipped + 1;
    if (skipped < tutorial::StepCount(levelNumber)) {
        FillTutorials(levelNumber);
        return;
    }
    Abandon();
    // Running out of steps by skipping is saved just like closing the last one, which replaces
    // TUTORIAL_RUNNING.
    if (core::SocialManager* store = core::SocialManager::Instance) store->SaveTutorial(levelNumber);
}

void TutorialActivate::Abandon() {
    ReturnCard();
    Switch(arrow, false);
    Switch(hand, false);
    Switch(container, false);
    isTutorialActive = false;
    // Tested before state_ is reset: disabling an idle tutorial must leave the global flag alone.
    if (state_ != State::Idle) core::GameManager::is_tutorial = false;
    state_ = State::Idle;
}

// Compares the lifted card by identity with both card lists of the level; a lifted button is not
// tested.
bool TutorialActivate::LiftedFromAnOldDeal() const {
    if (!lifted_ || typeObject != ETypeObject::card) return false;
    const table::Level* screen = level.TryGet();
    if (!screen) return false;
    const engine::Object* lifted = lifted_->object.TryGet();
    const auto dealt = [lifted](const std::vector<engine::Ref<engine::Object>>& cards) {
        return std::ranges::any_of(cards, [lifted](const auto& card) { return card.TryGet() == lifted; });
    };
    return !dealt(screen->cardsLevel) && !dealt(screen->bonusCardsLevel);
}

void TutorialActivate::Update() {
    // A retry deals the level again under the step: the lifted card belonged to the table that went, and goes
    // with it, and so does its step.
    if (state_ != State::Shown || !LiftedFromAnOldDeal()) return;
    if (engine::Object* card = lifted_->object.TryGet()) card->Destroy();
    // Emptied before Abandon, whose ReturnCard would otherwise try to put the card back under its
    // old parent.
    lifted_.reset();
    Abandon();
}

void TutorialActivate::OnDisable() {
    // Leaving the level ends whatever the tutorial was doing; its routines end with it, the counters stay.
    Abandon();
}

void TutorialActivate::Switch(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* target = object.TryGet()) target->SetActive(on);
}

}  // namespace meta
