/*
 * Builds the loading screen from a background, a logo and a seed under the given parent, and turns
 * the seed a little on every update through the Spin component.
 */
#include "scene/loading_screen.h"

#include <cmath>

#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"

namespace scene {
namespace {

constexpr float TITLE_Y = 560;
constexpr float SEED_Y = -620;
constexpr float SEED_TURN_DEGREES_PER_SECOND = -90;

}  // namespace

// The step grows with the frame's time, so the speed does not depend on the frame rate: at -90
// degrees a second, half a second adds -45. The remainder keeps the angle within one turn and
// keeps its sign, so -395 becomes -35.
void Spin::Update() {
    const float turned = object().localRotation() + speed_ * static_cast<float>(clock().deltaTime());
    object().SetLocalRotation(std::fmod(turned, 360.f));
}

engine::Object& BuildLoadingScreen(engine::Object& parent) {
    engine::Object& screen = parent.AddChild("LoadingWindow");
    screen.AddChild("Background").Add<engine::Picture>("loading_background", true);
    engine::Object& title = screen.AddChild("Title");
    title.SetLocalPosition({0, TITLE_Y, 0});
    title.SetDepth(1);
    title.Add<engine::Sprite>("title_logo");
    engine::Object& seed = screen.AddChild("Seed");
    seed.SetLocalPosition({0, SEED_Y, 0});
    seed.SetDepth(1);
    seed.Add<engine::Sprite>("loading_seed");
    seed.Add<Spin>(SEED_TURN_DEGREES_PER_SECOND);
    return screen;
}

}  // namespace scene
