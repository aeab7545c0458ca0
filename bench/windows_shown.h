#pragma once
/// What the player sees of the shell: whether the start menu is up, and how many windows are open over it.
#include <string_view>

namespace engine {
class Scene;
}

namespace bench {

/// The start menu is shown and the loading window has given way.
bool StartMenuShown(const engine::Scene& scene);
/// A tap on the active object of that name or path would reach it.
bool Tappable(const engine::Scene& scene, std::string_view name);
/// Windows opened from a template and still on screen, under either interface root.
int OpenWindows(const engine::Scene& scene);

}  // namespace bench
