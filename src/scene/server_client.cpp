/*
 * Creates the client inactive, splits the configured address into protocol and host, adds the
 * secrets, activates it and links it to the store.
 */
#include "scene/server_client.h"

#include <string>

namespace scene {
namespace {

constexpr std::string_view SCHEME_END = "://";

}  // namespace

online::NetworkApi& BuildServerClient(engine::Scene& scene, const core::Settings& settings,
                                      core::SocialManager& store) {
    engine::Object& object = scene.Create("NetworkApi");
    object.SetActive(false);
    auto& client = object.Add<online::NetworkApi>();
    // The address is "scheme://host/prefix": the scheme is the client's protocol, the rest its host.
    const std::string address = settings.String("server.address");
    // An empty address leaves the client's own protocol and host untouched.
    if (!address.empty()) {
        const std::size_t schemeEnd = address.find(SCHEME_END);
        if (schemeEnd == std::string::npos || schemeEnd == 0)
            throw core::SettingsError("server.address must read scheme://host/path, not \"" + address + "\"");
        client.protocol = address.substr(0, schemeEnd);
        client.host = address.substr(schemeEnd + SCHEME_END.size());
        while (!client.host.empty() && client.host.back() == '/')
            client.host.pop_back();
    }
    client.appSecret = settings.String("server.app_secret");
    client.key = settings.String("server.key");
    client.iv = settings.String("server.iv");
    object.SetActive(true);
    store.gameServer = engine::RefTo<core::GameServer>(client);
    return client;
}

}  // namespace scene
