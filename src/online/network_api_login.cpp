// The login: it names the player to the server, brings the device's profile into step with the server's copy,
// sets the logged-in flag, then runs what it carries and asks for the gold a second later.
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/player/social_manager.h"
#include "core/windows/service_error_code.h"
#include "engine/log.h"
#include "online/network_api.h"
#include "platform/http.h"
#include "platform/key_value_store.h"

namespace online {
namespace {

/// The server's last name of an account that has none.
constexpr std::string_view NO_LAST_NAME = "-.-.-";
constexpr double GOLD_AFTER_LOGIN_SECONDS = 1.0;
/// The select that asks for the gold alone after a login.
constexpr int GOLD_SELECT_LEVEL = 0;
// The reply numbers the items from 1, the store from 0: "item_l1" goes to itemsLot[0] and
// "item_l12" to itemsLot[11].
constexpr int SHOP_ITEMS = 12;
constexpr std::string_view AD_DELETE = "ad_delete";

// Builds the numbered field and entry names: "item_l" with 3 gives "item_l3".
std::string Numbered(std::string_view name, int n) {
    return fmt::format("{}{}", name, n);
}

/// An item name of a reply that goes into a record; one that the record could not hold back stops the routine.
const std::string& StorableName(const ServerReply& reply, const std::string& name) {
    // The result refers to text held by the reply, so callers copy it into the store while the
    // reply is alive.
    const std::string& value = reply.Text(name);
    if (!core::VarRecord::IsWritable(value))
        throw ReplyError(fmt::format("\"{}\" of the reply cannot be kept in a record", name));
    return value;
}

// Takes over the account that the server named in place of the device's. Only the ids, the
// player's own profile and the social network change; stars and points stay as they are, and the
// progress merge that LoginReply runs next compares them with the new account's.
void SwitchAccount(const ServerReply& reply, core::SocialManager& store, const std::string& uid,
                   const std::string& socialNetNew) {
    // Both names are read first, so that a reply without them leaves the old account whole.
    const std::string& firstName = reply.Text("firstname");
    const std::string& lastName = reply.Text("lastname");
    // Copied before UserId is overwritten, as the old profile is erased by this id further down.
    const std::string oldId = store.UserId;
    store.UserId = uid;
    auto own = std::make_shared<core::SocialData>();
    own->ViewerId = uid;
    own->FirstName = firstName;
    // The placeholder "-.-.-" is kept as an empty last name, so it is neither shown nor sent back
    // with the next login.
    own->LastName = lastName == NO_LAST_NAME ? std::string() : lastName;
    own->Photo = "";
    own->Points = -1;
    own->Stars = -1;
    // The old entry goes before the new one is added. LoginReply calls this only when the two ids
    // differ, so the new profile is not the one erased.
    store.SocialData.erase(oldId);
    store.SocialData[uid] = own;
    platform::KeyValueStore& secure = core::SocialManager::Secure();
    secure.SetString("UserId", own->ViewerId);
    secure.SetString("FirstName", own->FirstName);
    secure.SetString("LastName", own->LastName);
    // Changes only when the login asked for another network; a login that carried no new network
    // keeps the present one.
    if (!socialNetNew.empty() && socialNetNew != store.socialNet) {
        store.socialNet = socialNetNew;
        secure.SetString("socialNet", store.socialNet);
    }
}

/// The progress merge: the side with more points on a level wins it; the device's stars are never lowered.
/// `deviceAhead` hears each level on which the device has more points.
void MergeProgress(const ServerReply& reply, core::SocialManager& store, const std::function<void(int)>& deviceAhead) {
    // Example: a device with 2 stars and 900 points meets a server with 1 star and 1200 points;
    // the level becomes 2 stars and 1200 points in the store and the record. With 500 points on
    // the server nothing changes here and `deviceAhead` hears the level. Equal points do nothing,
    // even if the stars differ.
    core::VarRecord record = store.DicFromZPPKey(core::SocialManager::starsAndPointsZPPKey);
    for (int n = 1; n <= core::SocialManager::LEVEL_COUNT; ++n) {
        // A level that the reply leaves out counts as 0 stars and 0 points, so a device with
        // points on it is ahead and reports it.
        const int serverStars = reply.IntegerOr(Numbered("s", n), 0);
        const int serverPoints = reply.IntegerOr(Numbered("p", n), 0);
        // References into the store's arrays, so the assignments below change the store itself.
        // Level n lives at index n - 1.
        int& stars = store.stars[n - 1];
        int& points = store.points[n - 1];
        if (points < serverPoints) {
            // Fewer stars from the server would lock a won level again.
            stars = std::max(stars, serverStars);
            points = serverPoints;
            core::SocialManager::SetValueToVar(record, Numbered("Stars", n), core::SocialManager::IntText(stars));
            core::SocialManager::SetValueToVar(record, Numbered("Points", n), core::SocialManager::IntText(points));
        } else if (points > serverPoints) {
            deviceAhead(n);
        }
    }
    // One write after the loop, however many levels changed.
    store.StoreRecord(core::SocialManager::starsAndPointsZPPKey, record);
}

// Fills the store and `group` but does not save the record; the caller does so once the magic
// cards have been read too.
void TakeShopItems(const ServerReply& reply, core::SocialManager& store, core::VarRecord& group) {
    for (int n = 1; n <= SHOP_ITEMS; ++n) {
        store.itemsLot[n - 1] = StorableName(reply, Numbered("item_l", n));
        store.itemsGold[n - 1] = reply.Integer(Numbered("item_g", n));
        store.itemsPrice[n - 1] = reply.Decimal(Numbered("item_p", n));
        core::SocialManager::SetValueToVar(group, Numbered("itemsLot", n), store.itemsLot[n - 1]);
        core::SocialManager::SetValueToVar(group, Numbered("itemsGold", n),
                                           core::SocialManager::IntText(store.itemsGold[n - 1]));
        core::SocialManager::SetValueToVar(group, Numbered("itemsPrice", n),
                                           core::SocialManager::FloatText(store.itemsPrice[n - 1]));
    }
}

// Works like TakeShopItems: `magic` is filled here and saved by the caller. The kinds are numbered
// from 0 in the reply and in the store, so no index is shifted.
void TakeMagicCards(const ServerReply& reply, core::SocialManager& store, core::VarRecord& magic) {
    for (int k = 0; k < core::SocialManager::MAGIC_KINDS; ++k) {
        store.magic_lot[k] = StorableName(reply, Numbered("magic_l", k));
        store.magic_cards[k] = reply.Integer(Numbered("magic_c", k));
        store.magic_price[k] = reply.Integer(Numbered("magic_p", k));
        core::SocialManager::SetValueToVar(magic, Numbered("MagicLot", k), store.magic_lot[k]);
        core::SocialManager::SetValueToVar(magic, Numbered("MagicCards", k),
                                           core::SocialManager::IntText(store.magic_cards[k]));
        core::SocialManager::SetValueToVar(magic, Numbered("MagicPrice", k),
                                           core::SocialManager::IntText(store.magic_price[k]));
    }
    // As in MagicUpdate, the boosters are taken only as a pair; otherwise the old counts stay in
    // the store and the record.
    if (reply.Has("extra5") && reply.Has("joker")) {
        store.extra5_joker[0] = reply.Integer("extra5");
        store.extra5_joker[1] = reply.Integer("joker");
        core::SocialManager::SetValueToVar(magic, "extra5", core::SocialManager::IntText(store.extra5_joker[0]));
        core::SocialManager::SetValueToVar(magic, "joker", core::SocialManager::IntText(store.extra5_joker[1]));
    }
}

/// Each of the device's wheel prizes takes the amount of the first server prize of the same name.
void TakeWheelCounts(const ServerReply& reply, core::SocialManager& store) {
    // Prizes are matched by name, not by position: if the device's segment 3 has the name that the
    // server lists at 5, wheel_count[3] takes "wheel_c5". Segments without a match keep their
    // amount, and two device segments of the same name get the same one.
    for (int j = 0; j < core::SocialManager::WHEEL_SEGMENTS; ++j) {
        for (int k = 0; k < core::SocialManager::WHEEL_SEGMENTS; ++k) {
            if (reply.Find(Numbered("wheel_l", k)).value_or("") != store.wheel_lot[j]) continue;
            const std::string count = Numbered("wheel_c", k);
            if (reply.Has(count)) store.wheel_count[j] = reply.Integer(count);
            // Ends the search at the first prize of that name even if it came without a count; a
            // later duplicate is not consulted.
            break;
        }
    }
}

// Tells whether the login holds requests for later. The new network and user id are left out, as
// they are part of the login itself, and lot, transaction and signature matter only together with
// `target`. Level 0 does not count either: a handled login asks for that select anyway.
bool Carries(const core::PendingRequest& carried) {
    return carried.level > 0 || !carried.target.empty() || !carried.targets.empty() || !carried.give_target.empty() ||
           !carried.wheel_target.empty() || carried.leaderboard || carried.action;
}

}  // namespace

// Runs in three stages: the request is built under Guarded, waited for outside it, and its reply
// handled by LoginReply under Guarded again. Only a fully handled reply starts the carried
// requests; in every other case the carried ones are given up and their waiting state is undone at
// the end.
engine::Routine NetworkApi::Login(core::PendingRequest request) {
    engine::Log::Info("<color=green> NA Login </color>");
    // Lowered before the request goes out, so an earlier login's flag does not stand while this
    // one is pending.
    IsLoggedIn = false;
    std::shared_ptr<platform::HttpRequest> sent;
    Guarded("login", [&] {
        core::SocialManager& store = Player();
        store.isConnected = true;
        // The digest covers the secret, "_" and the user id, so it has to be computed again
        // whenever the id changes; LoginReply does this after an account switch.
        AuthKey = GetHashMd5(appSecret + "_" + store.UserId);
        // May be null when the store has no profile for the player; the names and the photo are
        // then sent empty.
        const core::SocialData* own = store.OwnProfile();
        // Written out in full instead of with Begin and End, because the login's own fields stand
        // among the common ones.
        RequestUrl url(BaseAddress(), "login");
        url.Field("social_net", store.socialNet)
            .Field("user_id", store.UserId)
            .Field("social_net2", request.socialNetNew)
            .Field("user_id2", request.userIdNew)
            .Escaped("lastname", own ? own->LastName : "")
            .Escaped("firstname", own ? own->FirstName : "")
            .Field("platform", Platform())
            .Field("store", core::StoreName(store.store))
            .Escaped("photo", own ? own->Photo : "")
            .Field("lang", store.lang)
            .Field("auth_key", AuthKey)
            .Field("session_key", SESSION_KEY);
        sent = Send(url.Text());
    });
    if (sent) co_await engine::Until(*sent);
    bool handled = false;
    if (sent && sent->Succeeded()) Guarded("login", [&] { handled = LoginReply(*sent, request); });
    if (handled) {
        // Carried requests start before the gold select, which waits a second first. All of them
        // need the AuthKey and user id that LoginReply has settled by now.
        StartCarried(request);
        AskSocialGraph();
        StartRoutine(GetGoldData());
        engine::Log::Info("<color=green> NA Login End </color>");
        co_return;
    }
    // Without carried requests there is no hidden gold and no waiting window to release.
    if (!Carries(request)) co_return;
    // What the login carried is lost. The start window waits for a use result, and a gold or wheel request that
    // brings no balance would leave gold hidden.
    core::SocialManager* store = core::SocialManager::Instance;
    if (store && (!request.target.empty() || !request.wheel_target.empty())) RestoreGold(*store);
    if (!request.targets.empty()) core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::UseData_error);
}

