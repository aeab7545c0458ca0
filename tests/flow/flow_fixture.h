#pragma once
// The level screen of the table's tests with the level flow on it: the seven booster buttons and the four magic
// buttons with their components, the row and magic-card effects on the screen's object, the analytics wrapper, a
// game server that notes each request, and analytics services that note each report. The device is reachable
// and the player connected unless a test says otherwise.
#include <algorithm>
#include <string>
#include <vector>

#include "core/roles/game_server.h"
#include "engine/audio.h"
#include "flow/boosters/booster.h"
#include "flow/boosters/booster_row.h"
#include "flow/magic/magic_card_level.h"
#include "flow/magic/magic_card_using.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/analytics_service.h"
#include "table/level_fixture.h"

namespace flow::testing {

/// Each request as "GoldData buy_booster_cards", "UseData a,b", "UpdateData 3 2 900", "SelectData 3".
class NotingServer : public core::GameServer {
  public:
    std::vector<std::string> requests;

    engine::Routine Login(core::PendingRequest) override { co_return; }
    engine::Routine UpdateData(int level, int stars, int points, bool) override;
    engine::Routine SelectData(int level) override;
    engine::Routine GoldData(std::string target, std::string, std::string, std::string) override;
    engine::Routine GiveData(std::string) override { co_return; }
    engine::Routine UseData(std::string targets) override;
    engine::Routine WheelData(std::string) override { co_return; }
    engine::Routine LeaderbordData() override { co_return; }
    engine::Routine OptionsData(int, int) override { co_return; }
    engine::Routine ActionTimer() override { co_return; }
    engine::Routine MinVersion() override { co_return; }
};

/// "purchase 5 additional cards Booster 1 12 Gold", "resource GOLD 12 Store buy_booster_bandage".
class NotingAnalytics : public platform::DevtodevService, public platform::GameAnalyticsService {
  public:
    std::vector<std::string> reports;

    void Initialize(std::string, std::string) override {}
    void CustomEvent(std::string, platform::EventParameters) override {}
    void StartProgressionEvent(std::string, int) override {}
    void EndProgressionEvent(std::string, bool, platform::ResourceAmounts, platform::ResourceAmounts) override {}
    void CurrencyAccrual(std::int32_t, std::string, platform::AccrualType) override {}
    void LevelUp(std::int32_t, platform::ResourceAmounts) override {}
    void InAppPurchase(std::string id, std::string type, std::int32_t amount, std::int32_t price,
                       std::string currency) override;
    void RealPayment(std::string, float, std::string, std::string) override {}
    void BusinessEvent(std::string, int, std::string, std::string, std::string) override {}
    void Initialize() override {}
    void DesignEvent(std::string) override {}
    void DesignEvent(std::string, double) override {}
    void ProgressionEvent(platform::ProgressionStatus, std::string) override {}
    void ResourceEvent(platform::ResourceFlow flow, std::string currency, float amount, std::string itemType,
                       std::string itemId) override;
};

/// Writes down every clip played.
class RecordingAudio : public engine::SilentAudio {
  public:
    void Play(std::string_view clip, float) override { played.emplace_back(clip); }
    std::vector<std::string> played;
};

class FlowTest : public table::testing::LevelTest {
  protected:
    FlowTest();

    Booster& BoosterNamed(std::string_view name) const;
    MagicCardLevel& MagicButton(int index) const;
    MagicCardUsing& effects() const { return *screen().Get<MagicCardUsing>(); }
    online::DevtodevTarnwick& counters() const { return *counters_; }
    /// Requests sent since the last call.
    std::vector<std::string> Requests();
    /// Reports sent since the last call.
    std::vector<std::string> Reports();
    void SetOnline(bool online);
    /// A tap on an object of the screen by name, hit-tested as the scene does.
    void Tap(std::string_view name);
    /// The shop template that the boosters and magic buttons open, named as the real one.
    static constexpr const char* SHOP = "ShopGoldWindow";
    static engine::Template ShopTemplate();

    NotingServer& server() const { return *server_; }
    NotingAnalytics reported;
    RecordingAudio audio;
    int Played(std::string_view clip) const {
        return static_cast<int>(std::ranges::count(audio.played, std::string(clip)));
    }

  private:
    online::DevtodevTarnwick* counters_ = nullptr;
    NotingServer* server_ = nullptr;
};

}  // namespace flow::testing
