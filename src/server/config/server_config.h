#pragma once
/// The stand-in server's settings: content/server.toml as shipped, with an optional file of overrides laid over it.
/// The whole file is checked before anything uses it; an error names the file, the key and what was expected.
#include "server/catalogue/catalogue.h"
#include "server/catalogue/grant.h"
#include "server/catalogue/promotion.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class ServerConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// How often a thing may happen to one account in one calendar day.
struct DailyLimits {
    int videos = 0;
    int dayBonus = 0;
    int taskReward = 0;
    int freeSpins = 0;
};

struct ServerConfig {
    std::string version;  // the least app version served, as a decimal number
    std::string appSecret;
    std::string key;  // the payload cipher's key and initialisation vector, base64
    std::string iv;
    std::string receiptPublicKey;
    std::vector<std::string> blocked;
    std::vector<Promotion> promotions;
    Grant start;  // what a new account holds
    DailyLimits daily;
    int dayBonusGold = 0;
    int taskRewardGold = 0;
    int starGold = 0;
    int starGoldFromLevel = 0;
    Catalogue catalogue;

    bool IsBlocked(std::string_view accountId) const;
};

ServerConfig LoadServerConfig(const std::filesystem::path& shipped, const std::filesystem::path& overrides = {});
/// The same from texts; errors name the shipped text "server.toml" and the other "overrides".
ServerConfig ServerConfigFromText(std::string_view shipped, std::string_view overrides = {});

}  // namespace server
