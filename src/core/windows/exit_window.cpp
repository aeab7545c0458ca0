/*
 * Finds the enclosing window's WindowAnimation afresh on each call and closes it through
 * CloseWindow, whose argument says whether the close event follows. Around that call the methods
 * set the GameManager flags that belong to the window, told by its object name. Without a
 * WindowAnimation above it, Exit, ExitWithEvent and ExitLevelWindow do nothing.
 */
#include "core/windows/exit_window.h"

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/app_analytics.h"
#include "core/roles/level_screen.h"
#include "core/roles/tutorial.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"

namespace core {
namespace {

AppAnalytics* AnalyticsWrapper() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->AnalyticsWrapper() : nullptr;
}

}  // namespace

WindowAnimation* ExitWindow::Window() const {
    return object().GetInParent<WindowAnimation>();
}

void ExitWindow::Update() {
    if (!BackKeyPressed()) return;
    const WindowAnimation* window = Window();
    // A press during the closing slide has to be dropped: Exit would call CloseWindow(false) and
    // so cancel an event that an earlier CloseWindow(true) had asked for.
    if (window && window->TakesInput()) Exit();
}

void ExitWindow::Exit() {
    WindowAnimation* window = Window();
    if (!window) return;
    window->CloseWindow(false);
    if (window->object().name() == EXIT_WINDOW) GameManager::exit_level = false;
}

void ExitWindow::ExitWithEvent() {
    WindowAnimation* window = Window();
    if (!window) return;
    window->CloseWindow(true);
    const std::string& name = window->object().name();
    if (name == EXIT_WINDOW) {
        if (AppAnalytics* analytics = AnalyticsWrapper()) analytics->ExitLevelTap();
        // With a panel to slide, the close event comes only at the end of the slide, so its
        // listeners find this flag already set.
        GameManager::exit_level = true;
    } else if (name == BONUS_WINDOW) {
        GameManager::is_bonus_window = false;
    }
}

void ExitWindow::ExitLevelWindow() {
    WindowAnimation* window = Window();
    if (!window) return;
    // A missing level screen skips only the level's ending; the window closes either way.
    if (engine::Object* screen = scene().Find(LEVEL_SCREEN))
        if (auto* level = screen->Get<LevelScreen>()) {
            level->exitLevel = true;
            level->ExitLevel(0);
        }
    window->CloseWindow(true);
}

void ExitWindow::StoryExit() {
    Exit();
    // The slide has only begun; the level may carry on at once.
    GameManager::is_story = false;
    engine::Object* screen = scene().Find(LEVEL_SCREEN);
    const LevelScreen* level = screen ? screen->Get<LevelScreen>() : nullptr;
    // Ordinary levels stop here; only a tutorial level goes on to schedule its tutorial.
    if (!level || !SocialManager::IsLevelTutorial(level->CurrentLevel())) return;
    if (Tutorial* tutorial = scene().FindOfType<Tutorial>()) tutorial->DelayOpenTutorial(TUTORIAL_DELAY);
}

}  // namespace core
