#pragma once
/// The win window, "WinnerLevelWindow(Clone)": it records the level's stars, pays star gold for a first three-star
/// win from level 9 on, shows the level, its goal, the score and the best score, and offers Next, close, again
/// and share. The result is stored on the device as the window starts, and sent once: when the friends' results
/// of the level are in, or at the latest as the window closes. Next leads to the next level's start window, the
/// new-location window, the daily-task window or the locations screen.
#include <array>
#include <optional>

#include "core/player/social_manager.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"
#include "table/level.h"

namespace flow {

class WinnerLevel : public engine::Component {
  public:
    static constexpr std::string_view WINDOW = "WinnerLevelWindow";
    /// Locations hold this many levels, for the new-location route.
    static constexpr int LOCATION_LEVELS = 50;
    static constexpr int FIRST_STAR_GOLD_LEVEL = 9;
    static constexpr std::string_view STAR_GOLD_CODE = "103";

    engine::Template startWnd, newPackWnd, drWindow;
    /// Opened by again instead of a new deal when no life is left, as the lose window's retry does.
    engine::Template wndBuyLife;
    std::array<engine::Ref<engine::Object>, 3> stars;
    engine::Ref<engine::Object> againButton;
    engine::Ref<table::Level> m_level;
    bool selectData = false;
    int gold = 0;

    void NextLevel();
    void ExitWindow();
    void PostToWall();
    /// The again button: the same level dealt anew.
    void AgainLevel();

    // The routes, run as the window closes with its event.
    void SartWindow();
    void OpenMap();
    void NewPackRoute();
    void DailyTaskRoute();

    /// The star-gold factor: a promotion of code "103" in slot "0", else in slot "1", else 1.
    static float StarGoldFactor(const core::SocialManager& store);
    /// The star-gold message for `gold` and the stars won.
    static std::string StarGoldMessage(int gold, int newStars);
    /// The 1-based level whose result the window holds, taken when it started.
    int WonLevel() const { return wonLevel_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    /// Sends the result and pays the star gold, once.
    void SendResult();
    void StopRouteListeners();
    void Close(bool withEvent);

    int wonLevel_ = 0;
    int wonScore_ = 0;
    int wonStars_ = 0;
    bool started_ = false;
};

}  // namespace flow
