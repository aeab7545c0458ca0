/*
 * Looks up the root and checks the template before anything is created, so a refused call leaves
 * the scene as it was. The copy is then placed, switched on and handed to its WindowAnimation,
 * which sets the window's flag and starts the slide.
 */
#include "core/windows/add_window.h"

#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace core {

engine::Object* AddWindow(engine::Scene& scene, const engine::Template& window, bool scalable) {
    const std::string_view rootName = scalable ? UI_ROOT_MAIN_MENU : UI_ROOT;
    engine::Object* root = scene.Find(rootName);
    if (!root || !window) {
        engine::Log::Error("Cannot open {}: {}", window.name, root ? "the template is empty" : "no interface root");
        return nullptr;
    }
    engine::Object& opened = scene.Instantiate(window, root);
    opened.SetLocalScale(1);
    opened.SetPosition({});
    WindowAnimation* animation = opened.Get<WindowAnimation>();
    // The copy is already in the scene here, so this failure path destroys it before returning
    // nullptr.
    if (!animation) {
        engine::Log::Error("Cannot open {}: its root has no WindowAnimation", window.name);
        opened.Destroy();
        return nullptr;
    }
    opened.SetActive(true);
    animation->OpenWindow();
    return &opened;
}

}  // namespace core
