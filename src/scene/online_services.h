#pragma once
/// Builds the online services that live for the whole run besides the server client: the analytics wrapper, with
/// the first service's keys from the settings, and the cloud-services start check.
#include "core/settings.h"
#include "engine/scene.h"
#include "online/analytics/devtodev_tarnwick.h"

namespace scene {

online::DevtodevTarnwick& BuildAnalytics(engine::Scene& scene, const core::Settings& settings);
void BuildCloudServicesInit(engine::Scene& scene);

}  // namespace scene
