// The request rule: every change that the game server owns or must learn, and every read of server data, is sent
// now (connected and reachable), carried by a login (reachable but not connected), or takes its own offline branch.
#include <algorithm>
#include <array>
#include <functional>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/player/social_manager.h"
#include "core/roles/gold_display.h"
#include "core/windows/service_error_code.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr std::string_view BUY_LIFE = "buy_life";
constexpr std::string_view BUY_GOLD = "buy_gold";
/// The gold grant of the training, whose offline message is that earning gold is unavailable.
constexpr std::string_view GOLD_TRAINING = "give_gold_training";
constexpr std::string_view SHOP_WINDOW = "ShopGoldWindow(Clone)";
constexpr double OFFLINE_GOLD_RESTORE_SECONDS = 0.2;
/// The screens whose gold label waits for the next gold, in the order in which the first one found is told.
constexpr std::array<std::string_view, 3> GOLD_SCREENS{"LevelWindow", "MapWindow", "LocationsPanel"};

/// What an entry point does when the device cannot reach the server.
struct OfflineBranch {
    /// Raised by the branch, or empty.
    std::string_view event;
    /// The event comes before the store is marked not connected; otherwise after.
    bool eventFirst = false;
    /// False: a store that was not connected does nothing at all.
    bool whenNeverConnected = true;
    std::function<void()> rest;
};

/// How an entry point goes on once its own preparation is done.
struct Route {
    std::function<engine::Routine(GameServer&)> send;
    PendingRequest carried;
    OfflineBranch offline;
};

/// Runs the rule; true when the request was sent or handed to a login.
bool ApplyRequestRule(SocialManager& store, Route route) {
    const bool reachable = SocialManager::IsConnection();
    if (reachable && store.isConnected) {
        if (GameServer* server = store.gameServer.TryGet()) store.StartRoutine(route.send(*server));
        return true;
    }
    if (reachable) {
        store.StartLogin(std::move(route.carried));
        return true;
    }
    const bool wasConnected = store.isConnected;
    if (!wasConnected && !route.offline.whenNeverConnected) return false;
    const auto raise = [&] {
        if (!route.offline.event.empty()) EventManager::TriggerEvent(store.scene(), route.offline.event);
    };
    if (route.offline.eventFirst) raise();
    store.isConnected = false;
    if (!route.offline.eventFirst) raise();
    if (route.offline.rest) route.offline.rest();
    return false;
}

std::string Numbered(std::string_view name, int n) {
    return std::string(name) + SocialManager::IntText(n);
}

bool NamesALevel(int level) {
    return level >= 1 && level <= SocialManager::LEVEL_COUNT;
}

}  // namespace

bool SocialManager::IsConnection() {
    const platform::Reachability* reachability = platform::Services::Current().reachability;
    return reachability && reachability->IsReachable();
}

void SocialManager::GoldPending() {
    gold = -1;
    give_gold = -1;
    for (std::string_view name : GOLD_SCREENS) {
        if (engine::Object* screen = scene().Find(name)) {
            if (auto* display = screen->Get<GoldDisplay>()) display->goldData = false;
            return;
        }
    }
}

void SocialManager::UpdateData(int level, int levelStars, int levelPoints) {
    engine::Log::Info("SM UpdateData");
    SaveLevelResult(level, levelStars, levelPoints);
    ApplyRequestRule(
        *this, {[=](GameServer& server) { return server.UpdateData(level, levelStars, levelPoints, false); }, {}, {}});
}

void SocialManager::SaveLevelResult(int level, int levelStars, int levelPoints) {
    VarRecord record = DicFromZPPKey(starsAndPointsZPPKey);
    if (NamesALevel(level)) {
        // A stored result is never lowered, and the arrays follow the record, so that a login later in the run
        // pushes an offline win instead of overwriting it.
        const std::string starsName = Numbered("Stars", level), pointsName = Numbered("Points", level);
        const int bestStars = std::max(levelStars, RecordInt(record, starsAndPointsZPPKey, starsName));
        const int bestPoints = std::max(levelPoints, RecordInt(record, starsAndPointsZPPKey, pointsName));
        SetValueToVar(record, starsName, IntText(bestStars));
        SetValueToVar(record, pointsName, IntText(bestPoints));
        if (record.Has(starsName)) stars[level - 1] = bestStars;
        if (record.Has(pointsName)) points[level - 1] = bestPoints;
    }
    // While a gold request runs gold reads -1; the saved gold stays, as the offline branches restore it.
    if (gold != -1) SetValueToVar(groupVarsZPPKey, "gold", IntText(gold));
    StoreRecord(starsAndPointsZPPKey, record);
}

void SocialManager::SelectData(int level) {
    engine::Log::Info("SM SelectData");
    core::SocialData* own = OwnProfile();
    if (level > 0 && own)
        own->Points = RecordInt(DicFromZPPKey(starsAndPointsZPPKey), starsAndPointsZPPKey, Numbered("Points", level));
    if (level >= 0) std::fill_n(topFriends.begin(), 3, "0");
    if (own && own->Points > 0) topFriends[0] = UserId;

    PendingRequest carried;
    carried.level = level;
    ApplyRequestRule(
        *this,
        {[=](GameServer& server) { return server.SelectData(level); },
         std::move(carried),
         {.event = ServerResultEvent::SelectData_done, .eventFirst = true, .whenNeverConnected = false, .rest = [this] {
              if (core::SocialData* mine = OwnProfile()) mine->Points = 0;
          }}});
}

