#pragma once
/// Builds the one scene of the game: the interface roots and the screens that live under them.
#include "engine/scene.h"

namespace scene {

void BuildGameScene(engine::Scene& scene);

}  // namespace scene
