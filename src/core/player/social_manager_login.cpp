// The start-up: from the creation defaults to a loaded player, then a login or the offline set-up. Loading the
// records is social_manager_loading.cpp.
#include <numeric>

#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "platform/key_value_store.h"
#include "platform/services.h"

namespace core {
namespace {

const engine::StaticReset resetLoggedIn{[] { GameServer::IsLoggedIn = false; }};

/// The ping has this long to answer before the start-up stops waiting for it.
constexpr double PING_GIVE_UP_SECONDS = 1.0;
/// The login routine waits this long of game time, so that the ping has settled by then.
constexpr double LOGIN_DELAY_SECONDS = 1.5;
/// The fastest ping that counts as an answer, in milliseconds.
constexpr int MIN_ANSWERED_PING = 1;
/// Built-in avatars are numbered 1 to 10.
constexpr int AVATAR_COUNT = 10;

}  // namespace

void SocialManager::TakeCreationDefaults() {
    // The Android shop items on every platform; the login reply replaces them.
    itemsLot = itemsLotGooglePlay;
    itemsGold = itemsGoldGooglePlay;
    itemsPrice = itemsPriceGooglePlay;
    StartRoutine(CheckPing());
}

void SocialManager::Start() {
    // The app has opened the encrypted store with its password and salt, and numbers are read and written in the
    // plain C locale, so the login routine is all that is left to start.
    StartRoutine(LoginApi());
}

engine::Routine SocialManager::CheckPing() {
    platform::Ping* ping = platform::Services::Current().ping;
    if (!ping) co_return;
    const double started = clock().time();
    const auto request = ping->Start(serverIp, serverPort);
    for (;;) {
        if (request->IsDone()) {
            pingTime = request->milliseconds;
            co_return;
        }
        if (clock().time() - started > PING_GIVE_UP_SECONDS) co_return;
        co_await engine::EndOfFrame();
    }
}

engine::Routine SocialManager::LoginApi() {
    co_await engine::Seconds(LOGIN_DELAY_SECONDS);
    // The rest runs in one step, so no other component sees a half-loaded store.
    engine::Log::Info("SM LoginApi");
    LoadProfile();
    LoadRecords();
    ApplyStoreName();
    if (IsConnection() && pingTime >= MIN_ANSWERED_PING && pingTime < minPing) {
        engine::Log::Info("SM LoginApi Connect");
        StartLogin({}, true);
    } else {
        OfflineSetUp(true);
    }
}

void SocialManager::LoadProfile() {
    platform::KeyValueStore& secure = Secure();
    if (secure.GetString("UserId").empty()) {
        WriteFirstRun();
        AvatarStep();
    }
    socialNet = secure.GetString("socialNet");
    lang = secure.GetString("lang");
    language = secure.GetString("language");
    UserId = secure.GetString("UserId");
    if (secure.GetString("Avatar").empty() || secure.GetString("Photo").empty()) AvatarStep();

    auto own = std::make_shared<core::SocialData>();
    own->ViewerId = UserId;
    own->FirstName = secure.GetString("FirstName");
    own->LastName = secure.GetString("LastName");
    own->Photo = secure.GetString("Photo");
    own->Points = secure.GetInt("Points", 0);
    own->Stars = secure.GetInt("Stars", 0);
    own->CreatePhoto(secure.GetString("Avatar"), scene().assets());
    SocialData[own->ViewerId] = std::move(own);
}

void SocialManager::AvatarStep() {
    platform::Random* random = platform::Services::Current().random;
    const int avatar = random ? random->Range(1, AVATAR_COUNT + 1) : 1;
    const std::string number = IntText(avatar);
    // The address is made by the server client's parts; without a client there is no address to give.
    std::string photo;
    if (const GameServer* server = gameServer.TryGet())
        photo = fmt::format("{}://{}/{}/avatar{}.png", server->protocol, server->host, server->avatarUrl, number);
    platform::KeyValueStore& secure = Secure();
    secure.SetString("Avatar", number);
    secure.SetString("Photo", std::move(photo));
}

void SocialManager::OfflineSetUp(bool closingLogin) {
    engine::Log::Info("SM LoginApi NoConnect");
    topFriends.fill("0");
    topAll.fill("0");
    topFriends[0] = UserId;
    if (core::SocialData* own = OwnProfile()) own->Stars = std::accumulate(stars.begin(), stars.end(), 0);
    GameServer::IsLoggedIn = true;
    // The login clears the flag when it starts, in this frame, so the start gate waits for its reply.
    if (closingLogin && !isConnected && IsConnection()) StartLogin({}, true);
}

void SocialManager::StartLogin(PendingRequest request, bool startUp) {
    StartRoutine(RunLogin(std::move(request), startUp));
}

engine::Routine SocialManager::RunLogin(PendingRequest request, bool startUp) {
    if (GameServer* server = gameServer.TryGet()) co_await server->Login(request);
    if (GameServer::IsLoggedIn || leavingApp_) co_return;
    // A login without a usable reply would otherwise leave the loading window up for ever, and the store
    // connected, so that no later request would log in again.
    engine::Log::Warning("SM LoginApi the login ended without a reply; the game goes on offline");
    GameServer::IsLoggedIn = true;
    isConnected = false;
    if (startUp) OfflineSetUp(false);
}

}  // namespace core
