#include "scene/game_scene.h"

#include "engine/panel.h"
#include "scene/loading_screen.h"

namespace scene {

void BuildGameScene(engine::Scene& scene) {
    engine::Object& root = scene.Create("UI Root");
    root.Add<engine::Panel>();
    BuildLoadingScreen(root);
}

}  // namespace scene
