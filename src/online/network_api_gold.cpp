// The gold request: every spend, grant and credit of gold names its item as the target, and the server's balance
// comes back with it.
#include <fmt/format.h>

#include "core/crypto/crypt.h"
#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/player/purchase_store.h"
#include "core/player/social_manager.h"
#include "engine/log.h"
#include "online/network_api.h"
#include "online/payload.h"
#include "platform/http.h"

namespace online {
namespace {

/// The target of a credited store purchase or rewarded video, the only one with a payload.
constexpr std::string_view BUY_GOLD = "buy_gold";

/// The result event of each "result" value; any other value gives the wheel's error.
struct GoldResult {
    std::string_view result, event;
};
constexpr GoldResult GOLD_RESULTS[] = {{"wheel", core::ServerResultEvent::GoldData_wheel_success},
                                       {"undo", core::ServerResultEvent::GoldData_undo_success}};
constexpr std::string_view BOOSTER_RESULT = "booster";

std::string_view ResultEvent(std::string_view result) {
    for (const auto& [value, event] : GOLD_RESULTS)
        if (value == result) return event;
    return core::ServerResultEvent::GoldData_wheel_error;
}

}  // namespace

engine::Routine NetworkApi::GoldData(std::string target, std::string lot, std::string transactionID, std::string sig) {
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("gold", [&] {
        const std::string payload = target == BUY_GOLD
                                        ? PayloadText({{"lot", lot},
                                                       {"transactionID", transactionID},
                                                       {"platform", core::PurchaseStoreName(Player().store)}})
                                        : std::string();
        // The purchase's item, transaction and signature stay out of the log.
        engine::Log::Info("<color=green> NA GoldData </color>");
        RequestUrl url = Begin("gold");
        url.Field("target", target).Escaped("data", core::Crypt::EncryptPHP(payload, key, iv)).Escaped("sig", sig);
        sent = Send(End(std::move(url)));
    });
    if (sent) co_await engine::Until(*sent);
    bool balance = false;
    bool answered = false;
    if (sent && sent->Succeeded()) Guarded("gold", [&] { GoldReply(*sent, balance, answered); });
    // A request that brought no balance gives the saved one back, or every buy would open the shop.
    if (!balance && core::SocialManager::Instance) RestoreGold(*core::SocialManager::Instance);
    if (answered && target == BUY_GOLD && !transactionID.empty() && CreditSettled) CreditSettled(transactionID);
}

void NetworkApi::GoldReply(const platform::HttpRequest& sent, bool& balance, bool& answered) {
    core::SocialManager& store = Player();
    const auto restore = [&] {
        RestoreGold(store);
        balance = true;
        core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::GoldData_done);
    };
    const std::optional<ServerReply> read = Settle(sent, {"Error on the game server! (метод gold)", restore});
    if (!read) return;
    const ServerReply& reply = *read;

    store.give_gold = reply.Integer("give_gold");
    store.gold = reply.Integer("gold");
    balance = true;
    answered = true;
    store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", core::SocialManager::IntText(store.gold));
    engine::Log::Info("### Set_Gold GoldData = {}", store.gold);
    if (reply.Has("is_payment")) {
        store.isPayment = reply.Integer("is_payment");
        store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "isPayment",
                            core::SocialManager::IntText(store.isPayment));
    }
    const std::string& result = reply.Text("result");
    if (result == BOOSTER_RESULT) MagicUpdate(reply, store);
    core::EventManager::TriggerEvent(scene(), ResultEvent(result));
    core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::GoldData_done);
    engine::Log::Info("<color=green> NA TriggerEvent.GoldData_done </color>");
    GoldFlow.Raise();
}

}  // namespace online
