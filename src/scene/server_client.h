#pragma once
/// Builds the game-server client, which lives for the whole run, with its address and shared secrets, and hands it
/// to the player-state store.
#include "core/player/social_manager.h"
#include "core/settings.h"
#include "engine/scene.h"
#include "online/network_api.h"

namespace scene {

online::NetworkApi& BuildServerClient(engine::Scene& scene, const core::Settings& settings, core::SocialManager& store);

}  // namespace scene
