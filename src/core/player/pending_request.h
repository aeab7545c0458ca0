#pragma once
/// What a login carries: the optional arguments of the server client's login routine. Each field has a "none"
/// value, and the login runs only the parts that differ from it, once its reply has been handled.
#include <string>

namespace core {

struct PendingRequest {
    /// A select of this level when above 0.
    int level = 0;
    /// A gold request: the item name, and for a store purchase its lot, transaction and signature.
    std::string target;
    std::string lot;
    std::string transactionID;
    std::string sig;
    /// A use request: item names joined by ",".
    std::string targets;
    std::string give_target;
    std::string wheel_target;
    bool leaderboard = false;
    /// A request of the promotion timers.
    bool action = false;
    /// The social login's own arguments; the request rule always leaves them empty.
    std::string socialNetNew;
    std::string userIdNew;

    friend bool operator==(const PendingRequest&, const PendingRequest&) = default;
};

}  // namespace core
