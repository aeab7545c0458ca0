/*
 * Creates the store's object, fills its fields from the settings while it is inactive, then
 * activates it. The store kind is the one setting checked here, against a fixed table.
 */
#include "scene/player_store.h"

#include "core/player/store_kind.h"

namespace scene {
namespace {

/// The configured store by its setting's text; "" lets the platform decide.
struct StoreSetting {
    std::string_view text;
    core::Store store;
};
constexpr StoreSetting STORE_SETTINGS[] = {
    {"", core::Store::Default}, {"GooglePlay", core::Store::GooglePlay}, {"AppStore", core::Store::AppStore}};

// Matches the whole text, case included: "AppStore" gives Store::AppStore, while "appstore"
// reaches the throw.
core::Store ConfiguredStore(const std::string& text) {
    for (const auto& [name, store] : STORE_SETTINGS)
        if (name == text) return store;
    throw core::SettingsError("app.store must be \"\", \"GooglePlay\" or \"AppStore\", not \"" + text + "\"");
}

}  // namespace

core::SocialManager& BuildPlayerStore(engine::Scene& scene, const core::Settings& settings) {
    engine::Object& object = scene.Create("SocialManager");
    // Built inactive, so that its creation steps see the settings.
    object.SetActive(false);
    auto& store = object.Add<core::SocialManager>();
    store.serverIp = settings.String("server.ping_host");
    store.serverPort = static_cast<int>(settings.Int("server.ping_port"));
    // An unknown store name throws here, before activation, so the object is left inactive with
    // the later fields unset.
    store.store = ConfiguredStore(settings.String("app.store"));
    store.supportEmail = settings.String("links.support_email");
    store.title = settings.String("app.title");
    object.SetActive(true);
    return store;
}

}  // namespace scene
