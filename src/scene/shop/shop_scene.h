#pragma once
/// Puts the shop's services into the scene: the purchaser, the ad wrapper and the price texts on "GameManager", the
/// offers controller with its catalogue, and the price updater; and gives the level screen its shop window.
#include "core/player/social_manager.h"
#include "core/settings.h"
#include "engine/scene.h"
#include "table/level.h"

namespace scene {

void BuildShop(engine::Scene& scene, const core::Settings& settings, core::SocialManager& store, table::Level& level);

}  // namespace scene
