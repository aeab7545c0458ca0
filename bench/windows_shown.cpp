/*
 * Answers questions about the shell by finding objects by name in the scene, which it only reads,
 * so the answers hold for the moment of the call and can be asked again after each frame.
 */
#include "bench/windows_shown.h"

#include <string_view>

#include "core/windows/add_window.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "scene/screens/start_menu.h"
#include "scene/windows/loading_window.h"

namespace bench {
namespace {

/// A window opened from a template is named for it with this ending.
constexpr std::string_view CLONE_SUFFIX = "(Clone)";

}  // namespace

bool StartMenuShown(const engine::Scene& scene) {
    return scene.Find(scene::START_MENU) && !scene.Find(scene::LOADING_WINDOW);
}

bool Tappable(const engine::Scene& scene, std::string_view name) {
    const engine::Object* object = scene.Find(name);
    const auto* area = object ? object->Get<engine::TapArea>() : nullptr;
    // The hit test at the area's centre must return this very area; another one lying over it
    // makes the answer false.
    return area && area->isActiveAndEnabled() && scene.HitTest(object->ToWorld(area->centre)) == area;
}

int OpenWindows(const engine::Scene& scene) {
    int open = 0;
    for (const std::string_view root : {core::UI_ROOT, core::UI_ROOT_MAIN_MENU}) {
        const engine::Object* parent = scene.Find(root);
        // A root that is not in the scene adds nothing.
        if (!parent) continue;
        for (const auto& child : parent->children())
            if (child->activeInHierarchy() && !child->IsGone() && child->name().ends_with(CLONE_SUFFIX)) ++open;
    }
    return open;
}

}  // namespace bench
