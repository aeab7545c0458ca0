/*
 * Collects callbacks from StaticReset constructors and runs them in registration order.
 */
#include "engine/static_reset.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrations during static initialisation find it ready.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

StaticReset::StaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::RunAll() {
    for (const auto& reset : Resets())
        reset();
}

}  // namespace engine
