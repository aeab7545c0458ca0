#pragma once
/// Starts the cloud-services SDK: when the component starts it asks the SDK to check and repair what it needs on
/// the device, and keeps the SDK's default app once everything is available, or logs why not. Nothing else in the
/// game uses the SDK or waits for the check.
#include <atomic>
#include <memory>

#include "engine/component.h"
#include "platform/cloud_services.h"

namespace online {

class CloudServicesInit : public engine::Component {
  public:
    /// The SDK's default app; empty until the check has succeeded. Nothing reads it.
    std::shared_ptr<const platform::CloudApp> app;

  protected:
    void Start() override;
    void Update() override;

  private:
    /// Where the check's answer lands, from whatever thread the SDK finishes it on. The log and the component are
    /// the main loop's, so the answer is taken up there, in the next frame.
    struct Answer {
        platform::DependencyStatus status = platform::DependencyStatus::UnavailableOther;
        /// Set after `status` has been written.
        std::atomic<bool> ready{false};
    };
    std::shared_ptr<Answer> answer_;
};

}  // namespace online
