#pragma once
/// A stand-in for the cloud-services SDK: the device has everything it needs, so the check finds all available at
/// once, and the default app is a named placeholder that does nothing.
#include "platform/cloud_services.h"

namespace platform {

class SandboxCloudServices : public CloudServices {
  public:
    static constexpr const char* APP_NAME = "[DEFAULT]";

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::shared_ptr<const CloudApp> DefaultInstance() override;

  private:
    std::shared_ptr<const CloudApp> app_;
};

}  // namespace platform
