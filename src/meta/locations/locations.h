#pragma once
/// The locations screen, on the object "LocationsPanel": the hub between the start menu and the maps, with one
/// button per location, the header, the daily login bonus, the promotion window shown once at launch, and the
/// invite and play-together buttons. Its back key and back button lead to the start menu.
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace meta {

class ScreenHeader;

class Locations : public engine::Component {
  public:
    static constexpr std::string_view LOCATIONS_PANEL = "LocationsPanel";
    static constexpr std::string_view SOURCE = "Main menu";
    static constexpr std::string_view TUNE = "fear";
    static constexpr std::string_view BONUS_ICON = "Container/PopupWindow/Icon";
    static constexpr std::string_view GOLD_BONUS_SPRITE = "icon_gold_bonus";
    static constexpr std::string_view GOLD_BONUS_TARGET = "give_gold_day_bonus";
    static constexpr std::string_view APP_LAUNCH = "App launch";
    static constexpr std::string_view LEADERBOARD_BUTTON = "LeaderboardButton";
    /// One draw in ten chances; three of them give a magic card.
    static constexpr int BONUS_DRAWS = 10;
    static constexpr int MAGIC_BONUS_DRAWS = 3;

    engine::Ref<engine::Object> music;
    engine::Ref<engine::Object> wndMap;
    engine::Ref<engine::Object> wndStart;
    engine::Ref<ScreenHeader> header;
    bool actionLoad = true;
    engine::Template playTogether;
    engine::Template wndAction, wndActionBeginner;
    engine::Ref<engine::Object> buttonAction, buttonAction2;
    engine::Template bonusWnd;

    void ExitWindow();
    void ClearMap();
    void WheelFortuneButton();
    void OpenPlayTogetherWindow();
    void OpenActionWindow();
    void GetBonus();
    void GiveGoldBonus(engine::Object& window);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Refresh();
    void Listen(bool on);
};

}  // namespace meta
