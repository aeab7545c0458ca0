/*
 * Turns the saved records of the secure store into plain numbers and judges them against earlier
 * ones. Read takes a reading, Fault compares it with the best results so far, and Raise folds it
 * into them, so a result once seen must still stand in later readings.
 */
#include "tools/monkey/stored_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/player/var_record.h"

namespace monkey {
namespace {

// The whole text must be a number: "12" gives 12, while "12x", an empty text or a value too large
// for an int gives nothing.
std::optional<int> Number(const core::VarRecord& record, const std::string& name) {
    const auto text = record.Find(name);
    if (!text) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

StoredProgress StoredProgress::Read(const platform::KeyValueStore& secure) {
    using core::SocialManager;
    StoredProgress progress;
    const auto results = core::VarRecord::Parse(secure.GetString(SocialManager::starsAndPointsZPPKey));
    for (int level = 1; level <= LEVELS; ++level) {
        // A missing or unreadable entry counts as 0, so a record lost after a win shows in Fault
        // as a fall, say from 3 stars to 0.
        progress.stars[level - 1] = Number(results, fmt::format("Stars{}", level)).value_or(0);
        progress.points[level - 1] = Number(results, fmt::format("Points{}", level)).value_or(0);
    }
    const auto group = core::VarRecord::Parse(secure.GetString(SocialManager::groupVarsZPPKey));
    progress.gold = Number(group, "gold");
    progress.life = Number(group, "life");
    return progress;
}

// Gold and lives are left out, since they may go down in play; Fault checks their range in the new
// reading alone.
void StoredProgress::Raise(const StoredProgress& other) {
    for (int i = 0; i < LEVELS; ++i) {
        stars[i] = std::max(stars[i], other.stars[i]);
        points[i] = std::max(points[i], other.points[i]);
    }
}

std::string StoredProgress::Fault(const StoredProgress& now) const {
    for (int i = 0; i < LEVELS; ++i) {
        if (now.stars[i] < stars[i])
            return fmt::format("the saved stars of level {} fell from {} to {}", i + 1, stars[i], now.stars[i]);
        if (now.points[i] < points[i])
            return fmt::format("the saved points of level {} fell from {} to {}", i + 1, points[i], now.points[i]);
    }
    if (now.gold && *now.gold < 0) return fmt::format("the saved gold is {}", *now.gold);
    if (now.life && (*now.life < 0 || *now.life > core::SocialManager::MAX_LIFE))
        return fmt::format("the saved lives are {}", *now.life);
    return {};
}

}  // namespace monkey
