/*
 * Writes each analytics call as one JSON object with an "event" member that names its kind. Enum
 * arguments become words through the two tables, and other arguments are passed on as given. The
 * calls share only the record, so they may come in any sequence.
 */
#include "platform/sandbox/sandbox_game_analytics.h"

namespace platform {
namespace {

// Indexed by the numeric value of ProgressionStatus, so a value of 2 gives "fail"; a new or moved
// enumerator needs the same change here.
constexpr const char* STATUS_NAMES[] = {"start", "complete", "fail"};
// Indexed by ResourceFlow in the same way: 0 gives "source" and 1 gives "sink".
constexpr const char* FLOW_NAMES[] = {"source", "sink"};

}  // namespace

SandboxGameAnalytics::SandboxGameAnalytics(std::filesystem::path file, const WallClock& clock, std::uintmax_t capBytes)
    : record_(std::move(file), clock, capBytes) {}

void SandboxGameAnalytics::Initialize() {
    record_.Write({{"event", "initialize"}});
}

void SandboxGameAnalytics::DesignEvent(std::string name) {
    record_.Write({{"event", "design"}, {"name", name}});
}

// Unlike the overload without a value, this one always writes "value", so a reader can tell a
// reported 0 from none.
void SandboxGameAnalytics::DesignEvent(std::string name, double value) {
    record_.Write({{"event", "design"}, {"name", name}, {"value", value}});
}

void SandboxGameAnalytics::ProgressionEvent(ProgressionStatus status, std::string progression) {
    record_.Write(
        {{"event", "progression"}, {"status", STATUS_NAMES[static_cast<int>(status)]}, {"progression", progression}});
}

// The direction is recorded in "flow" alone; the sign of the amount is neither checked nor
// changed.
void SandboxGameAnalytics::ResourceEvent(ResourceFlow flow, std::string currency, float amount, std::string itemType,
                                         std::string itemId) {
    record_.Write({{"event", "resource"},
                   {"flow", FLOW_NAMES[static_cast<int>(flow)]},
                   {"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId}});
}

void SandboxGameAnalytics::BusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                                         std::string cartType) {
    record_.Write({{"event", "business"},
                   {"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId},
                   {"cartType", cartType}});
}

}  // namespace platform
