/*
 * Restarts the level in play on a tap. OnClick adds the button check and the exit_level
 * bookkeeping to the shared RetryLevel, which looks up the level, closes the window and then lets
 * the lives bottle choose between the buy-life window and a fresh deal.
 */
#include "flow/windows/again_level.h"

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/common/level_flow.h"

namespace flow {
namespace {

constexpr const char* BOTTLE = "Bottle";

// Lives are read from the bottle's sprite name; a missing bottle or sprite counts as a life left.
bool NoLifeLeft(const engine::Scene& scene) {
    const engine::Object* bottle = scene.Find(BOTTLE);
    const auto* sprite = bottle ? bottle->Get<engine::Sprite>() : nullptr;
    return sprite && sprite->name == AgainLevel::NO_LIFE_BOTTLE;
}

}  // namespace

void RetryLevel(engine::Scene& scene, const engine::Ref<engine::Object>& window, const engine::Template& buyLife) {
    table::Level* level = ActiveLevel(scene);
    // Closed without its event, so that the map does not open.
    if (engine::Object* open = window.TryGet())
        if (auto* slide = open->Get<core::WindowAnimation>()) slide->CloseWindow(false);
    if (NoLifeLeft(scene)) {
        OpenWindow(buyLife);
    } else if (level) {
        // The old deal is cleared before the new one runs.
        level->ClearLevel(false);
        level->RunLevel(false);
    }
}

void AgainLevel::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    RetryLevel(scene(), wndLoseLevel, wndBuyLife);
    if (core::GameManager::exit_level) {
        if (online::DevtodevTarnwick* counters = Counters(scene())) counters->ReturnTap();
        core::GameManager::exit_level = false;
    }
}

}  // namespace flow
