#include "online/cloud_services_init.h"

#include "engine/log.h"
#include "platform/services.h"

namespace online {

void CloudServicesInit::Start() {
    platform::CloudServices* cloud = platform::Services::Current().cloud;
    if (!cloud) return;
    answer_ = std::make_shared<Answer>();
    // The step holds the answer by a shared handle, so an SDK that finishes after the scene has ended writes into
    // nothing that is gone.
    cloud->CheckAndFixDependencies([answer = answer_](platform::DependencyStatus status) {
        answer->status = status;
        answer->ready.store(true, std::memory_order_release);
    });
}

void CloudServicesInit::Update() {
    if (!answer_ || !answer_->ready.load(std::memory_order_acquire)) return;
    const platform::DependencyStatus found = answer_->status;
    answer_.reset();
    if (found == platform::DependencyStatus::Available) {
        if (platform::CloudServices* cloud = platform::Services::Current().cloud) app = cloud->DefaultInstance();
    } else {
        engine::Log::Error("Could not resolve all cloud-services dependencies: {}",
                           platform::DependencyStatusName(found));
    }
}

}  // namespace online
