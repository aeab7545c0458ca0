#pragma once
/// The wheel of fortune's window "SpinWheelWindow" with its eight-sector wheel and ticking pointer, the reward
/// window "FortuneRewardWindow", and the call that opens the wheel.
#include "engine/scene.h"
#include "engine/template.h"

namespace scene {

inline constexpr const char* WHEEL_WINDOW = "SpinWheelWindow";
inline constexpr const char* FORTUNE_REWARD_WINDOW = "FortuneRewardWindow";

engine::Template FortuneRewardTemplate();
/// `shop` is the gold shop's window, opened when a paid spin finds too little gold; it may be empty.
engine::Template WheelWindowTemplate(engine::Template shop = {});
/// Opens the wheel's window as its button on the locations screen does.
void OpenWheel(engine::Scene& scene, const engine::Template& wheel);

}  // namespace scene
