#pragma once
/// One player's account on the server: profile, balances and progress marks. Levels, daily counts and credited
/// purchases are kept beside it by the ledger.
#include "server/catalogue/grant.h"

#include <array>
#include <cstdint>
#include <string>

namespace server {

struct Account {
    std::string id;
    std::string socialNet;  // "Guest", or the social network whose id the account took
    std::string firstName;
    std::string lastName;
    std::string avatar;  // a file of the avatar pictures
    std::string lang;
    std::string platform;
    std::string store;  // the store name its lots and wheel prizes carry
    std::int64_t gold = 0;
    std::array<std::int64_t, MAGIC_KINDS> cards{};
    std::int64_t extra5 = 0;
    std::int64_t joker = 0;
    int isPayment = 0;  // 1 once it paid real money
    int ad = 0;         // 1 once it bought the removal of interstitial adverts
    int tutorial = 0;
    int story = -1;
    std::int64_t paidSpins = 0;  // wheel prizes paid for and not yet drawn
    std::int64_t created = 0;    // Unix seconds

    /// Adds what the grant gives, keeping every count within what the game can hold.
    void Receive(const Grant& grant);
};

/// The most gold or cards an account holds: the game keeps them in 32-bit numbers.
inline constexpr std::int64_t MOST_HELD = 2'147'483'647;

}  // namespace server
