/*
 * Connects the level screen to its surroundings while it is enabled. Enabling registers the event
 * listeners and then deals the level; disabling removes them and forgets the routine ids. In
 * between, Update runs the redraws, the countdown and the back key in a fixed order, and reacts
 * when the window regains focus.
 */
#include "table/level.h"

#include <array>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/events/window_closed_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "platform/services.h"
#include "table/guarded.h"
#include "table/roles/level_daily_task.h"

namespace table {
namespace {

constexpr const char* GAME_SOURCE = "Game";

// The list is static and not owned by a Level object, so its clearing is registered separately.
const engine::StaticReset RESET_CHAINS_AND_BRANCHES([] { Level::ChainsAndBranchesCardsList.clear(); });

}  // namespace

Level* Level::Find(const engine::Scene& scene) {
    engine::Object* screen = scene.Find(LEVEL_WINDOW);
    return screen ? screen->Get<Level>() : nullptr;
}

core::GameManager* Level::GM() {
    return core::GameManager::Instance();
}

LevelDailyTask* Level::DRController() const {
    return scene().FindOfType<LevelDailyTask>();
}

engine::Object* Level::ContentObject() const {
    if (engine::Object* content = scene().Find(CONTENT)) return content;
    // Walks the tree under this object with a stack, beginning with the object itself. The last
    // child pushed is visited first, so among siblings of that name the later one wins.
    std::vector<engine::Object*> below{&object()};
    while (!below.empty()) {
        engine::Object* at = below.back();
        below.pop_back();
        if (at->name() == CONTENT) return at;
        for (const auto& child : at->children())
            below.push_back(child.get());
    }
    return nullptr;
}

// One list serves both directions, so whatever OnEnable registers OnDisable removes. A new event
// belongs here, not in either caller.
void Level::Listen(bool on) {
    const auto change = [on](std::string_view name, core::Listener listener) {
        if (on)
            core::EventManager::StartListening(name, std::move(listener));
        else
            core::EventManager::StopListening(name, listener);
    };
    change(core::WindowClosedEvent::EndLevelWindow, core::Listener(*this, &Level::WinnerWindow));
    change(core::WindowClosedEvent::ExitWindow, core::Listener(*this, &Level::OpenLoseWindow));
    for (std::string_view name : core::ServerResultEvent::REDRAWS)
        change(name, core::Listener(*this, &Level::EventData));
    // A continue bought lets play go on, so that the next time the moves run out counts again.
    if (wndContinue) change(wndContinue.name + "(Clone)", core::Listener(*this, &Level::ContinueClosed));
}

void Level::OnEnable() {
    if (core::GameManager* manager = GM()) manager->source = GAME_SOURCE;
    Listen(true);
    // Looked up before InitLevel, so that the reference is filled in by the time the deal runs.
    if (!analytics) analytics = engine::Ref<LevelAnalytics>::Of(scene().FindOfType<LevelAnalytics>());
    InitLevel();
}

void Level::OnDisable() {
    Listen(false);
    // The routines end with the screen; so do the loops they were.
    livesLoop_.reset();
    actionLoop_.reset();
    attemptRoutines_.clear();
}

void Level::Update() {
    // Guarded throws the failure on, so a fault in one step also skips the later steps and the
    // focus check for this frame.
    Guarded("### Try_Catch_Exception Level.Update() #LifeData# ", [this] { UpdateLives(); });
    Guarded("### Try_Catch_Exception Level.Update() #GoldData# ", [this] { UpdateGold(); });
    Guarded("### Try_Catch_Exception Level.Update() #Таймер акции# ", [this] { UpdateActionTimer(); });
    Guarded("### Try_Catch_Exception Level.Update() #KeyCode.Escape# ", [this] { UpdateBackKey(); });
    const engine::FrameInput& input = scene().frameInput();
    if (input.focusChanged && input.focused) OnFocus();
}

void Level::OnFocus() {
    // Nothing to do when a lives redraw is already asked for or a lost attempt is waiting for one.
    // Otherwise the flag is cleared, even without a store, and since UpdateLives has already run
    // in this frame, the redraw falls to the next.
    if (!lifeData || lifeDataEnd) return;
    if (core::SocialManager* store = core::SocialManager::Instance) store->LifeData(0);
    lifeData = false;
}

}  // namespace table
