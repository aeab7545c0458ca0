#pragma once
/// What the device has saved of the player's progress and purse, read from the encrypted store as the next start
/// would read it, and the checks that the monkey and the killer make of it.
#include <array>
#include <optional>
#include <string>

#include "core/player/social_manager.h"
#include "platform/key_value_store.h"

namespace monkey {

struct StoredProgress {
    static constexpr int LEVELS = core::SocialManager::LEVEL_COUNT;
    std::array<int, LEVELS> stars{}, points{};
    /// Absent before the first start has written the records.
    std::optional<int> gold, life;

    static StoredProgress Read(const platform::KeyValueStore& secure);
    /// Level by level, the better of the two.
    void Raise(const StoredProgress& other);
    /// The first thing that is wrong with `now` against the best results seen before, or empty.
    std::string Fault(const StoredProgress& now) const;
};

}  // namespace monkey
