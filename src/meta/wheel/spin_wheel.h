#pragma once
/// The wheel of fortune's window: one free spin a day and more for gold. A spin speeds the wheel up, lets it turn
/// until the player taps stop, draws the prize and slows the wheel so that it rests on the drawn sector; the prize
/// goes to the game server and the reward window shows it.
#include "engine/template.h"
#include "engine/widgets/animation/named_animation.h"
#include "engine/widgets/drawing/label.h"
#include "meta/wheel/wheel_rules.h"

namespace meta {

class SpinWheel : public engine::Component {
  public:
    static constexpr const char* HIDE_CLIP = "SWButtonHide";
    static constexpr const char* SHOW_CLIP = "SWButtonShow";
    static constexpr const char* POINTER_PLAY = "Play";
    static constexpr const char* FREE_SPIN_LOT = "wheel_free_spin";
    static constexpr const char* PAID_SPIN_TERM = "Store/PaidSpin";
    static constexpr float ERROR_DELAY = 0.5f;

    engine::Template wndShop;
    /// Its windows are "FortuneRewardWindow(Clone)".
    engine::Template wndReward;
    engine::Ref<engine::Object> spinButton, stopButton, buyButton;
    engine::Ref<engine::Object> freeCounter;
    engine::Ref<engine::Label> seedCounter;
    engine::Ref<engine::Object> locker;
    engine::Ref<engine::Object> wheel;
    engine::Ref<engine::NamedAnimation> cursor;
    float speed = 0;
    int target = 0;
    float target_angle = 0;
    float current_angle = 0;
    float intrigue = 0;
    bool stoped = false;

    void Spin();
    void Stop();
    void BuySpinWheel();
    void BuySpinWheelDone();
    void UpdateCounters();
    void ExitWindow();
    /// A spin is under way, from the tap on spin until the wheel rests.
    bool Spinning() const { return spinning_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine WheelRoutine();
    float WheelAngle() const;
    void Turn(float degrees);
    bool StopShown() const;
    void Play(const engine::Ref<engine::Object>& button, const char* clip) const;

    bool spinning_ = false;
    /// The next spin was bought: analytics report its price, not a free spin.
    bool bought_ = false;
};

}  // namespace meta
