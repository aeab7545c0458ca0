#pragma once
/// The cross-promotion window: a button for each of two other games of ours opens that game's store page and
/// reports the tap to analytics. The links come with the settings; a link that is not set opens nothing.
#include <string>
#include <string_view>

#include "core/roles/shell_analytics.h"
#include "engine/component.h"
#include "engine/widgets/controls/button.h"

namespace core {

class PlayTogether : public engine::Component {
  public:
    static constexpr std::string_view EVENT = "PlayOurGames";
    static constexpr std::string_view PARAMETER = "GameName";
    static constexpr std::string_view QUILLHAVEN = "Quillhaven";
    static constexpr std::string_view LANTERN_VOYAGE = "LanternVoyage";

    std::string quillhavenURL;
    std::string lvURL;
    engine::Ref<engine::Button> qhBtn;
    engine::Ref<engine::Button> lvBtn;

  protected:
    void Start() override;

  private:
    /// Adds to the button's own bindings, which stay.
    void Bind(const engine::Ref<engine::Button>& button, const std::string& url, std::string_view game);
    void Open(const std::string& url, std::string_view game);

    engine::Ref<ShellAnalytics> analytics_;
};

}  // namespace core
