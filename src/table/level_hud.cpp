// What the screen draws around play: the lives bottle and countdown, the gold, the stock and bonus counts, the
// promotion panel, and the back key that opens the exit window.
#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/level.h"
#include "table/roles/level_boosters.h"

namespace table {
namespace {

constexpr const char* FULL_LIVES_BUTTON = "plus_button_disabled";
constexpr const char* IN_GAME = "In game";
constexpr float SHOWN = 1;
constexpr float HIDDEN = 0;
constexpr int SECONDS_PER_MINUTE = 60;

// Gives null both when the object is missing and when it has no label, so callers need a single
// test.
engine::Label* LabelOf(const engine::Scene& scene, std::string_view name) {
    engine::Object* object = scene.Find(name);
    return object ? object->Get<engine::Label>() : nullptr;
}

void SetAlpha(const engine::Ref<engine::Label>& label, float alpha) {
    if (engine::Label* shown = label.TryGet()) shown->object().SetAlpha(alpha);
}

}  // namespace

// Drops the fraction and does not carry minutes into hours: 125.9 gives "02:05" and 3600 gives
// "60:00".
std::string Level::MinutesSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
}

// Draws the lives once for each time `lifeData` is cleared, then sets it again as a latch. A life
// count of -1 returns before the latch is set, so a later call tries again.
void Level::UpdateLives() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (lifeData || !store || store->life == -1) return;
    if (wndLevelContainer && wndLevelContainer->activeInHierarchy())
        if (engine::Object* bottle = scene().Find("Bottle"))
            if (auto* sprite = bottle->Get<engine::Sprite>()) sprite->name = fmt::format("bottle_{}", store->life);
    // The old loop is stopped before either branch, so a second countdown never runs beside it and
    // none is left running when the lives are full.
    StopLivesLoop();
    // A timer of 0 stands for full lives: the countdown gives way to the other label and the plus
    // button is switched off.
    if (store->life_timer != 0) {
        SetAlpha(lifeTimerFull, HIDDEN);
        SetAlpha(lifeTimerLabel, SHOWN);
        secondsTimer = static_cast<float>(store->life_timer);
        if (engine::Label* countdown = lifeTimerLabel.TryGet()) countdown->text = MinutesSeconds(secondsTimer);
        StartLivesLoop();
    } else {
        SetAlpha(lifeTimerLabel, HIDDEN);
        SetAlpha(lifeTimerFull, SHOWN);
        if (engine::Object* plus = scene().Find("LifeButton"))
            if (auto* button = plus->Get<engine::Button>()) {
                button->normalSprite = FULL_LIVES_BUTTON;
                button->isEnabled = false;
            }
        secondsTimer = 0;
    }
    // A loss waits here for its window, so the lives are drawn first. The flag is cleared before
    // the call, which makes it open for one refresh only.
    if (lifeDataEnd) {
        lifeDataEnd = false;
        EndLevelExt();
    }
    lifeData = true;
}

// Works as a latch like UpdateLives, with `goldData` set once the amount has been drawn.
void Level::UpdateGold() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (goldData || !store || store->gold == -1) return;
    ShowMoney();
    goldData = true;
    // Requests the lives with a change of 0 and clears the latch so that they are drawn again.
    // During a loss `lifeData` is the hold set by EndLevel; clearing it then could open the lose
    // window before the life is taken.
    if (lifeData && !lifeDataEnd) {
        store->LifeData(0);
        lifeData = false;
    }
    StateBoster();
}

void Level::ShowMoney() const {
    // Gold reads -1 while a request runs, which is never shown.
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store || store->gold == -1) return;
    if (engine::Label* money = LabelOf(scene(), "MoneyLabel")) money->text = std::to_string(store->gold);
}

void Level::EventData() {
    ShowMoney();
}

void Level::UpdateBackKey() {
    if (BackKeyPressed()) BackKey();
}

// A visible tutorial step takes the key first, even when it may not be closed this way, as with a
// step that closes by a card. Next, an open popup or shop blocks it; only then does the exit
// window open.
void Level::BackKey() {
    LevelTutorial* guide = tutorial.TryGet();
    engine::Object* step = guide ? guide->container.TryGet() : nullptr;
    if (step && step->activeInHierarchy()) {
        if (guide->isTutorialActive && !guide->ClosingByCard(CurrentLevel())) guide->CloseTutorial();
        return;
    }
    if (core::GameManager::is_popup || core::GameManager::is_shop || core::GameManager::is_second_popup) return;
    ExitLevelWindow();
}

// Hides the tutorial step first, so that it does not stay up along with the exit window.
void Level::ExitLevelWindow() {
    exitLevel = true;
    if (LevelTutorial* guide = tutorial.TryGet())
        if (engine::Object* step = guide->container.TryGet(); step && step->activeSelf()) step->SetActive(false);
    if (core::GameManager* manager = GM(); manager && wndExit) manager->AddWindow(wndExit, false);
}

void Level::ShowCountPackCards() {
    if (engine::Label* count = LabelOf(scene(), "PackCardsLabel")) count->text = std::to_string(countPackCard);
}

void Level::ShowCountBonusCards() {
    engine::Label* count = LabelOf(scene(), "BonusCardsLabel");
    if (!count) return;
    count->text = std::to_string(countBonusCard);
    // The badge goes with its number when the stack is empty.
    if (engine::Object* badge = count->object().parent()) badge->SetAlpha(countBonusCard <= 0 ? HIDDEN : SHOWN);
}

// Shows the promotion panel only if at least one of the two slots is running and at least one is
// of the Beginner type.
void Level::OpenActionPanel() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    // Uses find because the index operator of a standard map would add an empty entry for a
    // missing key.
    const auto slot = [store](const char* key) -> const core::ActionData* {
        auto found = store->ActionData.find(key);
        return found == store->ActionData.end() ? nullptr : &found->second;
    };
    const core::ActionData* first = slot("0");
    const core::ActionData* second = slot("1");
    // A slot that is absent counts as ended, the same as one whose code is None.
    const auto ended = [](const core::ActionData* data) { return !data || data->Code == core::ActionCode::None; };
    if (ended(first) && ended(second)) return;
    const auto beginner = [](const core::ActionData* data) { return data && data->type == core::TypeAction::Beginner; };
    if (!beginner(first) && !beginner(second)) return;
    store->ActionCalculation(actionPanel.TryGet());
    if (LevelAnalytics* report = analytics.TryGet()) report->SpecialOfferDisplay(IN_GAME);
}

// The boosters are a component of this same object. On a screen without it, this call and the two
// below do nothing.
void Level::InitBoosters() {
    if (auto* boosters = object().Get<LevelBoosters>()) boosters->InitBoosters();
}

void Level::StateBoster() {
    if (auto* boosters = object().Get<LevelBoosters>()) boosters->StateBoster();
}

void Level::BlockBoster(std::string name) {
    if (auto* boosters = object().Get<LevelBoosters>()) boosters->BlockBoster(std::move(name));
}

}  // namespace table
