/*
 * Names a dependency status by using its enum value as an index into a table.
 */
#include "platform/cloud_services.h"

namespace platform {

std::string_view DependencyStatusName(DependencyStatus status) {
    // In the order of DependencyStatus: a status added there needs its name at the same place
    // here.
    constexpr std::string_view NAMES[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                          "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
                                          "UnavailableUpdating", "UnavailableOther"};
    return NAMES[static_cast<int>(status)];
}

}  // namespace platform
