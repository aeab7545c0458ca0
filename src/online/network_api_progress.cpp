// Select, leaderboard, action, update and options: the requests that keep progress, rankings and promotions in
// step with the server. None of them moves gold on the server.
#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/player/social_manager.h"
#include "engine/log.h"
#include "online/network_api.h"
#include "platform/http.h"

namespace online {
namespace {

/// The select level that asks for the gold alone.
constexpr int GOLD_ONLY = -1;
/// A select names the three best friends on its level.
constexpr int SELECT_FRIENDS = 3;
/// A place of a top list without a player.
constexpr std::string_view NO_PLAYER = "0";
/// The server's "no message".
constexpr std::string_view NO_MESSAGE = "0";
/// A promotion type from this number on is one for new players.
constexpr int BEGINNER_TYPE = 2;

std::string Numbered(std::string_view name, int n) {
    return fmt::format("{}{}", name, n);
}

}  // namespace

std::string NetworkApi::FriendsList(const core::SocialManager& store) {
    std::string list;
    for (const auto& [id, profile] : store.SocialData) {
        if (!list.empty()) list += '_';
        list += profile ? profile->ViewerId : id;
    }
    return list;
}

void NetworkApi::TakePhoto(const std::shared_ptr<core::SocialData>& profile, std::string_view file) {
    profile->Photo = AvatarAddress(file);
    StartRoutine(core::SocialData::DownloadPhoto(profile));
}

void NetworkApi::ReadPromotion(const ServerReply& reply, const PromotionNames& names, bool typeCanBecomeNormal,
                               core::ActionData& record) const {
    record.Code = reply.Text(names.code);
    const std::string& message = reply.Text(names.msg);
    record.Message = message == NO_MESSAGE ? std::string() : message;
    record.Image = ActionImageAddress(reply.Text(names.img));
    record.Koef = reply.Decimal(names.koef);
    if (reply.Has(names.type)) {
        const bool beginner = reply.Integer(names.type) >= BEGINNER_TYPE;
        if (beginner)
            record.type = core::TypeAction::Beginner;
        else if (typeCanBecomeNormal)
            record.type = core::TypeAction::Normal;
    }
    for (int k = 1; k <= core::ActionData::ITEM_COUNT; ++k) {
        float& factor = record.Koefs[k - 1];
        const std::string name = Numbered(names.koefPrefix, k);
        if (reply.Has(name)) factor = reply.Decimal(name);
        // A factor of 1 stands for the promotion's own.
        if (factor == 1.0f) factor = record.Koef;
    }
}

engine::Routine NetworkApi::SelectData(int level) {
    engine::Log::Info("<color=green> NA SelectData </color>");
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("select", [&] {
        RequestUrl url = Begin("select");
        url.Number("level", level).Field("friends", FriendsList(Player()));
        sent = Send(End(std::move(url)));
    });
    if (sent) co_await engine::Until(*sent);
    if (!sent || !sent->Succeeded()) co_return;
    Guarded("select", [&] { SelectReply(*sent, level); });
}

void NetworkApi::SelectReply(const platform::HttpRequest& sent, int level) {
    core::SocialManager& store = Player();
    const auto done = [this] { core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::SelectData_done); };
    const auto read = Settle(sent, {"Error on the game server! (метод select)", done});
    if (!read) return;
    const ServerReply& reply = *read;
    store.gold = reply.Integer("gold");
    store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", core::SocialManager::IntText(store.gold));
    engine::Log::Info("### Set_Gold SelectData = {}", store.gold);
    if (level != GOLD_ONLY) {
        const int points = reply.Integer("points");
        if (core::SocialData* own = store.OwnProfile()) own->Points = points;
        for (int n = 1; n <= SELECT_FRIENDS; ++n) {
            const std::string& id = reply.Text(Numbered("f", n));
            if (const auto known = store.SocialData.find(id); known != store.SocialData.end() && known->second) {
                known->second->Points = reply.Integer(Numbered("p", n));
                TakePhoto(known->second, reply.Text(Numbered("a", n)));
            }
            store.topFriends[n - 1] = id;
        }
    }
    done();
    engine::Log::Info("<color=green> NA TriggerEvent.SelectData_done </color>");
}

