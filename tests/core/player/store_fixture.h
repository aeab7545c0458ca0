#pragma once
// A scene with the event bus, the player-state store and a stand-in game server, over device stand-ins that a
// test sets by hand: stores in memory, a clock, reachability and a ping that answers as told.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "engine/assets.h"
#include "engine/pending.h"
#include "engine/scene.h"
#include "platform/memory_store.h"
#include "platform/services.h"

namespace core::testing {

/// A ping whose answer the test gives: a number of milliseconds at once, or none ever.
class FakePing : public platform::Ping {
  public:
    std::optional<int> answer;
    std::vector<std::string> pinged;

    std::shared_ptr<platform::PingRequest> Start(std::string address, int port) override {
        pinged.push_back(address + ":" + std::to_string(port));
        auto request = std::make_shared<platform::PingRequest>();
        if (answer) request->Finish(*answer);
        return request;
    }
    void Poll() override {}
    bool Busy() const override { return false; }
    void WaitForActivity(int) override {}
};

class RecordingLinks : public platform::Links {
  public:
    std::vector<std::string> opened;
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
};

/// How the stand-in's logins end, once the test lets them.
enum class LoginEnd { Reply, TransportError, Block };

/// Something the test finishes by hand.
struct Gate : engine::Pending {
    bool open = true;
    bool IsDone() const override { return open; }
};

/// Records each routine it is asked for as "Name(arguments)"; its logins end as `loginEnd` says.
class FakeGameServer : public GameServer {
  public:
    std::vector<std::string> calls;
    LoginEnd loginEnd = LoginEnd::Reply;
    /// A login ends in the first frame after it started in which the gate is open.
    Gate replies;

    static std::string Describe(const PendingRequest& request);

    engine::Routine Login(PendingRequest request) override;
    engine::Routine UpdateData(int level, int stars, int points, bool synchronization) override;
    engine::Routine SelectData(int level) override;
    engine::Routine GoldData(std::string target, std::string lot, std::string transactionID, std::string sig) override;
    engine::Routine GiveData(std::string target) override;
    engine::Routine UseData(std::string targets) override;
    engine::Routine WheelData(std::string target) override;
    engine::Routine LeaderbordData() override;
    engine::Routine OptionsData(int tutorial, int story) override;
    engine::Routine ActionTimer() override;
    engine::Routine MinVersion() override;
};

class StoreTest : public ::testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60;

    StoreTest();
    ~StoreTest() override;

    engine::Scene& scene() { return *scene_; }
    void Frames(int count = 1);
    void RunFor(double seconds);
    /// Makes the store (and, unless told not to, the stand-in server) as the scene builder would.
    SocialManager& MakeStore(bool withServer = true);
    /// Ends the scene and starts a new one on the same device, as the app does when it is opened again.
    SocialManager& Restart(bool withServer = true);
    SocialManager& store() { return *store_; }
    FakeGameServer& server() { return *server_; }
    /// The log lines of the run, of every type, in order, and the errors and failures among them.
    std::vector<std::string> lines;
    std::vector<std::string> failures;
    /// The codes of the service errors shown, in order.
    std::vector<std::string> Messages() const;

    platform::MemoryStore secure, preferences;
    platform::ManualClock wallClock{1'798'761'600};
    platform::FixedReachability reachability{true};
    platform::Random random{7};
    FakePing ping;
    RecordingLinks links;
    platform::Services services;
    engine::PlainAssets assets;

  private:
    void MakeScene();

    std::unique_ptr<platform::Services::Install> installed_;
    std::unique_ptr<engine::Scene> scene_;
    SocialManager* store_ = nullptr;
    FakeGameServer* server_ = nullptr;
    int logId_ = 0;
};

}  // namespace core::testing
