#pragma once
// A stand-in server over a fresh accounts file, on a clock the test moves, with the shipped settings and any overrides.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/device.h"
#include "platform/temp_folder.h"
#include "server/config/server_config.h"
#include "server/game_requests.h"
#include "server/handler/handler.h"

namespace server::testing {

/// 2027-01-01 00:00 UTC, a Friday.
inline constexpr std::int64_t START = 1'798'761'600;
/// The server's machine is three hours east of UTC, so its calendar day turns at 21:00 UTC.
inline constexpr int ZONE_SECONDS = 3 * 3600;
inline constexpr std::int64_t HOUR = 3600;

inline std::string ShippedServerSettings() {
    std::ifstream in(SourceContent() / "server.toml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServerFixture : public ::testing::Test {
  protected:
    ServerFixture() { Start(); }

    /// A new server over the same accounts file, as after a restart, with the settings laid over the shipped ones.
    void Start(const std::string& overrides = {}) {
        handler.reset();
        handler = std::make_unique<Handler>(ServerConfigFromText(ShippedServerSettings(), overrides),
                                            folder / "server.sqlite", clock);
    }

    std::string Ask(const std::string& query) { return handler->Answer(query); }

    /// The reply as the game reads it; fails the test when the game could not read it.
    std::map<std::string, std::string> Read(const std::string& query) {
        const std::string body = Ask(query);
        auto fields = ReadReply(body);
        EXPECT_TRUE(fields) << "unreadable: " << body;
        return fields.value_or(std::map<std::string, std::string>{});
    }

    /// A device that has logged in once and holds the id it was given.
    Device NewPlayer(std::string_view firstName = "Player") {
        Device device;
        device.userId = Read(device.Login(firstName))["uid"];
        return device;
    }

    int Gold(const Device& device) { return std::stoi(Read(device.Query("select", {{"level", "-1"}}))["gold"]); }

    platform::testing::TempFolder folder;
    platform::ManualClock clock{static_cast<double>(START), ZONE_SECONDS};
    std::unique_ptr<Handler> handler;
};

}  // namespace server::testing
