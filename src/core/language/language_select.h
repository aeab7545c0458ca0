#pragma once
/// One entry of the language panel: a tap makes its language the interface language, shows it on the button
/// "Language", moves the panel's check mark to itself, remembers the language in the player-state store and lets
/// the map and the level screen rewrite what they show in it. The term store's language is not its business.
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {
class Scene;
}

namespace core {

class LanguageSelect : public engine::Component {
  public:
    static constexpr std::string_view LANGUAGE_BUTTON = "Language";
    static constexpr std::string_view CHECK_MARK = "LanguageCheck";
    static constexpr std::string_view SPRITE_PREFIX = "language_button_";
    static constexpr std::string_view HOVER_SUFFIX = "_hover";

    /// A language of the interface; an entry without one ignores taps.
    std::string lang;

    void OnClick() override;

  protected:
    void OnEnable() override;

  private:
    /// Shows this entry's language on the button and its check mark on the panel.
    void Mark();
};

/// After a change of the interface language: the map asks for its promotion timers again and the level screen
/// rewrites its caption, each when it is on show.
void RefreshLanguageScreens(engine::Scene& scene);

}  // namespace core
