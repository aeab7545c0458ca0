// Give, use and wheel: the requests that move magic cards and boosters, which the server owns like gold. Each
// accepted reply carries the whole magic-card state; the wheel's also carries the balance.
#include <fmt/format.h>

#include "core/crypto/crypt.h"
#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/player/current_date.h"
#include "core/player/purchase_store.h"
#include "core/player/social_manager.h"
#include "engine/log.h"
#include "online/network_api.h"
#include "online/payload.h"
#include "platform/http.h"

namespace online {
namespace {

// The one "result" value that counts as accepted; any other text is treated as a refusal.
constexpr std::string_view SUCCESS = "success";

std::string Numbered(std::string_view name, int n) {
    return fmt::format("{}{}", name, n);
}

}  // namespace

void NetworkApi::MagicUpdate(const ServerReply& reply, core::SocialManager& store) {
    // Starts from the saved record, so entries that the reply leaves out, such as the boosters,
    // survive when the record is written back.
    core::VarRecord magic = store.DicFromZPPKey(core::SocialManager::magicCardAndBoostersZPPKey);
    for (int i = 0; i < core::SocialManager::MAGIC_KINDS; ++i) {
        const std::string& lot = reply.Text(Numbered("magic_l", i));
        // Tested before the lot is assigned, so an unwritable name reaches neither the store nor
        // the record. The throw also skips StoreRecord below, so the saved record is replaced
        // whole or not at all.
        if (!core::VarRecord::IsWritable(lot))
            throw ReplyError(fmt::format("\"magic_l{}\" of the reply cannot be kept in a record", i));
        store.magic_lot[i] = lot;
        store.magic_cards[i] = reply.Integer(Numbered("magic_c", i));
        store.magic_price[i] = reply.Integer(Numbered("magic_p", i));
        core::SocialManager::SetValueToVar(magic, Numbered("MagicLot", i), store.magic_lot[i]);
        core::SocialManager::SetValueToVar(magic, Numbered("MagicCards", i),
                                           core::SocialManager::IntText(store.magic_cards[i]));
        core::SocialManager::SetValueToVar(magic, Numbered("MagicPrice", i),
                                           core::SocialManager::IntText(store.magic_price[i]));
    }
    // The boosters change only as a pair: a reply with "extra5" but no "joker" leaves both old
    // counts in the store and in the record.
    if (reply.Has("extra5") && reply.Has("joker")) {
        store.extra5_joker[0] = reply.Integer("extra5");
        store.extra5_joker[1] = reply.Integer("joker");
        core::SocialManager::SetValueToVar(magic, "extra5", core::SocialManager::IntText(store.extra5_joker[0]));
        core::SocialManager::SetValueToVar(magic, "joker", core::SocialManager::IntText(store.extra5_joker[1]));
    }
    store.StoreRecord(core::SocialManager::magicCardAndBoostersZPPKey, magic);
}

engine::Routine NetworkApi::GiveData(std::string target) {
    engine::Log::Info("<color=green> NA GiveData ( target: {} ) </color>", target);
    std::shared_ptr<platform::HttpRequest> sent;
    // The target goes between the leading fields from Begin and the trailing ones from End. If
    // there is no store, Begin throws, Guarded logs it and `sent` stays null.
    Guarded("give", [&] { sent = Send(End(std::move(Begin("give").Field("target", target)))); });
    if (sent) co_await engine::Until(*sent);
    // A request that was not sent or did not succeed ends here without an event, unlike a use
    // request, which then raises its error event.
    if (!sent || !sent->Succeeded()) co_return;
    const auto raise = [this](std::string_view event) { core::EventManager::TriggerEvent(scene(), event); };
    Guarded("give", [&] {
        const auto read = Settle(
            *sent, {"Error on the game server! (метод give)", [&] { raise(core::ServerResultEvent::GiveData_error); }});
        if (!read) return;
        if (read->Text("result") == SUCCESS) {
            // The cards are written before the event, so that its listeners read the new counts.
            // If the reply's cards cannot be read, the throw leaves the success event unraised.
            MagicUpdate(*read, Player());
            raise(core::ServerResultEvent::GiveData_success);
            engine::Log::Info("<color=green>  NA TriggerEvent.GiveData_success </color>");
        } else {
            raise(core::ServerResultEvent::GiveData_error);
        }
        // Raised for an accepted and for a refused give alike, after the result event. An empty,
        // "block" or outdated reply has returned above and does not get here.
        GoldFlow.Raise();
    });
}

engine::Routine NetworkApi::UseData(std::string targets) {
    engine::Log::Info("<color=green> NA UseData ( target:{} ) </color>", targets);
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("use", [&] { sent = Send(End(std::move(Begin("use").Field("targets", targets)))); });
    if (sent) co_await engine::Until(*sent);
    const auto raise = [this](std::string_view event) { core::EventManager::TriggerEvent(scene(), event); };
    // Tells whether a use event has been raised. It stays false when the request was not sent, did
    // not succeed, or brought a reply that made Settle or MagicUpdate throw; the last line of the
    // routine then raises the error.
    bool ended = false;
    if (sent && sent->Succeeded()) {
        Guarded("use", [&] {
            const auto read = Settle(*sent, {"Error on the game server! (метод use)", [&] {
                                                 // Set before the event and before HandledFailure
                                                 // shows its message, so that an exception from
                                                 // either cannot lead to a second event at the end.
                                                 ended = true;
                                                 raise(core::ServerResultEvent::UseData_error);
                                             }});
            if (!read) return;
            const bool success = read->Text("result") == SUCCESS;
            if (success) MagicUpdate(*read, Player());
            // Comes after MagicUpdate: if that throws on an accepted reply, the flag is still
            // false and the waiting window gets the error event.
            ended = true;
            raise(success ? core::ServerResultEvent::UseData_success : core::ServerResultEvent::UseData_error);
            if (success)
                engine::Log::Info("<color=green> NA TriggerEvent.UseData_success Targets = {} </color>", targets);
        });
    }
    // The start window waits for one of the two use events, whatever became of the request.
    if (!ended) raise(core::ServerResultEvent::UseData_error);
}

engine::Routine NetworkApi::WheelData(std::string target) {
    std::shared_ptr<platform::HttpRequest> sent;
    // Payload, cipher and address are built under the guard, since Player and Begin can throw
    // ReplyError and the cipher CryptError. In either case `sent` stays null and the routine goes
    // on to restore the gold.
    Guarded("wheel", [&] {
        const std::string payload = PayloadText({{"target", target},
                                                 {"dat", core::SocialManager::IntText(core::GetCurrentDate())},
                                                 {"platform", core::PurchaseStoreName(Player().store)}});
        engine::Log::Info("NA WheelData ( data: {} )", payload);
        // A named url, because the enciphered payload is added in a step of its own before End
        // takes the url over. The payload must be escaped to travel as a query field.
        RequestUrl url = Begin("wheel");
        url.Escaped("data", core::Crypt::EncryptPHP(payload, key, iv));
        sent = Send(End(std::move(url)));
    });
    if (sent) co_await engine::Until(*sent);
    const auto raise = [this](std::string_view event) { core::EventManager::TriggerEvent(scene(), event); };
    // Tells whether gold in the store has been settled, by the reply or by a restore. While it is
    // false at the end, the saved balance is put back.
    bool balance = false;
    if (sent && sent->Succeeded()) {
        Guarded("wheel", [&] {
            core::SocialManager& store = Player();
            const auto read = Settle(*sent, {"Error on the game server! (метод wheel)", [&] {
                                                 // The balance before the spin comes back, as after a gold request.
                                                 RestoreGold(store);
                                                 balance = true;
                                                 raise(core::ServerResultEvent::WheelData_error);
                                             }});
            if (!read) return;
            // Gold is taken before "result" is looked at, so a refused spin also updates the
            // balance. If the field cannot be read, `balance` is still false and the last line
            // restores the gold.
            store.gold = read->Integer("gold");
            balance = true;
            // Saved before the cards are read, so a reply whose cards fail still leaves the new
            // balance in the record, where RestoreGold would find it.
            store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", core::SocialManager::IntText(store.gold));
            if (read->Text("result") == SUCCESS) {
                MagicUpdate(*read, store);
                raise(core::ServerResultEvent::WheelData_success);
                engine::Log::Info("### NA TriggerEvent.WheelData_success");
            } else {
                raise(core::ServerResultEvent::WheelData_error);
            }
            GoldFlow.Raise();
        });
    }
    // Instance is tested directly because Player would throw here, outside Guarded.
    if (!balance && core::SocialManager::Instance) RestoreGold(*core::SocialManager::Instance);
}

}  // namespace online
