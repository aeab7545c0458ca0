// The login: finds, adopts or opens the account and answers with the whole profile.
#include "server/handler/handler.h"
#include "server/protocol/account_ids.h"
#include "server/protocol/query.h"
#include "server/protocol/reply.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view GUEST_NETWORK = "Guest";
constexpr std::string_view NO_LAST_NAME = "-.-.-";  // the game's word for none
constexpr std::string_view BLANK_NAME = " ";
constexpr std::size_t LONGEST_NAME_BYTES = 128;
constexpr int LEVELS = 500;

constexpr int BUILT_IN_AVATARS = 10;
constexpr std::string_view AVATAR_STEM = "avatar";
constexpr std::string_view AVATAR_EXTENSION = ".png";

struct PlatformStore {
    std::string_view platform;
    std::string_view store;
};
constexpr PlatformStore PLATFORM_STORES[] = {{"android", "GooglePlay"}, {"ios", "AppStore"}};

/// At most LONGEST_NAME_BYTES, cut where a character starts.
std::string ClipName(std::string_view name) {
    constexpr unsigned char CONTINUATION_MASK = 0xC0;
    constexpr unsigned char CONTINUATION = 0x80;
    if (name.size() <= LONGEST_NAME_BYTES) return std::string(name);
    std::size_t end = LONGEST_NAME_BYTES;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & CONTINUATION_MASK) == CONTINUATION)
        --end;
    return std::string(name.substr(0, end));
}

/// The store that a device's lots and wheel prizes name: the one it is set to, else its platform's.
std::string StoreOf(std::string_view store, std::string_view platform) {
    for (const PlatformStore& entry : PLATFORM_STORES)
        if (store == entry.store) return std::string(store);
    for (const PlatformStore& entry : PLATFORM_STORES)
        if (platform == entry.platform) return std::string(entry.store);
    return {};
}

std::string AvatarFile(int number) {
    return fmt::format("{}{}{}", AVATAR_STEM, number, AVATAR_EXTENSION);
}

/// The built-in avatar that a device's photo address ends in, as ".../images/avatar/avatar7.png".
std::optional<std::string> BuiltInAvatar(std::string_view photo) {
    const std::string_view file = photo.substr(photo.rfind('/') + 1);
    for (int number = 1; number <= BUILT_IN_AVATARS; ++number)
        if (file == AvatarFile(number)) return std::string(file);
    return std::nullopt;
}

/// One of the built-in avatars, the same for the same id wherever the server runs.
std::string AvatarFor(std::string_view id) {
    unsigned sum = 0;
    for (const char c : id)
        sum += static_cast<unsigned char>(c);
    return AvatarFile(static_cast<int>(sum % BUILT_IN_AVATARS) + 1);
}

}  // namespace

std::string Handler::Login(const Query& query, std::int64_t now) {
    const std::string& userId = query.Get("user_id");
    const std::string& networkNew = query.Get("social_net2");
    const std::string& idNew = query.Get("user_id2");
    const auto opened = [&](std::string id, std::string_view network) {
        Account account;
        account.id = std::move(id);
        account.socialNet = network.empty() ? std::string(GUEST_NETWORK) : std::string(network);
        account.avatar = AvatarFor(account.id);
        account.created = now;
        account.Receive(config_.start);
        return account;
    };

    std::optional<Account> account;
    bool isNew = false;
    // Whether the names the device sends are this account's; they are not when it switches to another account.
    bool ownNames = true;
    if (!idNew.empty() && !networkNew.empty()) {
        // A social login: the social id becomes the account id.
        if (!IsAccountId(idNew) || IsGuestForm(idNew)) return {};
        if (config_.IsBlocked(idNew)) return std::string(BLOCKED_REPLY);
        account = ledger_.Find(idNew);
        if (account) {
            ownNames = false;
        } else if (auto guest = userId == NEW_DEVICE_ID ? std::nullopt : ledger_.Find(userId);
                   guest && guest->socialNet == GUEST_NETWORK) {
            // The first social login carries the guest's account over.
            ledger_.Rename(userId, idNew);
            account = std::move(guest);
            account->id = idNew;
            account->socialNet = networkNew;
        } else {
            account = opened(idNew, networkNew);
            isNew = true;
        }
    } else if (userId == NEW_DEVICE_ID) {
        account = opened(ledger_.NextGuestId(), GUEST_NETWORK);
        isNew = true;
    } else {
        account = ledger_.Find(userId);
        if (!account) {
            // A device that kept its id while the server lost its accounts starts again under the same id.
            if (!IsAccountId(userId)) return {};
            account = opened(userId, query.Get("social_net"));
            isNew = true;
        }
    }

    if (ownNames) {
        account->firstName = ClipName(query.Get("firstname"));
        account->lastName = ClipName(query.Get("lastname"));
        if (const auto avatar = BuiltInAvatar(query.Get("photo"))) account->avatar = *avatar;
    }
    account->lang = ClipName(query.Get("lang"));
    account->platform = ClipName(query.Get("platform"));
    account->store = StoreOf(query.Get("store"), query.Get("platform"));
    if (isNew) {
        ledger_.Insert(*account);
    } else {
        ledger_.Update(*account);
    }

    Reply reply = Begin();
    reply.Add("uid", account->id);
    reply.Add("firstname", account->firstName, BLANK_NAME);
    reply.Add("lastname", account->lastName, NO_LAST_NAME);
    for (const LevelResult& result : ledger_.Levels(account->id)) {
        if (result.level < 1 || result.level > LEVELS) continue;
        reply.AddInt(fmt::format("s{}", result.level), result.stars);
        reply.AddInt(fmt::format("p{}", result.level), result.points);
    }
    reply.AddInt("gold", account->gold);
    // Lots of a device outside the known stores carry the default store's names, as the game's own defaults do.
    const std::string lotStore = account->store.empty() ? std::string(DEFAULT_STORE) : account->store;
    const Catalogue& catalogue = config_.catalogue;
    for (std::size_t i = 0; i < catalogue.lots.size(); ++i) {
        reply.Add(fmt::format("item_l{}", i + 1), fmt::format("{}_{}", lotStore, catalogue.lots[i].key));
        reply.AddInt(fmt::format("item_g{}", i + 1), catalogue.lots[i].gold);
        reply.AddDecimal(fmt::format("item_p{}", i + 1), catalogue.lots[i].price);
    }
    AddCounts(reply, *account);
    reply.AddInt("best", ledger_.Rank(account->id));
    reply.AddInt("is_payment", account->isPayment);
    for (std::size_t sector = 0; sector < catalogue.wheel.size(); ++sector) {
        reply.Add(fmt::format("wheel_l{}", sector), WheelLotFor(catalogue.wheel[sector].lot, account->store));
        reply.AddInt(fmt::format("wheel_c{}", sector), catalogue.wheel[sector].count);
    }
    reply.AddInt("spin", catalogue.spinPrice);
    reply.AddInt("undo", catalogue.undoPrice);
    reply.Add("avatar", account->avatar);
    reply.AddInt("ad", account->ad);
    reply.AddInt("tutorial", account->tutorial);
    reply.AddInt("story", account->story);
    AddPromotions(reply, now, "ac_");
    return reply.Text();
}

}  // namespace server
