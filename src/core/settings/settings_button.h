#pragma once
/// The button that slides the settings panel out and back in, by the panel's own height over half a second. A tap
/// while the panel moves is ignored, and opening the panel moves a leaderboard that is out back in.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace core {

class SettingsButton : public engine::Component {
  public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float LEADERBOARD_SECONDS = 0.3f;
    static constexpr std::string_view LEADERBOARD_BUTTON = "LeaderboardButton";

    /// The panel that slides; its sprite's height is the distance.
    engine::Ref<engine::Object> panelSettings;
    std::string name_window;
    /// True while a slide runs.
    bool move = false;
    /// True while the panel is out.
    bool open = false;

    void OnClick() override;
    void MoveSettingsPanel();
    /// Slides the panel in, when it is out.
    void CloseSettingsPanel();
    /// The end of a slide.
    void FinishedMovePanel();
};

}  // namespace core
