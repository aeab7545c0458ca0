/*
 * Assembles the shell under the menu root: the language binding, the music player, and the start
 * menu with its window templates. The finished menu and its debug panel are then handed to the
 * game manager as references. The two functions at the end only read links from the settings and
 * pass them to window templates.
 */
#include "scene/screens/shell_screens.h"

#include "core/audio/audio_source.h"
#include "core/audio/background_music.h"
#include "core/game/game_manager.h"
#include "engine/scene.h"
#include "scene/languages.h"
#include "scene/screens/debug_panel.h"
#include "scene/screens/start_menu.h"
#include "scene/windows/credits_window.h"
#include "scene/windows/help_window.h"
#include "scene/windows/play_together_window.h"
#include "scene/windows/rate_window.h"
#include "scene/windows/settings_window.h"
#include "scene/windows/social_login_window.h"

namespace scene {
namespace {

/// The tunes of the screens: the start menu's, the locations', the map's and a level's.
constexpr const char* TUNES[] = {"adventure2", "fear", "dreamland", "romantic"};

// Kept inactive until the source is marked as music and the clips are assigned, in the order of
// TUNES, so that neither component starts half set up.
void BuildMusic(engine::Object& menuRoot) {
    engine::Object& music = menuRoot.AddChild(std::string(core::BackgroundMusic::OBJECT_NAME));
    music.SetActive(false);
    music.Add<core::AudioSource>().music = true;
    music.Add<core::BackgroundMusic>().clips.assign(std::begin(TUNES), std::end(TUNES));
    music.SetActive(true);
}

}  // namespace

void BuildShellScreens(engine::Scene& scene, engine::Object& menuRoot) {
    BuildLanguageBinding(scene);
    BuildMusic(menuRoot);
    StartMenuWindows windows;
    windows.help = HelpWindowTemplate();
    windows.credits = CreditsWindowTemplate();
    // Help and credits must be filled in first, because the settings window is given both
    // templates as they are at this moment.
    windows.settings = SettingsWindowTemplate(windows.help, windows.credits);
    windows.socialLogin = SocialLoginWindow();
    engine::Object& menu = BuildStartMenu(menuRoot, windows);
    // Without a manager the menu is still built, but it stays switched off and nothing here refers
    // to it.
    if (auto* manager = scene.FindOfType<core::GameManager>()) {
        manager->startGameWnd = menu.ref();
        if (engine::Object* debug = menu.FindChild(DEBUG_PANEL)) manager->debugPanel = debug->ref();
    }
}

// The link is read when the template is made, not when the window opens, so a later change of the
// setting does not reach it.
engine::Template RateWindow(const core::Settings& settings, engine::Template winner) {
    return RateWindowTemplate(std::move(winner), settings.String("links.store_web_host"));
}

engine::Template PlayTogetherWindow(const core::Settings& settings) {
    return PlayTogetherWindowTemplate(settings.String("links.quillhaven"), settings.String("links.lantern_voyage"));
}

}  // namespace scene
