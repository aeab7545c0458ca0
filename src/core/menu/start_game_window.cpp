#include "core/menu/start_game_window.h"

#include "core/audio/audio_source.h"
#include "core/audio/background_music.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/daily_task.h"
#include "core/roles/shell_analytics.h"
#include "core/roles/social_login.h"
#include "core/roles/stories.h"
#include "core/windows/add_window.h"
#include "engine/scene.h"
#include "engine/widgets/controls/interface_sound.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr int OPENING_STORY = 0;
constexpr int NO_STORY_YET = -1;

void Show(const engine::Ref<engine::Object>& screen, bool shown) {
    if (engine::Object* object = screen.TryGet()) object->SetActive(shown);
}

}  // namespace

void StartGameWindow::OnEnable() {
    if (GameManager* manager = GameManager::Instance()) manager->source = SOURCE;
    const SocialManager* store = SocialManager::Instance;
    if (store) engine::InterfaceSound::SetVolume(store->soundOn);
    engine::Object* found = scene().Find(MUSIC_OBJECT);
    music = found ? found->ref() : engine::Ref<engine::Object>();
    if (found) {
        if (auto* source = found->Get<AudioSource>(); source && store) source->SetVolume(store->musicOn);
        if (auto* player = found->Get<BackgroundMusic>()) player->ChangeClip(MENU_TUNE);
    }
    engine::Object* level = wndLevel.TryGet();
    m_level = engine::Ref<LevelScreen>::Of(level ? level->Get<LevelScreen>() : nullptr);
    HideDebugPanel();
}

void StartGameWindow::StartGame() {
    SocialManager* store = SocialManager::Instance;
    if (!store) return;
    DailyTask* dailyTask = scene().FindOfType<DailyTask>();
    if (dailyTask) dailyTask->OnStart();
    if (store->stars[0] != 0) {
        Show(wndLocations, true);
        if (dailyTask && !dailyTask->IsDRCompleat() && store->next_level >= dailyTask->drStartShowLevel)
            dailyTask->DRPopUpShow();
    } else {
        store->SaveLocation(FIRST_LOCATION);
        Show(wndMap, true);
        if (store->story == NO_STORY_YET)
            if (Stories* stories = scene().FindOfType<Stories>()) stories->Show(OPENING_STORY);
    }
    object().SetActive(false);
    HideDebugPanel();
    if (Stories* stories = scene().FindOfType<Stories>()) Show(stories->storyJournalButton, store->story >= 0);
}

void StartGameWindow::Analytics() {
    if (auto* analytics = scene().FindOfType<ShellAnalytics>()) analytics->GameStarted();
}

void StartGameWindow::FB_WindowUP() {
    AddWindow(scene(), fbWindow, false);
}

void StartGameWindow::Update() {
    if (!BackKeyPressed()) return;
    if (SocialLogin* login = scene().FindOfType<SocialLogin>()) {
        login->Exit();
        return;
    }
    // The key that closes a window opened over the menu (the settings, help, credits) does not end the app too.
    if (GameManager::is_popup || GameManager::is_second_popup || GameManager::is_shop) return;
    platform::Services::Current().quitRequested = true;
}

void StartGameWindow::HideDebugPanel() {
    Show(debugPanel, false);
}

}  // namespace core
