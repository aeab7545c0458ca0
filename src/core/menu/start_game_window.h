#pragma once
/// The start menu, the first screen after the loading window. When it is switched on it applies the stored
/// volumes and asks for the menu tune; Play hands over to the locations screen (a returning player, with the daily
/// task's window when it is due) or to the map of the first location and the opening story (a new player), and
/// switches the menu off for the rest of the run. Its back key closes the social-login window, else ends the app
/// unless another window covers the menu.
#include <string_view>

#include "core/roles/level_screen.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace core {

class StartGameWindow : public engine::Component {
  public:
    static constexpr std::string_view SOURCE = "Start menu";
    static constexpr std::string_view MUSIC_OBJECT = "UI Root Main Menu/BackgroundMusic";
    static constexpr std::string_view MENU_TUNE = "adventure2";
    static constexpr int FIRST_LOCATION = 1;

    engine::Ref<engine::Object> wndLocations;
    engine::Ref<engine::Object> wndLevel;
    engine::Ref<engine::Object> wndMap;
    /// The social-login window.
    engine::Template fbWindow;
    /// A developer's panel, kept hidden.
    engine::Ref<engine::Object> debugPanel;
    /// Found when the menu is switched on.
    engine::Ref<engine::Object> music;
    /// The level screen's component, taken when the menu is switched on.
    engine::Ref<LevelScreen> m_level;

    /// Play.
    void StartGame();
    /// Reports the start of a game to analytics.
    void Analytics();
    /// Opens the social-login window.
    void FB_WindowUP();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void HideDebugPanel();
};

}  // namespace core
