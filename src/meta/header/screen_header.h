#pragma once
/// The header shared by the map and the locations screen: the lives bottle with its countdown or its full label,
/// the lives button, the gold, the star score and the two promotion countdowns, kept in step with the
/// player-state store by a poll once a frame, two ticks of 0.97 s, the server's result events and the app
/// regaining focus. It finds its widgets by the names of its screen; the store clears its gold flag when a gold
/// request starts.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/roles/gold_display.h"
#include "engine/object.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"

namespace meta {

/// The names of one screen's header objects.
struct HeaderNames {
    std::string_view bottle, lifeButton, countdown, full, score, money, leaderboardButton;
    /// The lives button's sprite after a reset.
    std::string_view resetLifeSprite;
    /// Where each promotion slot's countdown is written.
    std::array<std::string_view, 2> slot0Labels, slot1Labels;
};

inline constexpr HeaderNames MAP_HEADER{"MapBottle",
                                        "LifeButton",
                                        "MapLifeLabel",
                                        "MapLifeFull",
                                        "MapScoreLabel",
                                        "MapMoneyLabel",
                                        "LeaderboardButtonMap",
                                        "btn_1_normal",
                                        {"ActionTimerStartWnd", ""},
                                        {"ActionTimerStartWnd", ""}};
inline constexpr HeaderNames LOCATIONS_HEADER{"LocationsBottle",
                                              "LocationsLifeButton",
                                              "LocationsLifeLabel",
                                              "LocationsLifeFull",
                                              "LocationsScoreLabel",
                                              "LocationsMoneyLabel",
                                              "LeaderboardButton",
                                              "btn_10_normal",
                                              {"ActionButtonLabel", "ActionIconLabel"},
                                              {"ActionButtonLabel2", "ActionIconLabel"}};

class ScreenHeader : public core::GoldDisplay {
  public:
    static constexpr double TICK_SECONDS = 0.97;
    static constexpr std::string_view COUNTING_LIVES_SPRITE = "btn_10_normal";
    static constexpr std::string_view FULL_LIVES_SPRITE = "btn_10_disabled";
    static constexpr std::string_view ACTION_ICON = "action_icon";
    static constexpr std::string_view STAR_GOLD_ACTION_ICON = "action_icon2";
    /// Where a parked leaderboard panel's button rests.
    static constexpr engine::Vec3 PARKED_LEADERBOARD{0, -1436, 0};

    const HeaderNames* names = &MAP_HEADER;

    bool isLoggedNA = false;
    bool lifeData = true;
    float secondsTimer = 0;
    engine::Ref<engine::Label> lifeTimerLabel, lifeTimerFull;
    bool actData = true;
    float actSecondsTimer = 0, actSecondsTimer2 = 0;
    float actSecondsTimerListener = 0;
    /// The map's mapLoad: the login refresh, the lives redraw after gold and the focus re-ask wait for it.
    bool loaded = true;
    /// The map's content: the bottle and the lives button are touched only while it is shown.
    engine::Ref<engine::Object> content;
    /// The map's gold-gift window, opened when the server reports gold given.
    engine::Template wndGiveGold;
    /// The promotion window, by whose name an open one is found.
    engine::Template wndAction;
    /// The locations screen's promotion buttons of slot "0" and slot "1".
    engine::Ref<engine::Object> buttonAction, buttonAction2;
    /// The locations screen's part of each refresh.
    std::function<void()> onRefresh;

    /// Resets the countdowns and asks the store for the promotion timers.
    void Prepare();
    /// Writes the star score and the gold.
    void InitInterface();
    /// Puts the lives widgets back and parks the leaderboard panel.
    void ClearHeader();
    /// Asks for the promotion timers again once the last answer was applied.
    void ActionRefresh();
    /// Shows a promotion button with the icon of its promotion's code.
    void ShowPromotionButton(const engine::Ref<engine::Object>& button, std::string_view code) const;
    /// Sends an invitation to friends.
    void InviteFriends();

    static std::string LifeTime(float seconds);
    static std::string ActionTime(float seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Listen(bool on);
    void UpdateLives();
    void UpdateGold();
    void UpdateActionTimers();
    void CloseChangedPromotionWindow();
    void OnFocus();
    bool ContentShown() const;
    void ShowSlot(int slot, float seconds) const;
    void HideButton(const engine::Ref<engine::Object>& button) const;
    engine::Routine TimerLife();
    engine::Routine TimerAction();

    std::optional<engine::RoutineId> lifeTick_, actionTick_;
};

}  // namespace meta
