#pragma once
/// The cloud-services SDK, which the game only starts: a check of what it needs on the device, repaired where it
/// can be, and the default app object that it then offers. The check's answer may come on another thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The status's own name, as "UnavailableMissing".
std::string_view DependencyStatusName(DependencyStatus status);

/// The SDK's app object, named as the SDK names it.
struct CloudApp {
    std::string name;
};

class CloudServices {
  public:
    virtual ~CloudServices() = default;
    /// Starts the check and repair; `done` runs once, on whatever thread finishes it.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// The default app object; usable once the check has found everything available.
    virtual std::shared_ptr<const CloudApp> DefaultInstance() = 0;
};

}  // namespace platform
