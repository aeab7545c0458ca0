/*
 * Closes the buy-life window, after bringing up the map when a level screen is active; the back
 * key takes the same path, but only while the window accepts input.
 */
#include "flow/windows/exit_buy_life_window.h"

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "flow/common/level_flow.h"

namespace flow {

void ExitBuyLifeWindow::Update() {
    if (!BackKeyPressed() || core::GameManager::is_shop) return;
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (window && window->TakesInput()) ExitWindow();
}

void ExitBuyLifeWindow::ExitWindow() {
    if (table::Level* level = ActiveLevel(scene())) Show(level->wndMap, true);
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(false);
}

}  // namespace flow
