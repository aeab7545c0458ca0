// The social network: the SDK's start, the social sign-in and sign-out, the profile that leads to a login with the
// social id, invitations and posts. Every answer of the SDK comes back through a weak handle, so an answer that
// arrives after the store is gone does nothing.
#include <nlohmann/json.hpp>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/player/store_kind.h"
#include "core/roles/app_analytics.h"
#include "core/roles/social_login.h"
#include "core/windows/service_error_code.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/key_value_store.h"
#include "platform/services.h"

namespace core {
namespace {

/// Calls `action` on the store when it is still there.
template <class Action>
auto OnStore(SocialManager& owner, Action action) {
    return [self = engine::RefTo(owner), action](const auto&... answer) {
        if (SocialManager* live = self.TryGet()) action(*live, answer...);
    };
}

void RefreshLoginWindow(const engine::Scene& scene) {
    if (SocialLogin* window = scene.FindOfType<SocialLogin>()) window->UpdateFBButtonsState();
}

AppAnalytics* AnalyticsWrapper(const engine::Scene& scene) {
    if (const GameManager* manager = GameManager::Instance())
        if (AppAnalytics* wrapper = manager->AnalyticsWrapper()) return wrapper;
    return scene.FindOfType<AppAnalytics>();
}

}  // namespace

platform::SocialNetwork* SocialManager::SocialSdk() {
    return platform::Services::Current().social;
}

void SocialManager::InitFB() {
    platform::SocialNetwork* social = SocialSdk();
    if (!social) return;
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    social->Init(OnStore(*this, [](SocialManager& self) { self.InitCallback(); }),
                 OnStore(*this, [](SocialManager& self, bool isGameShown) { self.OnHideGame(isGameShown); }));
}

void SocialManager::InitCallback() {
    platform::SocialNetwork* social = SocialSdk();
    if (social && social->IsInitialized()) {
        social->ActivateApp();
    } else {
        engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void SocialManager::OnHideGame(bool isGameShown) {
    scene().clock().SetTimeScale(isGameShown ? 1 : 0);
}

void SocialManager::LoginFB() {
    if (!IsConnection()) {
        ServicesMessage(ServiceErrorCode::error_intenet);
        return;
    }
    platform::SocialNetwork* social = SocialSdk();
    if (!social || social->IsLoggedIn()) return;
    social->LogInWithReadPermissions(
        {READ_PERMISSIONS.begin(), READ_PERMISSIONS.end()},
        OnStore(*this, [](SocialManager& self, const platform::LoginResult& result) { self.AuthCallback(result); }));
}

void SocialManager::AuthCallback(const platform::LoginResult& /*result*/) {
    // A failed sign-in leaves nobody signed in, so the SDK's state alone tells.
    const platform::SocialNetwork* social = SocialSdk();
    const auto token = social && social->IsLoggedIn() ? social->CurrentAccessToken() : std::nullopt;
    if (!token) {
        engine::Log::Info("User cancelled login");
        return;
    }
    engine::Log::Info(token->userId);
    for (const std::string& permission : token->permissions)
        engine::Log::Info(permission);
    RefreshLoginWindow(scene());
    ConnectToFacebook();
}

void SocialManager::ConnectToFacebook() {
    engine::Log::Info("SM ConnectToFacebook");
    platform::SocialNetwork* social = SocialSdk();
    if (!social) return;
    social->Get(
        std::string(PROFILE_QUERY), {},
        OnStore(*this, [](SocialManager& self, const platform::GraphResult& result) { self.GetMyProfile(result); }));
}

std::optional<std::string> SocialManager::TakeSocialProfile(const std::string& rawResult) {
    const nlohmann::json profile = nlohmann::json::parse(rawResult, nullptr, false);
    if (!profile.is_object()) return std::nullopt;
    core::SocialData* own = OwnProfile();
    try {
        const std::string firstName = profile.at("first_name").get<std::string>();
        if (own) own->FirstName = firstName;
        const std::string lastName = profile.at("last_name").get<std::string>();
        if (own) own->LastName = lastName;
        const std::string photo = profile.at("picture").at("data").at("url").get<std::string>();
        if (own) own->Photo = photo;
        platform::KeyValueStore& secure = Secure();
        secure.SetString("FirstName", firstName);
        secure.SetString("LastName", lastName);
        secure.SetString("Photo", photo);
        const nlohmann::json& id = profile.at("id");
        return id.is_string() ? id.get<std::string>() : id.dump();
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning("SM the social profile stops short: {}", error.what());
        return std::nullopt;
    }
}

void SocialManager::GetMyProfile(const platform::GraphResult& result) {
    if (!result.error.empty() || result.cancelled) return;
    const std::optional<std::string> id = TakeSocialProfile(result.rawResult);
    if (!id) return;
    // The game server answers with the game account of this social id, whatever the request rule would say.
    PendingRequest request;
    request.socialNetNew = std::string(SocialName(Social::Facebook));
    request.userIdNew = *id;
    StartLogin(std::move(request));
}

void SocialManager::LogoutFB() {
    if (!IsConnection()) {
        ServicesMessage(ServiceErrorCode::error_intenet);
        return;
    }
    platform::SocialNetwork* social = SocialSdk();
    if (!social || !social->IsLoggedIn()) return;
    social->LogOut();
    RefreshLoginWindow(scene());
}

void SocialManager::InviteFriends() {
    const std::string message = engine::Localization::Instance().Get(INVITE_MESSAGE_TERM);
    if (!IsConnection()) {
        ServicesMessage(ServiceErrorCode::error_intenet);
        return;
    }
    platform::SocialNetwork* social = SocialSdk();
    if (!social) return;
    if (!social->IsLoggedIn()) {
        // The invitation waits for a later press; the sign-in does not send it by itself.
        LoginFB();
        return;
    }
    social->AppRequest(message, {std::string(INVITE_FILTER)},
                       [](const platform::GraphResult& answer) { engine::Log::Info(answer.rawResult); });
    if (AppAnalytics* wrapper = AnalyticsWrapper(scene())) wrapper->FriendsInvitation();
}

void SocialManager::PostToWall(std::string text) {
    if (!IsConnection()) {
        ServicesMessage(ServiceErrorCode::error_intenet);
        return;
    }
    platform::SocialNetwork* social = SocialSdk();
    const GameManager* manager = GameManager::Instance();
    if (!social || !manager) return;
    // A post is a link to the game; without one there is nothing to share. A missing picture only leaves it plain.
    if (manager->googleUrl.empty()) {
        engine::Log::Warning("SM PostToWall: the game has no store link to share");
        return;
    }
    platform::FeedPost post;
    post.link = manager->googleUrl;
    post.linkName = manager->title;
    post.linkDescription = std::move(text);
    post.picture = manager->imageUrl;
    social->FeedShare(std::move(post));
}

}  // namespace core
