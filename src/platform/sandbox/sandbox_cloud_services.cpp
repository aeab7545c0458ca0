/*
 * Answers the dependency check before the call returns, and makes the app at the first request so
 * that later callers share the same one.
 */
#include "platform/sandbox/sandbox_cloud_services.h"

namespace platform {

void SandboxCloudServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (done) done(DependencyStatus::Available);
}

std::shared_ptr<const CloudApp> SandboxCloudServices::DefaultInstance() {
    if (!app_) app_ = std::make_shared<const CloudApp>(CloudApp{APP_NAME});
    return app_;
}

}  // namespace platform
