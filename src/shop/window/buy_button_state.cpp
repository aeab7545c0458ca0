/*
 * Switches a buy button and its pulse together, and tells click handlers whether the button
 * accepts a tap.
 */
#include "shop/window/buy_button_state.h"

#include "core/layout/button_animation.h"
#include "engine/widgets/controls/button.h"

namespace shop {

void SetBuyButtonState(engine::Object& button, bool enabled) {
    if (auto* buy = button.Get<engine::Button>()) buy->isEnabled = enabled;
    auto* pulse = button.Get<core::ButtonAnimation>();
    // A pulse already in the wanted state is left alone.
    if (!pulse || pulse->enabled() == enabled) return;
    pulse->SetEnabled(enabled);
    if (!enabled) {
        pulse->StopAllRoutines();
        // Stopping the routines can leave the button at a size between two beats.
        button.SetLocalScale(core::ButtonAnimation::AT_REST);
    }
}

}  // namespace shop

namespace shop {

// An object without a Button component takes taps.
bool ButtonTakesTap(const engine::Object& button) {
    const auto* buy = button.Get<engine::Button>();
    return !buy || buy->isEnabled;
}

}  // namespace shop
