// The level's own reports: its start, its end with the counters of the attempt, the level-up and a shared result.
#include <array>

#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "core/roles/level_screen.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/services.h"

namespace online {
namespace {

constexpr int FIRST_ROTATING_LEVEL = 7;
constexpr int EASY = 1;
/// From level 7 on the difficulty follows the level's remainder by 3: 1, 2, 0.
constexpr int DIFFICULTY_BY_REMAINDER[] = {3, 1, 2};

/// One quantity that the end of a level reports: its name in the design events, whether it was spent or earned,
/// its name among the first service's resources, and its value.
struct Quantity {
    const char* resource;
    bool earned;
    const char* resourceName;
    std::int32_t (*value)(const DevtodevTarnwick&);
};

/// In the order of the first series of design events, which is also the order of the first service's spent and
/// earned resources.
constexpr std::array<Quantity, 14> QUANTITIES{{
    // Gold from videos watched in the level raised the balance, so it is added back to what was spent.
    {"Gold", false, "Gold", [](const DevtodevTarnwick& a) { return a.spent_gold + a.video_gold; }},
    {"Extra5", false, "5 additional cards", [](const DevtodevTarnwick& a) { return a.additional_cards_5; }},
    {"Joker", false, "Joker", [](const DevtodevTarnwick& a) { return a.joker; }},
    {"Ropes_remover", false, "Ropes remover", [](const DevtodevTarnwick& a) { return a.ropes_remover; }},
    {"Key", false, "Key", [](const DevtodevTarnwick& a) { return a.key; }},
    {"Vine_remover", false, "Vine remover", [](const DevtodevTarnwick& a) { return a.vine_remover; }},
    {"Branch_remover", false, "Branch remover", [](const DevtodevTarnwick& a) { return a.branch_remover; }},
    {"Chain_remover", false, "Chain remover", [](const DevtodevTarnwick& a) { return a.chain_remover; }},
    {"Aside", false, "Aside", [](const DevtodevTarnwick& a) { return a.aside; }},
    {"Next_card", false, "Next card", [](const DevtodevTarnwick& a) { return a.next_card; }},
    {"FaceUp", false, "Face-up", [](const DevtodevTarnwick& a) { return a.faceup; }},
    {"Obstacles_remover", false, "Obstacles remover", [](const DevtodevTarnwick& a) { return a.obstacles_remover; }},
    {"Gold", true, "Gold", [](const DevtodevTarnwick& a) { return a.earned_gold; }},
    {"Stars", true, "Stars", [](const DevtodevTarnwick& a) { return a.stars; }},
}};
/// The second and third series list spent gold, earned gold and stars first.
constexpr std::array<int, 14> LATER_SERIES_ORDER{0, 12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

std::string SeriesOne(const Quantity& q, int level) {
    return fmt::format("Level_{}:{}:{}", level, q.earned ? "earned" : "spent", q.resource);
}

std::string SeriesTwo(const Quantity& q, int level) {
    return fmt::format("{}:{}:AtLevel_{}", q.resource, q.earned ? "Earned" : "Spent", level);
}

std::string SeriesThree(const Quantity& q, int level) {
    return fmt::format("{}:{}:AtLevel_{}", q.earned ? "Earned" : "Spent", q.resource, level);
}

}  // namespace

int DevtodevTarnwick::Difficulty(int level) {
    if (level < FIRST_ROTATING_LEVEL) return EASY;
    return DIFFICULTY_BY_REMAINDER[level % 3];
}

void DevtodevTarnwick::TakeStartLevelGold(std::int32_t gold) {
    start_level_gold = gold;
    startGoldTaken_ = true;
}

void DevtodevTarnwick::StartLevel(int level) {
    // A retry keeps the start window's gold: the counters of the attempts run on until a window's exit clears them.
    if (!startGoldTaken_)
        if (const core::SocialManager* store = core::SocialManager::Instance) TakeStartLevelGold(store->gold);
    const platform::Services& services = platform::Services::Current();
    if (services.devtodev) services.devtodev->StartProgressionEvent(fmt::format("Level {}", level), Difficulty(level));
    if (services.gameAnalytics)
        services.gameAnalytics->ProgressionEvent(platform::ProgressionStatus::Start, fmt::format("Level_{}", level));
}

void DevtodevTarnwick::EndLevel(int level, bool win) {
    const platform::Services& services = platform::Services::Current();
    if (services.devtodev) {
        platform::ResourceAmounts spent, earned;
        for (const Quantity& q : QUANTITIES)
            (q.earned ? earned : spent).emplace_back(q.resourceName, q.value(*this));
        services.devtodev->EndProgressionEvent(fmt::format("Level {}", level), win, std::move(spent),
                                               std::move(earned));
        services.devtodev->CurrencyAccrual(earned_gold, "Gold", platform::AccrualType::Earned);
    }
    if (services.gameAnalytics)
        services.gameAnalytics->ProgressionEvent(
            win ? platform::ProgressionStatus::Complete : platform::ProgressionStatus::Fail,
            fmt::format("Level_{}", level));
    for (const Quantity& q : QUANTITIES)
        Design(SeriesOne(q, level), q.value(*this));
    for (const int i : LATER_SERIES_ORDER)
        Design(SeriesTwo(QUANTITIES[i], level), QUANTITIES[i].value(*this));
    for (const int i : LATER_SERIES_ORDER)
        Design(SeriesThree(QUANTITIES[i], level), QUANTITIES[i].value(*this));
}

void DevtodevTarnwick::LevelUp(int level) {
    const int next = GetMaxLevel() + 1;
    if (level >= next) return;
    const core::SocialManager* store = core::SocialManager::Instance;
    const std::int32_t gold = store ? store->gold : 0;
    if (platform::DevtodevService* devtodev = platform::Services::Current().devtodev)
        devtodev->LevelUp(next, {{"Gold", gold}});
    Design(fmt::format("LevelUp:{}:Gold", next), gold);
}

void DevtodevTarnwick::Share(const core::LevelScreen& level) {
    const int n = level.CurrentLevel();
    const int score = level.AttemptScore();
    const int starsWon = level.GetStars();
    Report("Share", {{"Score", score}, {"Stars", starsWon}, {"Location", n}}, {});
    Design(fmt::format("Level_{}:Share:Score", n), score);
    Design(fmt::format("Level_{}:Share:Stars", n), starsWon);
    Design(fmt::format("Share:Level_{}:Score", n), score);
    Design(fmt::format("Share:Level_{}:Stars", n), starsWon);
}

}  // namespace online
