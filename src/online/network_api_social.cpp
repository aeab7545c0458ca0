#include "online/network_api_social.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/player/social_manager.h"
#include "engine/log.h"
#include "platform/services.h"

namespace online {
namespace {

/// A JSON value that an answer gives as text or as a number, as text.
std::string Text(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Usable(const platform::GraphResult& result) {
    return result.error.empty() && !result.cancelled;
}

}  // namespace

void NetworkApiSocial::AskSocialGraph() {
    platform::SocialNetwork* social = core::SocialManager::SocialSdk();
    if (!social || !social->IsLoggedIn()) return;
    social->Get(std::string(core::SocialManager::PROFILE_QUERY), {}, GetProfile);
    social->Get(std::string(FRIENDS_QUERY), {}, GetFriends);
}

void NetworkApiSocial::GetProfile(const platform::GraphResult& result) {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store || !Usable(result)) return;
    store->TakeSocialProfile(result.rawResult);
}

void NetworkApiSocial::GetFriends(const platform::GraphResult& result) {
    engine::Log::Info("<color=green> NA GetFriends </color>");
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store || !Usable(result)) return;
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    try {
        for (const nlohmann::json& entry : answer.at("data")) {
            auto record = std::make_shared<core::SocialData>();
            record->ViewerId = Text(entry.at("id"));
            const std::string firstName = entry.at("first_name").get<std::string>();
            record->LastName = entry.at("last_name").get<std::string>();
            record->FirstName = firstName.empty() ? record->LastName : firstName;
            record->Photo = "";
            record->Points = -1;
            record->Stars = -1;
            store->SocialData[record->ViewerId] = std::move(record);
        }
    } catch (const nlohmann::json::exception& error) {
        // The friends taken before the faulty entry stay.
        engine::Log::Warning("<color=green> NA GetFriends </color> the friends list stops short: {}", error.what());
    }
}

}  // namespace online
