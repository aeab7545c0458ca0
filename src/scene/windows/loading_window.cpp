/*
 * Builds the loading screen as a panel with a tap area, a background, a title and a seed that Spin
 * turns on each update.
 */
#include "scene/windows/loading_window.h"

#include <cmath>

#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

constexpr float TITLE_Y = 560;
constexpr float SEED_Y = -620;
// A full turn takes four seconds.
constexpr float SEED_TURN_DEGREES_PER_SECOND = -90;

}  // namespace

void Spin::Update() {
    // Scaling by the frame's time keeps the speed the same at any frame rate.
    const float turned = object().localRotation() + speed_ * static_cast<float>(clock().deltaTime());
    // Keeps the angle between -360 and 360, so it does not grow and lose float precision: -361.5
    // becomes -1.5, which is the same direction.
    object().SetLocalRotation(std::fmod(turned, 360.f));
}

engine::Object& BuildLoadingWindow(engine::Object& parent) {
    engine::Object& window = parent.AddChild(LOADING_WINDOW);
    window.Add<engine::Panel>().panelDepth = theme::LOADING_PANEL_DEPTH;
    window.Add<engine::TapArea>(theme::BLOCKER_SIZE);
    window.AddChild("Background").Add<engine::Picture>("loading_background", true);
    engine::Object& title = window.AddChild("Title");
    title.SetLocalPosition({0, TITLE_Y, 0});
    title.SetDepth(1);
    title.Add<engine::Sprite>("title_logo");
    engine::Object& seed = window.AddChild("Seed");
    seed.SetLocalPosition({0, SEED_Y, 0});
    seed.SetDepth(1);
    seed.Add<engine::Sprite>("loading_seed");
    seed.Add<Spin>(SEED_TURN_DEGREES_PER_SECOND);
    return window;
}

}  // namespace scene
