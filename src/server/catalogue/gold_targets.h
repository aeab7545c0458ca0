#pragma once
/// What each target of a gold request costs and gives, and the limits some of them have per day. A target that the
/// table lacks is refused; credited purchases ("buy_gold") are handled apart.
#include "server/catalogue/grant.h"
#include "server/config/server_config.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The "result" values of the replies.
inline constexpr std::string_view RESULT_GOLD = "gold";        // accepted, no count changed
inline constexpr std::string_view RESULT_BOOSTER = "booster";  // accepted, a count changed
inline constexpr std::string_view RESULT_WHEEL = "wheel";      // a paid spin
inline constexpr std::string_view RESULT_UNDO = "undo";        // a paid undo
inline constexpr std::string_view RESULT_SUCCESS = "success";  // give, use and wheel requests
inline constexpr std::string_view RESULT_REFUSED = "refused";

inline constexpr std::string_view CREDIT_TARGET = "buy_gold";

enum class DailyKind { Video, DayBonus, TaskReward, FreeSpin };

/// The name that a day's count of the kind is kept under.
std::string_view DailyKindName(DailyKind kind);
int DailyLimit(const DailyLimits& limits, DailyKind kind);

struct GoldTarget {
    int price = 0;
    Grant grant;
    std::string_view result;
    std::optional<DailyKind> daily;
    bool addsSpin = false;  // a paid spin: one more wheel prize
};

using GoldTargets = std::map<std::string, GoldTarget, std::less<>>;

GoldTargets BuildGoldTargets(const ServerConfig& config);

}  // namespace server
