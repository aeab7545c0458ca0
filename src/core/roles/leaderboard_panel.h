#pragma once
/// The leaderboard panel as the settings panel sees it: opening the settings moves a leaderboard that is out back
/// in. The panel itself lives with the meta-game, behind the button "LeaderboardButton".
#include "engine/component.h"

namespace core {

class LeaderboardPanel : public engine::Component {
  public:
    /// True while the panel is in, false while it is out.
    bool open = true;

    /// Slides the panel in or out by `open` over `duration` seconds; `open` flips when the slide ends.
    virtual void MoveLeaderboard(float duration) = 0;
};

}  // namespace core
