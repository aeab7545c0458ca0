#pragma once
/// The leaderboard panel behind its button ("LeaderboardButton" on the locations screen, "LeaderboardButtonMap"
/// on the map): parked below the screen, it slides up on a tap. Each time it is shown it asks the server for the
/// friends' and all players' tops once the player is logged in, waits until every slot is known and every photo
/// has arrived, and fills the rows in one go.
#include <string_view>

#include "core/roles/leaderboard_panel.h"
#include "engine/object.h"

namespace meta {

/// Where the panel goes: `parked` is the state before the move. The heights are those of the screen's content
/// ("MapContainer"), the panel and the button.
float LeaderboardTargetY(bool parked, int screenHeight, int panelHeight, int buttonHeight);

class Leaderboard : public core::LeaderboardPanel {
  public:
    static constexpr int ROWS = 10;
    static constexpr std::string_view SCREEN_CONTENT = "MapContainer";
    static constexpr std::string_view FRIENDS_TAB = "TopFriendsButton";
    static constexpr std::string_view ALL_TAB = "TopAllButton";

    engine::Ref<engine::Object> leaderboardWnd;
    engine::Ref<engine::Object> listFriends, listAll;
    bool leaderboardData = true;
    bool isEnabled = true;

    void OnClick() override;
    void MoveLeaderboard(float duration) override;
    void FinishedMove();
    void TopFriends();
    void TopAll();
    void SetBtnStateON(std::string_view btnName, bool state);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool Ready() const;
    void Fill();
};

}  // namespace meta
