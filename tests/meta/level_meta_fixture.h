#pragma once
// The level screen of the table's fixture with what the meta-game adds to a scene: real taps by name, a game
// server that writes down what it is asked, and analytics that write down their events.
#include <string>
#include <vector>

#include "core/roles/game_server.h"
#include "engine/tap_area.h"
#include "platform/analytics_service.h"
#include "table/level_fixture.h"

namespace meta::testing {

/// Writes down each routine it is asked for, as "Name(arguments)"; a login ends at once with the player logged in.
class RecordingServer : public core::GameServer {
  public:
    std::vector<std::string> calls;

    engine::Routine Login(core::PendingRequest request) override;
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

class RecordingDevtodev : public platform::DevtodevService {
  public:
    std::vector<std::string> events;

    void Initialize(std::string, std::string) override {}
    void CustomEvent(std::string name, platform::EventParameters parameters) override;
    void StartProgressionEvent(std::string, int) override {}
    void EndProgressionEvent(std::string, bool, platform::ResourceAmounts, platform::ResourceAmounts) override {}
    void CurrencyAccrual(std::int32_t, std::string, platform::AccrualType) override {}
    void LevelUp(std::int32_t, platform::ResourceAmounts) override {}
    void InAppPurchase(std::string, std::string, std::int32_t, std::int32_t, std::string) override {}
    void RealPayment(std::string, float, std::string, std::string) override {}
};

class LevelMetaTest : public table::testing::LevelTest {
  protected:
    /// Gives the store a connected game server and makes the device reachable.
    RecordingServer& GoOnline();
    /// A real tap on the named active object, which must be what the tap reaches.
    void Tap(std::string_view name);
    void Tap(engine::Object& object);
    /// A tap at a canvas point, wherever it lands.
    void Touch(engine::Vec2 at);
    /// A window template with the framework's slide and a full-screen blocker; `fill` adds to its root.
    static engine::Template WindowWith(std::string name, std::function<void(engine::Object& root)> fill = {});

    RecordingDevtodev devtodev;
};

}  // namespace meta::testing
