#pragma once
/// A location's button on the locations screen: open once the last level of the location before has a star, and
/// a tap shows the map of its location.
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace meta {

class SetMap : public engine::Component {
  public:
    static constexpr std::string_view ICON_PREFIX = "MapIcon_";
    static constexpr std::string_view LEADERBOARD_BUTTON = "LeaderboardButton";
    /// The child shown over a locked location.
    static constexpr std::string_view LOCK = "Lock";

    engine::Ref<engine::Object> map;
    int location = 1;
    int start_level = 0;
    int last_level = 0;
    engine::Ref<engine::Object> mapIcon;
    /// The locations screen, hidden once the map shows, so that one screen is on show at a time.
    engine::Ref<engine::Object> screen;

    /// Applies the unlock rule to this button.
    void UpdateButton();
    void OnClick() override;

    /// Whether location `location` (from 1) is open by the stars of all levels.
    static bool IsOpen(int location, int levelsInPack, const int* stars, int count);

  protected:
    void OnEnable() override;
};

}  // namespace meta
