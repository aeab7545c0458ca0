/*
 * Gathers what can be asked for by name against gold into one map: purchases with their price, and
 * free daily gifts at price 0. Each entry also holds what is given, the kind of result and, for
 * the gifts, the daily count that limits them. A small table links each daily kind to its name and
 * its limit.
 */
#include "server/catalogue/gold_targets.h"

namespace server {
namespace {

constexpr std::string_view UNDO_TARGET = "buy_undo_move";
constexpr std::string_view SPIN_TARGET = "buy_spin_wheel";
constexpr std::string_view DAY_BONUS_TARGET = "give_gold_day_bonus";
constexpr std::string_view TASK_REWARD_TARGET = "give_gold_daylyReward";

struct DailyEntry {
    DailyKind kind;
    std::string_view name;
    // A pointer to a member, so one table serves whichever DailyLimits is passed to DailyLimit.
    int DailyLimits::*limit;
};
constexpr DailyEntry DAILY[] = {
    {DailyKind::Video, "video", &DailyLimits::videos},
    {DailyKind::DayBonus, "day_bonus", &DailyLimits::dayBonus},
    {DailyKind::TaskReward, "task_reward", &DailyLimits::taskReward},
    {DailyKind::FreeSpin, "free_spin", &DailyLimits::freeSpins},
};

// A kind without a row falls back to the first one, the video's name and limit, so a new DailyKind
// needs its own row in DAILY.
const DailyEntry& EntryOf(DailyKind kind) {
    for (const DailyEntry& entry : DAILY)
        if (entry.kind == kind) return entry;
    return DAILY[0];
}

}  // namespace

std::string_view DailyKindName(DailyKind kind) {
    return EntryOf(kind).name;
}

int DailyLimit(const DailyLimits& limits, DailyKind kind) {
    return limits.*EntryOf(kind).limit;
}

GoldTargets BuildGoldTargets(const ServerConfig& config) {
    const Catalogue& catalogue = config.catalogue;
    GoldTargets targets;
    // Boosters and continues act at once in the level, so the server only takes their price.
    for (const auto& [lot, price] : catalogue.instantPrices)
        targets[lot] = {price, {}, RESULT_GOLD, std::nullopt, false};
    for (std::size_t kind = 0; kind < catalogue.magic.size(); ++kind) {
        Grant card;
        card.cards[kind] = 1;
        targets[catalogue.magic[kind].lot] = {catalogue.magic[kind].price, card, RESULT_BOOSTER, std::nullopt, false};
    }
    for (const Pack& pack : catalogue.packs) {
        // A pack without a gold price is sold as a store product, which Catalogue::ProductGrant
        // answers for; listed here it would cost 0.
        if (pack.gold == 0) continue;
        const auto result = pack.contents.ChangesCounts() ? RESULT_BOOSTER : RESULT_GOLD;
        targets[pack.name] = {pack.gold, pack.contents, result, std::nullopt, false};
    }
    targets[std::string(UNDO_TARGET)] = {catalogue.undoPrice, {}, RESULT_UNDO, std::nullopt, false};
    targets[std::string(SPIN_TARGET)] = {catalogue.spinPrice, {}, RESULT_WHEEL, std::nullopt, true};
    Grant dayBonus;
    dayBonus.gold = config.dayBonusGold;
    // The price is 0, so the daily kind is what bounds this gift; the task reward below works the
    // same way.
    targets[std::string(DAY_BONUS_TARGET)] = {0, dayBonus, RESULT_GOLD, DailyKind::DayBonus, false};
    Grant taskReward;
    taskReward.gold = config.taskRewardGold;
    targets[std::string(TASK_REWARD_TARGET)] = {0, taskReward, RESULT_GOLD, DailyKind::TaskReward, false};
    return targets;
}

}  // namespace server
