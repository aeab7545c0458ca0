/*
 * Shows the current lives on whichever screen is open. A table names the objects of each screen,
 * the first matching entry is chosen, and one refresh routine then sets its bottle, labels and
 * button. Objects that a scene lacks are skipped.
 */
#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"

namespace core {
namespace {

/// The objects of one screen's lives display; the first screen that exists is the one on show.
struct LivesDisplay {
    // Names of scene objects, looked up again at each refresh, so no pointer outlives its scene.
    std::string_view screen, bottle, countdown, full, button;
    /// The level screen's lives button stays disabled even while lives are counting down.
    bool buttonWhileCounting;
};

// Order matters: the last entry has an empty screen name and matches without a lookup, so an entry
// placed after it would never be reached.
constexpr std::array<LivesDisplay, 3> LIVES_DISPLAYS{{
    {"LevelWindow", "Bottle", "LifeLabel1", "LifeFull", "LifeButton", false},
    {"MapWindow", "MapBottle", "MapLifeLabel", "MapLifeFull", "LifeButton", true},
    {"", "LocationsBottle", "LocationsLifeLabel", "LocationsLifeFull", "LocationsLifeButton", true},
}};

constexpr std::string_view COUNTING_BUTTON_SPRITE = "btn_1_normal";
constexpr std::string_view FULL_BUTTON_SPRITE = "btn_1_disabled";
constexpr float SHOWN = 1;
constexpr float HIDDEN = 0;

const LivesDisplay& DisplayOnShow(const engine::Scene& scene) {
    for (const auto& display : LIVES_DISPLAYS)
        if (display.screen.empty() || scene.Find(display.screen)) return display;
    return LIVES_DISPLAYS.back();
}

void SetAlpha(const engine::Scene& scene, std::string_view name, float alpha) {
    if (auto* object = scene.Find(name)) object->SetAlpha(alpha);
}

}  // namespace

void SocialManager::LifeButtonRefresh() {
    const engine::Scene& on = scene();
    const LivesDisplay& display = DisplayOnShow(on);
    // The sprite name carries the number of lives: 3 lives show "bottle_3".
    if (auto* bottle = on.Find(display.bottle))
        if (auto* sprite = bottle->Get<engine::Sprite>()) sprite->name = fmt::format("bottle_{}", life);
    const bool counting = life < MAX_LIFE;
    // The two labels are swapped by alpha, so only one of them shows at a time.
    SetAlpha(on, display.countdown, counting ? SHOWN : HIDDEN);
    SetAlpha(on, display.full, counting ? HIDDEN : SHOWN);
    if (auto* object = on.Find(display.button))
        if (auto* button = object->Get<engine::Button>()) {
            button->normalSprite = counting ? COUNTING_BUTTON_SPRITE : FULL_BUTTON_SPRITE;
            // With full lives the button is disabled on all three screens.
            button->isEnabled = counting && display.buttonWhileCounting;
        }
}

}  // namespace core
