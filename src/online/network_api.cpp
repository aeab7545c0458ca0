// The request frame that every method shares: the addresses, the common fields, the auth key's digest, sending,
// and the steps that each reply goes through before the method's own handling. The version request is here too,
// as it has nothing of its own.
#include "online/network_api.h"

#include <fmt/format.h>

#include "core/crypto/crypt.h"
#include "core/crypto/md5.h"
#include "core/player/social_manager.h"
#include "core/windows/service_error_code.h"
#include "engine/log.h"
#include "engine/static_reset.h"
#include "platform/http.h"
#include "platform/services.h"

namespace online {
namespace {

// Both are static and outlast the component, so they are emptied here rather than by a destructor.
const engine::StaticReset resetStatics{[] {
    NetworkApi::Instance = nullptr;
    NetworkApi::GoldFlow.Clear();
}};

/// Whether the app's version is older than the server's; ReplyError when either does not read as a number.
bool AppIsOutdated(const ServerReply& reply) {
    const std::string& server = reply.Text("version");
    const auto serverVersion = ServerReply::ReadDouble(server);
    if (!serverVersion) throw ReplyError("\"version\" of the reply is not a number");
    const std::string& app = platform::Services::Current().app.version;
    const auto appVersion = ServerReply::ReadDouble(app);
    if (!appVersion) throw ReplyError(fmt::format("the app's version {} is not a number", app));
    // The versions compare as decimal numbers: an app at 1.2 is outdated for a server at 1.3,
    // while an equal or newer app passes.
    return *appVersion < *serverVersion;
}

}  // namespace

void NetworkApi::Start() {
    // Numbers are read and written in the plain C locale throughout, so there is no culture to set.
    Instance = this;
}

void NetworkApi::OnDestroy() {
    // The test matters when a second client has started before this one is destroyed: the newer
    // one must stay registered.
    if (Instance == this) Instance = nullptr;
}

std::string NetworkApi::BaseAddress() const {
    return fmt::format("{}://{}/{}", protocol, host, serverUrl);
}

std::string NetworkApi::AvatarAddress(std::string_view file) const {
    return fmt::format("{}://{}/{}/{}", protocol, host, avatarUrl, PictureFileName(file));
}

std::string NetworkApi::ActionImageAddress(std::string_view file) const {
    return fmt::format("{}://{}/{}/{}", protocol, host, actionsUrl, PictureFileName(file));
}

std::string NetworkApi::GetHashMd5(std::string_view text) {
    return core::GetHashMd5(text);
}

std::string NetworkApi::Platform() {
    return platform::Services::Current().app.platform;
}

void NetworkApi::ErrorServer(std::string_view message) {
    engine::Log::Error(message);
}

core::SocialManager& NetworkApi::Player() {
    // Throws instead of giving null, so calls belong inside Guarded. Code that runs outside it,
    // such as the end of WheelData, tests SocialManager::Instance itself.
    if (!core::SocialManager::Instance) throw ReplyError("there is no player-state store to write the reply into");
    return *core::SocialManager::Instance;
}

void NetworkApi::RestoreGold(core::SocialManager& store) {
    // Undoes the -1 that StartCarried puts into gold and give_gold while a gold request is on its
    // way.
    store.gold = store.GetGold();
    store.give_gold = 0;
}

RequestUrl NetworkApi::Begin(std::string_view method) const {
    const core::SocialManager& store = Player();
    RequestUrl url(BaseAddress(), method);
    url.Field("social_net", store.socialNet).Field("user_id", store.UserId);
    return url;
}

// Takes the url that Begin opened, after the method has added its own fields. AuthKey is read at
// this moment, so a request built after an account switch carries the new account's digest.
std::string NetworkApi::End(RequestUrl url) const {
    url.Field("platform", Platform()).Field("auth_key", AuthKey).Field("session_key", SESSION_KEY);
    return url.Text();
}

std::shared_ptr<platform::HttpRequest> NetworkApi::Send(const std::string& url) {
    if (platform::Http* http = platform::Services::Current().http) return http->Get(url);
    // A request object that has already failed lets callers wait and test Succeeded in the same
    // way as for a real one, with no null to check.
    auto failed = std::make_shared<platform::HttpRequest>();
    failed->Fail("no web client");
    return failed;
}

void NetworkApi::HandledFailure(const Frame& frame, std::string_view message) {
    // Effects come first because Player may throw when there is no store; by then the method has
    // already restored its gold or raised its error event. The login passes no effects, hence the
    // test.
    if (frame.effects) frame.effects();
    if (!message.empty()) Player().ServicesMessage(message);
}

std::optional<ServerReply> NetworkApi::Settle(const platform::HttpRequest& request, const Frame& frame) {
    // The empty reply and "block" are tested on the raw text before parsing, because Read throws
    // for text that it cannot parse, and the method's effects would then not run.
    if (request.text.empty()) {
        HandledFailure(frame, {});
        ErrorServer(frame.emptyLine);
        return std::nullopt;
    }
    if (request.text == BLOCK_REPLY) {
        HandledFailure(frame, core::ServiceErrorCode::error_block);
        return std::nullopt;
    }
    return Read(request, frame);
}

std::optional<ServerReply> NetworkApi::Read(const platform::HttpRequest& request, const Frame& frame) {
    std::optional<ServerReply> reply = ServerReply::Parse(request.text);
    if (!reply) throw ReplyError("the reply cannot be read");
    // An outdated app gets the service message and nothing else: the reply is dropped before the
    // method writes any of it into the store.
    if (AppIsOutdated(*reply)) {
        HandledFailure(frame, core::ServiceErrorCode::error_version);
        return std::nullopt;
    }
    return reply;
}

// A `co_await` cannot stand inside the plain `body`, so a routine guards the building of its
// request, waits outside, and guards the reply separately. Whatever `body` wrote before it threw
// stays written, which is why callers track progress in flags such as `balance` or `ended`.
// Exceptions of other types pass through.
bool NetworkApi::Guarded(std::string_view method, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const ReplyError& error) {
        engine::Log::Error("NA {}: {}; the request ends here", method, error.what());
    } catch (const core::CryptError& error) {
        engine::Log::Error("NA {}: the payload cannot be enciphered: {}", method, error.what());
    }
    return false;
}

engine::Routine NetworkApi::MinVersion() {
    engine::Log::Info("<color=green> NA MinVersion </color>");
    // Built without Begin and End, as it names no player and no key. Begin would also throw
    // without a store, and this line is outside Guarded.
    const auto request = Send(RequestUrl(BaseAddress(), "version").Text());
    co_await engine::Until(*request);
    if (!request->Succeeded()) co_return;
    // The returned reply is dropped on purpose: the shared steps already log an empty reply and
    // show the block or version message.
    Guarded("version", [&] { Settle(*request, {"Error on the game server! (метод version)", {}}); });
}

}  // namespace online
