/*
 * Builds the in-process server by loading the settings, putting the caller's secrets in place of
 * the file's, and chaining handler, site and front. Each refers to the one before, so their
 * declaration order matters.
 */
#include "server/fronts/stand_in.h"

#include "server/config/server_config.h"

namespace server {
namespace {

ServerConfig WithSecrets(ServerConfig config, const SharedSecrets& secrets) {
    config.appSecret = secrets.appSecret;
    config.key = secrets.key;
    config.iv = secrets.iv;
    return config;
}

}  // namespace

StandIn::StandIn(const std::filesystem::path& content, const std::filesystem::path& accounts,
                 const platform::WallClock& clock, const SharedSecrets& secrets, platform::Http& web)
    : handler_(WithSecrets(LoadServerConfig(content / "server.toml"), secrets), accounts, clock),
      site_(handler_, PictureFolder(content / "art" / "avatar"), PictureFolder(content / "art" / "actions")),
      front_(site_, &web) {}

}  // namespace server
