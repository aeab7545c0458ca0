#include "meta/creatures/ledy_bird_conttroller.h"

#include <cmath>
#include <numbers>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/layout/trigger_area.h"
#include "platform/services.h"

namespace meta {
namespace {

constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;
/// The sprite looks up the screen at no rotation, so a heading of 0 crawls upwards.
constexpr float UP = 90;

/// Marks a board that already removes the ladybirds leaving it, so that it holds one listener for all of them
/// rather than one more for each ladybird of the run.
class WatchedForLadybirds : public engine::Component {};

}  // namespace

void LedyBirdConttroller::Start() {
    heading = static_cast<float>(platform::Services::Current().random->Range(0, HEADINGS));
    engine::Object* area = scene().FindWithTag(LEVEL_AREA_TAG);
    auto* trigger = area ? area->Get<engine::TriggerArea>() : nullptr;
    if (!trigger || area->Get<WatchedForLadybirds>()) return;
    area->Add<WatchedForLadybirds>();
    trigger->onExit.push_back([](engine::Object& left) {
        if (left.Get<LedyBirdConttroller>()) left.Destroy();
    });
}

void LedyBirdConttroller::Update() {
    engine::Object& self = object();
    age_ += clock().deltaTime();
    if (age_ >= LIFETIME_SECONDS) {
        self.Destroy();
        return;
    }
    // A share of what is left of the turn, the short way round.
    const float turn = std::remainder(heading - self.localRotation(), static_cast<float>(HEADINGS));
    const float rotation = self.localRotation() + turn * TURN_FACTOR;
    self.SetLocalRotation(rotation);
    const float radians = (rotation + UP) / DEGREES_PER_RADIAN;
    const float step = SPEED * self.localScale().x * static_cast<float>(clock().deltaTime());
    const engine::Vec3 at = self.localPosition();
    self.SetLocalPosition({at.x + std::cos(radians) * step, at.y + std::sin(radians) * step, at.z});
}

}  // namespace meta
