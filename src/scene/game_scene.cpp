#include "scene/game_scene.h"

#include "core/logging/remote_logger.h"
#include "engine/panel.h"
#include "scene/loading_screen.h"
#include "scene/player_store.h"
#include "scene/server_client.h"

namespace scene {
namespace {

void BuildRemoteLogger(engine::Scene& scene, const core::Settings& settings) {
    engine::Object& object = scene.Create("RemoteLogger");
    object.SetActive(false);
    object.Add<core::RemoteLogger>().url = settings.String("log.endpoint");
    object.SetActive(true);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const core::Settings& settings) {
    // First, so that the log of everything built after it reaches the endpoint.
    BuildRemoteLogger(scene, settings);
    core::SocialManager& store = BuildPlayerStore(scene, settings);
    BuildServerClient(scene, settings, store);
    engine::Object& root = scene.Create("UI Root");
    root.Add<engine::Panel>();
    BuildLoadingScreen(root);
}

}  // namespace scene