// True only when the whole reply has been taken in. False, or a ReplyError caught by Guarded,
// makes Login give up what it carries.
bool NetworkApi::LoginReply(const platform::HttpRequest& sent, const core::PendingRequest& carried) {
    core::SocialManager& store = Player();
    if (sent.text.empty()) {
        // An empty reply sets the flag too, but the false result still keeps Login from starting
        // the carried requests and the gold select.
        IsLoggedIn = true;
        ErrorServer("Error on the game server! (метод login)");
        return false;
    }
    if (sent.text == BLOCK_REPLY) {
        store.ServicesMessage(core::ServiceErrorCode::error_block);
        return false;
    }
    engine::Log::Info("<color=green> NA Login Running </color>");
    // The frame is empty because the empty reply and "block" were handled above; Read uses it only
    // for an outdated app, which here needs the message and no effects.
    const std::optional<ServerReply> read = Read(sent, {{}, {}});
    if (!read) return false;
    const ServerReply& reply = *read;

    const std::string& uid = reply.Text("uid");
    // Must come before everything below: the merge may start requests for the current UserId, and
    // the avatar is put into the profile found under it.
    if (uid != store.UserId) {
        SwitchAccount(reply, store, uid, carried.socialNetNew);
        // The old digest belongs to the old id. It is replaced before the merge, whose update
        // requests already carry the new one.
        AuthKey = GetHashMd5(appSecret + "_" + store.UserId);
    }
    // Capturing by reference is fine, as the callback runs only inside this call; the routine
    // receives its numbers by value.
    MergeProgress(reply, store, [&](int level) {
        StartRoutine(UpdateData(level, store.stars[level - 1], store.points[level - 1], true));
    });

    store.gold = reply.Integer("gold");
    // Saved before `group` is loaded below. Loaded earlier, `group` would still hold the old gold
    // and StoreRecord would write it back over the new one.
    store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", core::SocialManager::IntText(store.gold));
    engine::Log::Info("### Set_Gold Login = {}", store.gold);

    core::VarRecord group = store.DicFromZPPKey(core::SocialManager::groupVarsZPPKey);
    TakeShopItems(reply, store, group);
    // Both records are stored only after shop items and cards have been read, so a reply that
    // fails in either leaves both saved records as they were.
    core::VarRecord magic = store.DicFromZPPKey(core::SocialManager::magicCardAndBoostersZPPKey);
    TakeMagicCards(reply, store, magic);
    store.StoreRecord(core::SocialManager::magicCardAndBoostersZPPKey, magic);
    store.StoreRecord(core::SocialManager::groupVarsZPPKey, group);

    // From here on single entries are saved directly, after `group` has been stored; a direct save
    // between its loading and storing would be overwritten.
    store.best_position = reply.Integer("best");
    store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "best_position",
                        core::SocialManager::IntText(store.best_position));
    store.isPayment = reply.Integer("is_payment");
    store.SetValueToVar(core::SocialManager::groupVarsZPPKey, "isPayment",
                        core::SocialManager::IntText(store.isPayment));

    TakeWheelCounts(reply, store);
    // A reply without a price keeps the one in the store.
    store.spin_price = reply.IntegerOr("spin", store.spin_price);
    store.undo_move_price = reply.IntegerOr("undo", store.undo_move_price);

    const std::string& avatar = reply.Text("avatar");
    // Looked up with find, because the index operator would add an empty profile for a player who
    // has none.
    if (const auto own = store.SocialData.find(store.UserId); own != store.SocialData.end())
        TakePhoto(own->second, avatar);

    platform::KeyValueStore& secure = core::SocialManager::Secure();
    // A mark that is not 0 stays on the device whatever the server says. In that case "ad" is not
    // read at all, so a reply without it does no harm.
    if (secure.GetInt(AD_DELETE, 0) == 0) secure.SetInt(AD_DELETE, reply.Integer("ad"));

    // The further side wins; a device ahead tells the server with an options request for each.
    const auto merge = [&](std::string_view name, int& mine, std::string_view entry) {
        // Example: with 4 on the device and 7 on the server, the device takes 7 and saves it; with
        // 7 and 4 it keeps 7 and sends an options request; equal values do nothing.
        const int server = reply.Integer(name);
        if (mine < server) {
            mine = server;
            store.SetValueToVar(core::SocialManager::groupVarsZPPKey, entry, core::SocialManager::IntText(mine));
        } else if (mine > server) {
            StartRoutine(OptionsData(store.tutorialLevel, store.story));
        }
    };
    // Each call may start its own request, so a device ahead in both sends two.
    merge("tutorial", store.tutorialLevel, "tutorialLevel");
    merge("story", store.story, "story");

    store.action_timer = reply.Integer("ac_timer");
    store.action_timer2 = reply.Integer("ac_timer2");
    ReadPromotion(reply, {"ac_code", "ac_msg", "ac_img", "ac_koef", "ac_type", "ac_koef_"}, false,
                  store.ActionData["0"]);
    ReadPromotion(reply, {"ac_code2", "ac_msg2", "ac_img2", "ac_koef2", "ac_type2", "ac_koef2_"}, false,
                  store.ActionData["1"]);
    // Set last, so a ReplyError from any field above leaves the flag down and the login unhandled.
    IsLoggedIn = true;
    return true;
}

