#pragma once
/// Builds the player-state store, which lives for the whole run, with its settings.
#include "core/player/social_manager.h"
#include "core/settings.h"
#include "engine/scene.h"

namespace scene {

core::SocialManager& BuildPlayerStore(engine::Scene& scene, const core::Settings& settings);

}  // namespace scene
