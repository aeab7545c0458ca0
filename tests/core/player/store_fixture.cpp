#include "core/player/store_fixture.h"

#include <fmt/format.h>

#include "core/windows/service_error_code.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace core::testing {

// Lists only what is set, in a fixed order, so tests can compare exact text: an empty request
// gives Login() and one with only targets gives Login(targets=buy_booster_back). Level 0 counts as
// not set.
std::string FakeGameServer::Describe(const PendingRequest& request) {
    std::vector<std::string> parts;
    if (request.level != 0) parts.push_back(fmt::format("level={}", request.level));
    const std::pair<const char*, const std::string*> texts[] = {{"target", &request.target},
                                                                {"lot", &request.lot},
                                                                {"transactionID", &request.transactionID},
                                                                {"sig", &request.sig},
                                                                {"targets", &request.targets},
                                                                {"give_target", &request.give_target},
                                                                {"wheel_target", &request.wheel_target},
                                                                {"socialNetNew", &request.socialNetNew},
                                                                {"userIdNew", &request.userIdNew}};
    for (const auto& [name, value] : texts)
        if (!value->empty()) parts.push_back(fmt::format("{}={}", name, *value));
    if (request.leaderboard) parts.emplace_back("leaderboard");
    if (request.action) parts.emplace_back("action");
    return fmt::format("Login({})", fmt::join(parts, ","));
}

// The request is taken by value because the routine lives on over several frames, after the
// caller's own object may be gone.
engine::Routine FakeGameServer::Login(PendingRequest request) {
    calls.push_back(Describe(request));
    IsLoggedIn = false;
    // Raised as soon as the login starts, so a test that later finds it false knows that the store
    // lowered it.
    if (SocialManager::Instance) SocialManager::Instance->isConnected = true;
    // Even with the gate open, a login does not end in the frame in which it began.
    co_await engine::NextFrame();
    co_await engine::Until(replies);
    // A transport error matches neither branch: the routine just ends with IsLoggedIn still false,
    // and the store has to notice that.
    if (loginEnd == LoginEnd::Reply) IsLoggedIn = true;
    if (loginEnd == LoginEnd::Block && SocialManager::Instance)
        SocialManager::Instance->ServicesMessage(ServiceErrorCode::error_block);
}

// Records and ends without waiting, like the routines below. The co_return is what makes the
// function a coroutine at all.
engine::Routine FakeGameServer::UpdateData(int level, int stars, int points, bool synchronization) {
    calls.push_back(fmt::format("UpdateData({},{},{},{})", level, stars, points, synchronization ? "True" : "False"));
    co_return;
}

engine::Routine FakeGameServer::SelectData(int level) {
    calls.push_back(fmt::format("SelectData({})", level));
    co_return;
}

// Empty arguments still leave their commas, so a call with only a target x reads GoldData(x,,,).
engine::Routine FakeGameServer::GoldData(std::string target, std::string lot, std::string transactionID,
                                         std::string sig) {
    calls.push_back(fmt::format("GoldData({},{},{},{})", target, lot, transactionID, sig));
    co_return;
}

engine::Routine FakeGameServer::GiveData(std::string target) {
    calls.push_back(fmt::format("GiveData({})", target));
    co_return;
}

engine::Routine FakeGameServer::UseData(std::string targets) {
    calls.push_back(fmt::format("UseData({})", targets));
    co_return;
}

engine::Routine FakeGameServer::WheelData(std::string target) {
    calls.push_back(fmt::format("WheelData({})", target));
    co_return;
}

engine::Routine FakeGameServer::LeaderbordData() {
    calls.push_back("LeaderbordData()");
    co_return;
}

engine::Routine FakeGameServer::OptionsData(int tutorial, int story) {
    calls.push_back(fmt::format("OptionsData({},{})", tutorial, story));
    co_return;
}

engine::Routine FakeGameServer::ActionTimer() {
    calls.push_back("ActionTimer()");
    co_return;
}

engine::Routine FakeGameServer::MinVersion() {
    calls.push_back("MinVersion()");
    co_return;
}

StoreTest::StoreTest() {
    services.secure = &secure;
    services.preferences = &preferences;
    services.clock = &wallClock;
    services.reachability = &reachability;
    services.random = &random;
    services.ping = &ping;
    services.links = &links;
    services.app = {"1.0", "android", "com.example.patience", "English"};
    installed_ = std::make_unique<platform::Services::Install>(services);
    logId_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
        lines.emplace_back(text);
        if (type == engine::LogType::Error || type == engine::LogType::Exception) failures.emplace_back(text);
    });
    MakeScene();
}

StoreTest::~StoreTest() {
    // The scene ends while the device stand-ins it uses are still installed.
    scene_.reset();
    // Follows the end of the scene, so lines logged during it are still collected. The handler
    // writes into this object's vectors and must be gone before they are.
    engine::Log::RemoveHandler(logId_);
}

void StoreTest::MakeScene() {
    scene_ = std::make_unique<engine::Scene>(assets);
    scene_->Create("EventManager").Add<EventManager>();
}

void StoreTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so code that runs in the frame already sees the new time.
        wallClock.Advance(FRAME);
        scene_->Frame(FRAME);
    }
}

void StoreTest::RunFor(double seconds) {
    // The added half rounds to the nearest frame: 1.6 s gives 96. Plain truncation could lose one
    // when the division falls just short.
    Frames(static_cast<int>(seconds / FRAME + 0.5));
}

SocialManager& StoreTest::Restart(bool withServer) {
    // Both pointers lead into the old scene, so they are cleared with it. References that a test
    // took earlier are dead from here on.
    scene_.reset();
    store_ = nullptr;
    server_ = nullptr;
    MakeScene();
    return MakeStore(withServer);
}

SocialManager& StoreTest::MakeStore(bool withServer) {
    if (withServer) {
        server_ = &scene_->Create("NetworkApi").Add<FakeGameServer>();
        server_->host = "games.example.org/facebook";
    }
    engine::Object& holder = scene_->Create("SocialManager");
    // Kept inactive until the address, the port and the server are filled in, so that the store
    // does not start without them.
    holder.SetActive(false);
    store_ = &holder.Add<SocialManager>();
    store_->serverIp = "192.0.2.1";
    store_->serverPort = 443;
    if (server_) store_->gameServer = engine::RefTo<GameServer>(*server_);
    holder.SetActive(true);
    return *store_;
}

// Takes the word after the prefix, so a line going on with error_buy and a bracketed text yields
// error_buy. If no space follows, the length becomes huge and substr stops at the end of the line.
std::vector<std::string> StoreTest::Messages() const {
    constexpr std::string_view PREFIX = "SM ServicesMessage - ";
    std::vector<std::string> codes;
    for (const std::string& line : lines)
        if (line.starts_with(PREFIX))
            codes.push_back(line.substr(PREFIX.size(), line.find(' ', PREFIX.size()) - PREFIX.size()));
    return codes;
}

}  // namespace core::testing
