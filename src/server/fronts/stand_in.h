#pragma once
/// The stand-in server as the game runs it in its own process: the shipped server settings with the game's own
/// secrets, the accounts in a file of the player's data folder, the built-in pictures, and the in-process front.
#include "platform/device.h"
#include "platform/http.h"
#include "server/fronts/in_process_server.h"
#include "server/fronts/site.h"
#include "server/handler/handler.h"

#include <filesystem>
#include <memory>
#include <string>

namespace server {

/// What the game and the server must share; in one process the game's settings decide them.
struct SharedSecrets {
    std::string appSecret;
    std::string key;
    std::string iv;
};

class StandIn {
  public:
    static constexpr const char* ACCOUNTS_FILE = "server.sqlite";

    /// `content` holds server.toml and the baked pictures; `web` takes every address but the stand-in's. Throws
    /// when the settings or the accounts file cannot be used.
    StandIn(const std::filesystem::path& content, const std::filesystem::path& accounts,
            const platform::WallClock& clock, const SharedSecrets& secrets, platform::Http& web);

    platform::Http& http() { return front_; }

  private:
    Handler handler_;
    Site site_;
    InProcessServer front_;
};

}  // namespace server