engine::Routine NetworkApi::LeaderbordData() {
    engine::Log::Info("<color=green> NA LeaderbordData </color>");
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("leaderboard", [&] {
        RequestUrl url = Begin("leaderboard");
        url.Field("friends", FriendsList(Player()));
        sent = Send(End(std::move(url)));
    });
    if (sent) co_await engine::Until(*sent);
    if (!sent || !sent->Succeeded()) co_return;
    Guarded("leaderboard", [&] {
        core::SocialManager& store = Player();
        const auto read = Settle(*sent, {"Error on the game server! (метод leaderbord)", {}});
        if (!read) return;
        const ServerReply& reply = *read;
        for (int n = 1; n <= core::SocialManager::TOP_PLACES; ++n) {
            const std::string& id = reply.Text(Numbered("f", n));
            if (const auto known = store.SocialData.find(id); known != store.SocialData.end() && known->second) {
                known->second->Stars = reply.Integer(Numbered("s", n));
                TakePhoto(known->second, reply.Text(Numbered("a", n)));
            }
            store.topFriends[n - 1] = id;
        }
        store.SocialDataTopAll.clear();
        for (int n = 1; n <= core::SocialManager::TOP_PLACES; ++n) {
            const std::string& id = reply.Text(Numbered("f_", n));
            if (id == NO_PLAYER) {
                store.topAll[n - 1] = id;
                continue;
            }
            if (store.SocialDataTopAll.contains(id))
                throw ReplyError(fmt::format("\"f_{}\" of the reply names a player already in the top", n));
            auto player = std::make_shared<core::SocialData>();
            player->ViewerId = id;
            player->FirstName = reply.Text(Numbered("fn_", n));
            player->LastName = reply.Text(Numbered("ln_", n));
            const std::string& picture = reply.Text(Numbered("a_", n));
            player->Points = -1;
            player->Stars = reply.Integer(Numbered("s_", n));
            store.SocialDataTopAll[id] = player;
            TakePhoto(player, picture);
            store.topAll[n - 1] = id;
        }
    });
}

engine::Routine NetworkApi::ActionTimer() {
    engine::Log::Info("<color=green> NA ActionTimer </color>");
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("action", [&] { sent = Send(End(Begin("action"))); });
    if (sent) co_await engine::Until(*sent);
    if (!sent || !sent->Succeeded()) co_return;
    Guarded("action", [&] {
        core::SocialManager& store = Player();
        const auto read = Settle(*sent, {"Error on the game server! (метод action)", {}});
        if (!read) return;
        store.action_timer = read->Integer("timer");
        store.action_timer2 = read->Integer("timer2");
        ReadPromotion(*read, {"code", "msg", "img", "koef", "type", "koef_"}, true, store.ActionData["0"]);
        ReadPromotion(*read, {"code2", "msg2", "img2", "koef2", "type2", "koef2_"}, true, store.ActionData["1"]);
    });
}

engine::Routine NetworkApi::UpdateData(int level, int stars, int points, bool synchronization) {
    engine::Log::Info("<color=green> NA UpdateData </color>");
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("update", [&] {
        RequestUrl url = Begin("update");
        url.Number("level", level)
            .Number("stars", stars)
            .Number("points", points)
            .Field("synchr", synchronization ? "True" : "False");
        sent = Send(End(std::move(url)));
    });
    // The report is not repeated: the next login's progress merge sends the device's better results again.
    if (sent) co_await engine::Until(*sent);
}

engine::Routine NetworkApi::OptionsData(int tutorial, int story) {
    engine::Log::Info("<color=green> NA OptionsData </color>");
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("options", [&] {
        RequestUrl url = Begin("options");
        url.Number("tutorial", tutorial).Number("story", story);
        sent = Send(End(std::move(url)));
    });
    if (sent) co_await engine::Until(*sent);
}

}  // namespace online
