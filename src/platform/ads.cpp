/*
 * Names a placement state by using its enum value as an index into a table.
 */
#include "platform/ads.h"

#include <array>

namespace platform {

const char* PlacementStateName(PlacementState state) {
    // In the order of PlacementState, which the index relies on.
    static constexpr std::array<const char*, 5> NAMES{"READY", "NOT_AVAILABLE", "DISABLED", "WAITING", "NO_FILL"};
    return NAMES.at(static_cast<std::size_t>(state));
}

}  // namespace platform