void SocialManager::ActionTimer() {
    engine::Log::Info("SM ActionTimer");
    action_timer = -1;
    action_timer2 = -1;
    PendingRequest carried;
    carried.action = true;
    ApplyRequestRule(*this, {[](GameServer& server) { return server.ActionTimer(); }, std::move(carried), {}});
}

void SocialManager::BuyGold(std::string lot, std::string transactionID, std::string sig) {
    engine::Log::Info("SM BuyGold");
    GoldPending();
    if (engine::Object* shop = scene().Find(SHOP_WINDOW)) shop->Destroy();
    PendingRequest carried;
    carried.target = BUY_GOLD;
    carried.lot = lot;
    carried.transactionID = transactionID;
    carried.sig = sig;
    ApplyRequestRule(
        *this, {[=](GameServer& server) { return server.GoldData(std::string(BUY_GOLD), lot, transactionID, sig); },
                std::move(carried),
                {.event = {}, .rest = [this] {
                     ServicesMessage(ServiceErrorCode::error_buy);
                     gold = GetGold();
                     give_gold = 0;
                 }}});
}

void SocialManager::GoldData(std::string target) {
    engine::Log::Info("SM GoldData");
    GoldPending();
    PendingRequest carried;
    carried.target = target;
    const bool handedOn = ApplyRequestRule(
        *this,
        {[=](GameServer& server) { return server.GoldData(target, "", "", ""); },
         std::move(carried),
         {.event = ServerResultEvent::GoldData_done, .eventFirst = true, .rest = [this, target] {
              StartRoutine(GoldDataLocal());
              ServicesMessage(target == GOLD_TRAINING ? ServiceErrorCode::error_give : ServiceErrorCode::error_buy);
          }}});
    if (!handedOn || target != BUY_LIFE) return;
    // Lives bought: full at once, and gold shown as paid from the saved value (gold itself reads -1 now).
    const int saved = GetGold();
    life = MAX_LIFE;
    life_timer = 0;
    gold = saved - BUY_LIFE_PRICE;
    SaveLives();
}

engine::Routine SocialManager::GoldDataLocal() {
    engine::Log::Info("SM GoldDataLocal");
    co_await engine::Seconds(OFFLINE_GOLD_RESTORE_SECONDS);
    give_gold = 0;
    gold = GetGold();
    SetValueToVar(groupVarsZPPKey, "gold", IntText(gold));
}

void SocialManager::GiveData(std::string target) {
    engine::Log::Info("SM GiveData");
    PendingRequest carried;
    carried.give_target = target;
    ApplyRequestRule(*this, {[=](GameServer& server) { return server.GiveData(target); },
                             std::move(carried),
                             {.event = ServerResultEvent::GiveData_error,
                              .rest = [this] { ServicesMessage(ServiceErrorCode::error_buy); }}});
}

void SocialManager::UseData(std::string targets) {
    engine::Log::Info("SM UseData");
    PendingRequest carried;
    carried.targets = targets;
    ApplyRequestRule(*this, {[=](GameServer& server) { return server.UseData(targets); },
                             std::move(carried),
                             {.event = ServerResultEvent::UseData_error,
                              .rest = [this] { ServicesMessage(ServiceErrorCode::error_buy); }}});
}

void SocialManager::WheelData(std::string target) {
    engine::Log::Info("SM WheelData");
    GoldPending();
    PendingRequest carried;
    carried.wheel_target = target;
    ApplyRequestRule(*this, {[=](GameServer& server) { return server.WheelData(target); },
                             std::move(carried),
                             {.event = ServerResultEvent::WheelData_error, .rest = [this] {
                                  ServicesMessage(ServiceErrorCode::error_intenet);
                                  // Gold comes back from the saved record, as after an offline purchase, rather
                                  // than staying hidden until the next login.
                                  gold = GetGold();
                                  give_gold = 0;
                              }}});
}

void SocialManager::LeaderboardData() {
    engine::Log::Info("SM LeaderboardData");
    PendingRequest carried;
    carried.leaderboard = true;
    ApplyRequestRule(*this, {[](GameServer& server) { return server.LeaderbordData(); }, std::move(carried), {}});
}

void SocialManager::SaveTutorial(int level) {
    engine::Log::Info("SM SaveTutorial");
    tutorialLevel = level;
    SetValueToVar(groupVarsZPPKey, "tutorialLevel", IntText(level));
    // A login carries nothing: its profile sync pushes the tutorial when the device's is further on.
    ApplyRequestRule(*this, {[this](GameServer& server) { return server.OptionsData(tutorialLevel, story); }, {}, {}});
}

void SocialManager::SaveStory(int shown) {
    story = shown;
    SetValueToVar(groupVarsZPPKey, "story", IntText(shown));
    ApplyRequestRule(*this, {[this](GameServer& server) { return server.OptionsData(tutorialLevel, story); }, {}, {}});
}

void SocialManager::MinVersion() {
    engine::Log::Info("SM MinVersion");
    if (!IsConnection()) {
        isConnected = false;
        return;
    }
    if (GameServer* server = gameServer.TryGet()) StartRoutine(server->MinVersion());
}

}  // namespace core