// Called only after a handled login, when the store is known to exist; Player would throw here
// outside Guarded. The requests run as separate routines and do not wait for one another.
void NetworkApi::StartCarried(const core::PendingRequest& carried) {
    core::SocialManager& store = Player();
    if (carried.level > 0) StartRoutine(SelectData(carried.level));
    if (!carried.target.empty()) {
        // Marks the balance as pending until GoldReply writes the server's values or RestoreGold
        // brings the saved ones back. It is set before the routine starts, so that the routine's
        // result is not overwritten.
        store.gold = -1;
        store.give_gold = -1;
        StartRoutine(GoldData(carried.target, carried.lot, carried.transactionID, carried.sig));
    }
    if (!carried.targets.empty()) {
        store.gold = -1;
        StartRoutine(UseData(carried.targets));
    }
    if (!carried.give_target.empty()) StartRoutine(GiveData(carried.give_target));
    if (!carried.wheel_target.empty()) StartRoutine(WheelData(carried.wheel_target));
    if (carried.leaderboard) StartRoutine(LeaderbordData());
    if (carried.action) StartRoutine(ActionTimer());
}

engine::Routine NetworkApi::GetGoldData() {
    engine::Log::Info("<color=green> NA GetGoldData </color>");
    co_await engine::Seconds(GOLD_AFTER_LOGIN_SECONDS);
    // Started as a routine of its own, so this one ends without waiting for the select's reply.
    StartRoutine(SelectData(GOLD_SELECT_LEVEL));
}

}  // namespace online
