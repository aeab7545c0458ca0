#pragma once
// A scene with the event bus, the game manager, the analytics wrapper and the player-state store over device
// stand-ins: stores in memory, a wall clock, reachability, the stand-in social network in a temporary folder, and
// analytics services that record every report, of both services, into one list in the order sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "core/roles/level_screen.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/memory_store.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/services.h"
#include "platform/temp_folder.h"

namespace online::testing {

/// Both analytics services, each report one line: "dd custom App launch {"launch":"true"}", "ga design X = 3".
class RecordingAnalytics : public platform::DevtodevService, public platform::GameAnalyticsService {
  public:
    std::vector<std::string> sent;

    void Initialize(std::string appKey, std::string secretKey) override;
    void CustomEvent(std::string name, platform::EventParameters parameters) override;
    void StartProgressionEvent(std::string name, int difficulty) override;
    void EndProgressionEvent(std::string name, bool successfulCompletion, platform::ResourceAmounts spent,
                             platform::ResourceAmounts earned) override;
    void CurrencyAccrual(std::int32_t amount, std::string currencyName, platform::AccrualType type) override;
    void LevelUp(std::int32_t level, platform::ResourceAmounts resources) override;
    void InAppPurchase(std::string purchaseId, std::string purchaseType, std::int32_t purchaseAmount,
                       std::int32_t purchasePrice, std::string purchaseCurrency) override;
    void RealPayment(std::string paymentId, float inAppPrice, std::string inAppName,
                     std::string inAppCurrencyISOCode) override;

    void Initialize() override;
    void DesignEvent(std::string name) override;
    void DesignEvent(std::string name, double value) override;
    void ProgressionEvent(platform::ProgressionStatus status, std::string progression) override;
    void ResourceEvent(platform::ResourceFlow flow, std::string currency, float amount, std::string itemType,
                       std::string itemId) override;
    void BusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                       std::string cartType) override;

    /// The lines sent since the last call.
    std::vector<std::string> Take();
};

/// Records each login as "Login(name=value,...)" of what it carries, and answers it at once.
class FakeGameServer : public core::GameServer {
  public:
    std::vector<std::string> logins;

    engine::Routine Login(core::PendingRequest request) override;
    engine::Routine UpdateData(int, int, int, bool) override { co_return; }
    engine::Routine SelectData(int) override { co_return; }
    engine::Routine GoldData(std::string, std::string, std::string, std::string) override { co_return; }
    engine::Routine GiveData(std::string) override { co_return; }
    engine::Routine UseData(std::string) override { co_return; }
    engine::Routine WheelData(std::string) override { co_return; }
    engine::Routine LeaderbordData() override { co_return; }
    engine::Routine OptionsData(int, int) override { co_return; }
    engine::Routine ActionTimer() override { co_return; }
    engine::Routine MinVersion() override { co_return; }
};

/// The level screen on "LevelWindow", as the card table will provide it.
class FakeLevel : public core::LevelScreen {
  public:
    int level = 1;
    int score = 0;
    int starsWon = 0;
    int CurrentLevel() const override { return level; }
    int AttemptScore() const override { return score; }
    int GetStars() const override { return starsWon; }
    void ExitLevel(int) override {}
};

class OnlineTest : public ::testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60;

    OnlineTest();
    ~OnlineTest() override;

    engine::Scene& scene() { return *scene_; }
    /// Frames of 1/60 s, the social network's answers taken at the start of each, as the app does.
    void Frames(int count = 1);
    void RunFor(double seconds);
    /// Runs the store's start-up to its end, and forgets what it reported.
    void StartUp();
    /// Shows the level screen at `level`, as the screen on show.
    FakeLevel& ShowLevel(int level);
    /// Makes the first `count` levels won, the others not.
    void WinLevels(int count);

    core::SocialManager& store() { return *store_; }
    core::GameManager& manager() { return *manager_; }
    DevtodevTarnwick& analytics() { return *analytics_; }
    FakeGameServer& server() { return *server_; }
    /// The social network's record, one parsed line each.
    std::vector<nlohmann::json> SocialRecord() const;
    /// The service-error codes shown, in order.
    std::vector<std::string> Messages() const;

    platform::testing::TempFolder folder;
    platform::MemoryStore secure, preferences;
    platform::ManualClock wallClock{1'798'761'600};
    platform::FixedReachability reachability{true};
    platform::Random random{7};
    RecordingAnalytics reports;
    platform::SandboxSocialNetwork social{folder / platform::SandboxSocialNetwork::FILE_NAME, wallClock};
    platform::Services services;
    engine::PlainAssets assets;
    /// Every log line of the run, in order.
    std::vector<std::string> lines;
    std::vector<std::string> failures;

  private:
    std::unique_ptr<platform::Services::Install> installed_;
    std::unique_ptr<engine::Scene> scene_;
    core::SocialManager* store_ = nullptr;
    core::GameManager* manager_ = nullptr;
    DevtodevTarnwick* analytics_ = nullptr;
    FakeGameServer* server_ = nullptr;
    int logId_ = 0;
};

}  // namespace online::testing
