/*
 * Takes a query string through parsing, the auth key, the block list and a table of methods to the
 * reply text. Answer holds the mutex and one write transaction around Serve, so the methods read
 * and write the ledger without locking of their own. Version needs no key, and login runs before
 * the account lookup because it may open the account. The other functions here build shared parts
 * of replies and count the daily limits.
 */
#include "server/handler/handler.h"

#include "core/crypto/md5.h"
#include "server/protocol/query.h"
#include "server/protocol/reply.h"

#include <algorithm>

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <openssl/crypto.h>

namespace server {
namespace {

constexpr std::string_view VERSION_METHOD = "version";
constexpr std::string_view LOGIN_METHOD = "login";
constexpr std::string_view SECRET_SEPARATOR = "_";

}  // namespace

// Login and version are absent because Serve answers them before it looks up an account.
const Handler::MethodName Handler::METHODS[] = {
    {"gold", &Handler::Gold},     {"give", &Handler::Give},     {"use", &Handler::Use},
    {"wheel", &Handler::Wheel},   {"select", &Handler::Select}, {"leaderboard", &Handler::Leaderboard},
    {"action", &Handler::Action}, {"update", &Handler::Update}, {"options", &Handler::Options},
};

// The targets are built from the member, since the parameter has been moved from by then; config_
// must therefore stay declared before targets_.
Handler::Handler(ServerConfig config, const std::filesystem::path& database, const platform::WallClock& clock)
    : config_(std::move(config)), targets_(BuildGoldTargets(config_)), clock_(clock), ledger_(database) {}

std::string Handler::Answer(std::string_view text) {
    const auto query = Query::Parse(text);
    if (!query) return {};
    const std::lock_guard lock(mutex_);
    try {
        // Taking the write lock at the start, a request never finds the file changed under it halfway.
        SQLite::Transaction transaction(ledger_.database(), SQLite::TransactionBehavior::IMMEDIATE);
        // A refusal is an ordinary return and is committed with whatever was written before it;
        // only an exception undoes the writes. A method should finish its checks before it changes
        // the ledger.
        std::string reply = Serve(*query);
        transaction.commit();
        return reply;
    } catch (const std::exception&) {
        // The transaction is rolled back; the game treats an empty reply as the server's failure.
        return {};
    }
}

std::string Handler::Serve(const Query& query) {
    const std::string& method = query.Get("method");
    if (method == VERSION_METHOD) return Begin().Text();
    const std::string& userId = query.Get("user_id");
    // The key comes before the block list, so a request with a wrong key gets "" whether or not
    // the id is blocked.
    if (!KeyMatches(userId, query.Get("auth_key"))) return {};
    if (config_.IsBlocked(userId)) return std::string(BLOCKED_REPLY);
    const std::int64_t now = clock_.UnixSeconds();
    if (method == LOGIN_METHOD) return Login(query, now);
    if (userId == NEW_DEVICE_ID) return {};
    const auto* found = std::find_if(std::begin(METHODS), std::end(METHODS),
                                     [&method](const MethodName& entry) { return entry.name == method; });
    if (found == std::end(METHODS)) return {};
    std::optional<Account> account = ledger_.Find(userId);
    if (!account) return {};
    // The request refers to the query and to this local account, so it must not outlive the call.
    // Time and day are taken once, so one request cannot straddle midnight.
    Request request{query, *account, now, LocalDay(now)};
    return (this->*found->method)(request);
}

bool Handler::KeyMatches(std::string_view userId, std::string_view authKey) const {
    if (userId.empty()) return false;
    const std::string expected =
        core::GetHashMd5(config_.appSecret + std::string(SECRET_SEPARATOR) + std::string(userId));
    // CRYPTO_memcmp takes the same time wherever the bytes differ, but it reads the full length of
    // both sides, so the sizes must be compared first.
    return authKey.size() == expected.size() && CRYPTO_memcmp(authKey.data(), expected.data(), expected.size()) == 0;
}

// With a limit of 3 and 2 used, this stores 3 and returns true; the next call that day returns
// false and writes nothing. Reading and then writing the count is sound only under the lock and
// transaction of Answer.
bool Handler::TakeDaily(Request& request, DailyKind kind) {
    const std::string_view name = DailyKindName(kind);
    const int used = ledger_.DailyCount(request.account.id, request.day, name);
    if (used >= DailyLimit(config_.daily, kind)) return false;
    ledger_.SetDailyCount(request.account.id, request.day, name, used + 1);
    return true;
}

Reply Handler::Begin() const {
    Reply reply;
    reply.Add("version", config_.version);
    return reply;
}

void Handler::AddCounts(Reply& reply, const Account& account) const {
    // Names count from zero, so the first card is magic_l0, magic_c0 and magic_p0. The index pairs
    // the catalogue's order with the account's cards, so reordering the catalogue would change
    // which card a stored count means.
    for (std::size_t kind = 0; kind < config_.catalogue.magic.size(); ++kind) {
        reply.Add(fmt::format("magic_l{}", kind), config_.catalogue.magic[kind].lot);
        reply.AddInt(fmt::format("magic_c{}", kind), account.cards[kind]);
        reply.AddInt(fmt::format("magic_p{}", kind), config_.catalogue.magic[kind].price);
    }
    reply.AddInt("extra5", account.extra5);
    reply.AddInt("joker", account.joker);
}

void Handler::AddPromotions(Reply& reply, std::int64_t now, std::string_view prefix) const {
    const auto slots = RunningPromotions(config_.promotions, now);
    reply.AddInt(fmt::format("{}timer", prefix), std::min(slots[0].secondsLeft, MOST_HELD));
    reply.AddInt(fmt::format("{}timer2", prefix), std::min(slots[1].secondsLeft, MOST_HELD));
    // An empty slot still sends its names, with code "0" and the values of a default promotion.
    const Promotion none;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::string_view suffix = slot == 0 ? "" : "2";
        const Promotion& promotion = slots[slot].promotion ? *slots[slot].promotion : none;
        const std::string_view code = slots[slot].promotion ? std::string_view(promotion.code) : "0";
        reply.Add(fmt::format("{}code{}", prefix, suffix), code);
        // "0" is the game's word for no message.
        reply.Add(fmt::format("{}msg{}", prefix, suffix), promotion.message, "0");
        reply.Add(fmt::format("{}img{}", prefix, suffix), promotion.image, "0");
        reply.AddDecimal(fmt::format("{}koef{}", prefix, suffix), promotion.koef);
        reply.AddInt(fmt::format("{}type{}", prefix, suffix), promotion.type);
        // Lots count from 1 here: with the prefix "ac_", the second slot's first lot is
        // "ac_koef2_1".
        for (std::size_t lot = 0; lot < promotion.koefs.size(); ++lot)
            reply.AddDecimal(fmt::format("{}koef{}_{}", prefix, suffix, lot + 1), promotion.koefs[lot]);
    }
}

std::string Handler::LocalDay(std::int64_t now) const {
    const platform::LocalTime local = clock_.Local(now);
    return fmt::format("{:04}-{:02}-{:02}", local.year, local.month, local.day);
}

// Sends the promotions that login gives under "ac_", here without a prefix, and leaves the account
// unchanged.
std::string Handler::Action(Request& request) {
    Reply reply = Begin();
    AddPromotions(reply, request.now, "");
    return reply.Text();
}

}  // namespace server
