/*
 * Creates a scene object for each service and, for analytics, sets both keys on the component
 * before its object is switched on.
 */
#include "scene/online_services.h"

#include "online/cloud_services_init.h"

namespace scene {

online::DevtodevTarnwick& BuildAnalytics(engine::Scene& scene, const core::Settings& settings) {
    engine::Object& object = scene.Create("DevtodevTarnwick");
    // Held inactive until both keys are in place, so the component does not start without them.
    object.SetActive(false);
    auto& analytics = object.Add<online::DevtodevTarnwick>();
    analytics.appKey = settings.String("analytics.devtodev_app_key");
    analytics.secretKey = settings.String("analytics.devtodev_secret_key");
    object.SetActive(true);
    return analytics;
}

void BuildCloudServicesInit(engine::Scene& scene) {
    scene.Create("CloudServicesInit").Add<online::CloudServicesInit>();
}

}  // namespace scene
