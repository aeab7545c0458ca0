#pragma once
/// The stand-in game server: answers the game's eleven methods from its accounts, each request in one transaction.
/// Both fronts, in the game's process and over the network, hand it the query of api/index2.php; it may be called
/// from several threads at once and takes them one at a time.
#include "platform/device.h"
#include "server/accounts/ledger.h"
#include "server/catalogue/gold_targets.h"
#include "server/config/server_config.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

class Query;
class Reply;

/// The id that a device holds before its first login; it never names an account.
inline constexpr std::string_view NEW_DEVICE_ID = "0000";
/// The whole reply to every request of a blocked account; the game then shows its message and quits.
inline constexpr std::string_view BLOCKED_REPLY = "block";

class Handler {
  public:
    /// `clock` gives the time and, in its zone, the calendar day that the daily limits count by.
    Handler(ServerConfig config, const std::filesystem::path& database, const platform::WallClock& clock);

    /// The reply body. "" answers a request that it cannot serve: a wrong auth key, an unknown account or method,
    /// a query that does not read, a failure on the way; "block" answers every request of a blocked account.
    std::string Answer(std::string_view query);

    const ServerConfig& config() const { return config_; }

  private:
    /// What every method but login and version works on.
    struct Request {
        const Query& query;
        Account& account;
        std::int64_t now;  // Unix seconds
        std::string day;   // the local calendar day, as 2027-01-31
    };
    using Method = std::string (Handler::*)(Request&);
    struct MethodName {
        std::string_view name;
        Method method;
    };
    static const MethodName METHODS[];

    std::string Serve(const Query& query);
    bool KeyMatches(std::string_view userId, std::string_view authKey) const;

    std::string Login(const Query& query, std::int64_t now);
    std::string Gold(Request& request);
    std::string Give(Request& request);
    std::string Use(Request& request);
    std::string Wheel(Request& request);
    std::string Select(Request& request);
    std::string Leaderboard(Request& request);
    std::string Action(Request& request);
    std::string Update(Request& request);
    std::string Options(Request& request);

    /// Whether one more of a day's limited grant is left; if so it is counted.
    bool TakeDaily(Request& request, DailyKind kind);
    /// The reply to a purchase or a video: what it credits, or a refusal.
    std::string Credit(Request& request, std::string_view lot, std::string_view transactionId, std::string_view sig);
    std::string GoldReply(const Account& account, std::string_view result) const;

    Reply Begin() const;
    /// The four magic cards with their counts and prices, and the two boosters.
    void AddCounts(Reply& reply, const Account& account) const;
    /// Both promotion slots, each name preceded by `prefix`; the second slot's names end in "2".
    void AddPromotions(Reply& reply, std::int64_t now, std::string_view prefix) const;
    std::string LocalDay(std::int64_t now) const;

    ServerConfig config_;
    GoldTargets targets_;
    const platform::WallClock& clock_;
    std::mutex mutex_;
    Ledger ledger_;
};

}  // namespace server
