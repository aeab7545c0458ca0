// The scene's game-server client: its address taken apart from the setting, and handed to the player-state store.
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "platform/memory_store.h"
#include "platform/services.h"
#include "scene/server_client.h"

namespace scene {
namespace {

// Builds the game-server client from settings text and checks how one address becomes a protocol,
// a host and a request URL. Build puts each test's own address over the one given here, while the
// secret and the iv must reach the client unchanged.
constexpr std::string_view SETTINGS = R"(
[server]
address = ""
app_secret = "k3d4p3q9c2m6z1r0o1a9l2m8j7o6j9g6"
key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="
iv = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8="
)";

class ServerClient : public ::testing::Test {
  protected:
    ServerClient() { services_.secure = &secure_; }

    online::NetworkApi& Build(const std::string& address) {
        core::Settings settings = core::Settings::FromText(SETTINGS);
        settings.Set("server.address", address);
        return BuildServerClient(scene_, settings, store_);
    }

    // The order matters: installed_ needs services_, scene_ needs assets_, and store_ lives in
    // scene_.
    platform::MemoryStore secure_;
    platform::Services services_;
    platform::Services::Install installed_{services_};
    engine::PlainAssets assets_;
    engine::Scene scene_{assets_};
    core::SocialManager& store_ = scene_.Create("SocialManager").Add<core::SocialManager>();
};

TEST_F(ServerClient, TakesItsSchemeAndHostFromTheAddressAndServesTheStore) {
    const online::NetworkApi& client = Build("http://127.0.0.1:8443/facebook/");
    // The address is split at "://". The port and path stay with the host, and the closing slash
    // is dropped so that BaseAddress can add its own.
    EXPECT_EQ(client.protocol, "http");
    EXPECT_EQ(client.host, "127.0.0.1:8443/facebook");
    EXPECT_EQ(client.BaseAddress(), "http://127.0.0.1:8443/facebook/api/index2.php");
    EXPECT_EQ(client.appSecret, "k3d4p3q9c2m6z1r0o1a9l2m8j7o6j9g6");
    EXPECT_EQ(client.iv, "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=");
    // Compares pointers: the store must hold this very client.
    EXPECT_EQ(store_.gameServer.TryGet(), &client);
    EXPECT_EQ(client.object().name(), "NetworkApi");
}

TEST_F(ServerClient, RefusesAnAddressWithoutAScheme) {
    EXPECT_THROW(Build("games.example.org/facebook"), core::SettingsError);
}

}  // namespace
}  // namespace scene
