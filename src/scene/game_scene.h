#pragma once
/// Builds the one scene of the game: the components that live for the whole run, the interface roots and the
/// screens that live under them, with their fields filled from the settings.
#include "core/settings.h"
#include "engine/scene.h"

namespace scene {

void BuildGameScene(engine::Scene& scene, const core::Settings& settings);

}  // namespace scene
