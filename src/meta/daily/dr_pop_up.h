#pragma once
/// The daily task's window: today's task with its picture, target, progress and countdown, a go-on button while
/// the target is not reached and a get-reward button once it is. Over the level screen it can stand in for the
/// win window, which then follows it.
#include "engine/template.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace table {
class Level;
}

namespace meta {

class DRController;

class DRPopUp : public engine::Component {
  public:
    static constexpr int DAILY_REWARD_GOLD = 9;
    static constexpr std::string_view REWARD_LOT = "give_gold_daylyReward";
    static constexpr std::string_view CLOSE_BUTTON = "CloseButton";

    engine::Ref<engine::Label> drTitle, drLogoNumber, drTask, drProgress, drTimer;
    engine::Ref<engine::Sprite> drLogo, drLogoMini;
    engine::Ref<engine::ProgressBar> drProgressBar;
    engine::Ref<engine::Object> goOnBtn, getRewardBtn;
    /// The level start window and the buy-lives window, opened by the go-on route from the map.
    engine::Template startWindow, buyLifeWindow;

    void FieldsFilling();
    void GoOnPlay();
    void ContinuePlayNextLevel();
    void Step();
    void GetReward();
    void Exit();

    /// The large and the small picture's size for their width-to-height ratios.
    static engine::Vec2 LogoSize(float aspectRatio);
    static engine::Vec2 MiniLogoSize(float aspectRatio);

  protected:
    void Awake() override;
    void Update() override;

  private:
    DRController* controller() const;
    table::Level* ShownLevel() const;
    engine::Object* ShownMap() const;
    engine::Object* CloseButton() const;
    void Close(bool onEvent);
    void OpenWinWindow() const;
    void OpenWindow(const engine::Template& window) const;
    void ShowMapAfterClose();

    /// Stands in for the level's win window: the close button was hidden, so leaving leads on to the win window.
    bool leadsToWin_ = false;
};

}  // namespace meta
