// Progress and rankings: the select, leaderboard, update and options requests.
#include "server/handler/handler.h"
#include "server/protocol/account_ids.h"
#include "server/protocol/query.h"
#include "server/protocol/reply.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace server {
namespace {

// These bounds are inclusive and are checked on the 64-bit query values, so the later casts to int
// cannot lose anything.
constexpr int LEVELS = 500;
constexpr int MOST_STARS = 3;
constexpr std::int64_t MOST_POINTS = 1'000'000'000;
// A level query with this value is answered with the gold alone, and Select returns before it
// looks up a level or a friend.
constexpr std::int64_t GOLD_ONLY_LEVEL = -1;
constexpr int LEVEL_TOP = 3;
constexpr int TOP = 10;
// The player's own id counts towards this limit, which also bounds the ledger lookups that one
// request can cause.
constexpr std::size_t MOST_FRIENDS = 500;
constexpr char FRIEND_SEPARATOR = '_';
constexpr std::int64_t LEAST_PROGRESS = -1;
constexpr std::int64_t MOST_PROGRESS = 100'000;
// IsAccountId refuses "0", so an id taken from the friends list cannot be confused with this mark.
constexpr std::string_view EMPTY_PLACE = "0";
constexpr std::string_view BLANK_NAME = " ";

/// The distinct account ids of a friends list, the player's own among them.
std::vector<std::string> Friends(std::string_view list, const std::string& own) {
    // The own id goes in first and without the IsAccountId check, so the player is ranked even
    // when the list is empty or too long.
    std::vector<std::string> ids{own};
    // With the own id "a", the list "b_b_0_c" gives a, b, c: the second b is a duplicate and "0"
    // is a reserved id.
    while (!list.empty() && ids.size() < MOST_FRIENDS) {
        const std::size_t end = list.find(FRIEND_SEPARATOR);
        const std::string_view id = list.substr(0, end);
        // The last piece needs its own case: npos + 1 wraps to 0, so substr would return the whole
        // list again and the loop would not end.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (IsAccountId(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
    }
    return ids;
}

// Tells whether the first entry ranks above the second: the higher score wins, then the higher tie
// value, then the id that sorts first as text. Two equal entries give false both ways, as
// std::sort requires, and since Friends yields distinct ids the resulting order is fully
// determined.
bool Better(std::int64_t firstScore, std::int64_t firstTie, const std::string& firstId, std::int64_t secondScore,
            std::int64_t secondTie, const std::string& secondId) {
    if (firstScore != secondScore) return firstScore > secondScore;
    if (firstTie != secondTie) return firstTie > secondTie;
    return firstId < secondId;
}

// An absent or unreadable number fails just like one outside the range, so a caller may
// dereference the value once this returned true.
bool InRange(const std::optional<std::int64_t>& value, std::int64_t least, std::int64_t most) {
    return value && *value >= least && *value <= most;
}

}  // namespace

std::string Handler::Select(Request& request) {
    const auto level = request.query.Integer("level");
    // Without a readable level the result is an empty string, not even the start of a reply.
    if (!level) return {};
    Reply reply = Begin();
    reply.AddInt("gold", request.account.gold);
    if (*level == GOLD_ONLY_LEVEL) return reply.Text();

    // A level outside 1 to 500 still gets a complete reply, with 0 points and three empty places,
    // but the ledger is not asked about it.
    const bool known = *level >= 1 && *level <= LEVELS;
    const int number = known ? static_cast<int>(*level) : 0;
    const auto own = known ? ledger_.Level(request.account.id, number) : std::nullopt;
    reply.AddInt("points", own ? own->points : 0);

    struct Place {
        std::string id;
        std::int64_t points;
        std::string avatar;
    };
    std::vector<Place> places;
    if (known) {
        for (const std::string& id : Friends(request.query.Get("friends"), request.account.id)) {
            const auto result = ledger_.Level(id, number);
            // Friends without points take no place, and testing this first spares the account
            // lookup for them.
            if (!result || result->points <= 0) continue;
            const auto player = ledger_.Find(id);
            // The avatar comes from the account, so a result whose account is not found is left
            // out.
            if (player) places.push_back({id, result->points, player->avatar});
        }
    }
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return Better(a.points, 0, a.id, b.points, 0, b.id); });
    // With two places filled, the reply carries f1, p1, a1, f2, p2, a2 and then only f3=0; an
    // empty place has no points or avatar field.
    for (int n = 1; n <= LEVEL_TOP; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        if (at >= places.size()) {
            reply.Add(fmt::format("f{}", n), EMPTY_PLACE);
            continue;
        }
        reply.Add(fmt::format("f{}", n), places[at].id);
        reply.AddInt(fmt::format("p{}", n), places[at].points);
        reply.Add(fmt::format("a{}", n), places[at].avatar);
    }
    return reply.Text();
}

std::string Handler::Leaderboard(Request& request) {
    Reply reply = Begin();
    std::vector<Standing> friends;
    for (const std::string& id : Friends(request.query.Get("friends"), request.account.id))
        if (auto standing = ledger_.StandingOf(id)) friends.push_back(std::move(*standing));
    // Stars rank first and points only break ties: 30 stars with 100 points stand above 29 stars
    // with 900.
    std::sort(friends.begin(), friends.end(), [](const Standing& a, const Standing& b) {
        return Better(a.stars, a.points, a.id, b.stars, b.points, b.id);
    });
    for (int n = 1; n <= TOP; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        if (at >= friends.size()) {
            reply.Add(fmt::format("f{}", n), EMPTY_PLACE);
            continue;
        }
        reply.Add(fmt::format("f{}", n), friends[at].id);
        reply.AddInt(fmt::format("s{}", n), friends[at].stars);
        reply.Add(fmt::format("a{}", n), friends[at].avatar);
    }
    // This list keeps the order in which the ledger returns it. Its field names carry an
    // underscore, so f_1 here does not collide with f1 of the friends above.
    const std::vector<Standing> top = ledger_.Top(TOP);
    for (int n = 1; n <= TOP; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        if (at >= top.size()) {
            reply.Add(fmt::format("f_{}", n), EMPTY_PLACE);
            continue;
        }
        reply.Add(fmt::format("f_{}", n), top[at].id);
        reply.Add(fmt::format("fn_{}", n), top[at].firstName, BLANK_NAME);
        reply.Add(fmt::format("ln_{}", n), top[at].lastName, BLANK_NAME);
        reply.Add(fmt::format("a_{}", n), top[at].avatar);
        reply.AddInt(fmt::format("s_{}", n), top[at].stars);
    }
    return reply.Text();
}

std::string Handler::Update(Request& request) {
    const Query& query = request.query;
    const auto level = query.Integer("level");
    const auto stars = query.Integer("stars");
    const auto points = query.Integer("points");
    // All three fields are checked before the ledger is touched, so a rejected request changes
    // nothing.
    if (!InRange(level, 1, LEVELS) || !InRange(stars, 0, MOST_STARS) || !InRange(points, 0, MOST_POINTS)) return {};
    const int number = static_cast<int>(*level);
    // A level without a stored result counts as 0 stars and 0 points. This must be read before
    // SetLevel, or the star-gold test below would compare the new result with itself.
    const LevelResult before = ledger_.Level(request.account.id, number).value_or(LevelResult{number, 0, 0});
    // The server keeps each level's best, whatever order the results arrive in.
    const LevelResult best{number, std::max(before.stars, static_cast<int>(*stars)), std::max(before.points, *points)};
    // Stars and points are kept separately: a stored 2 stars with 500 points and a new 3 stars
    // with 400 are saved as 3 stars with 500.
    ledger_.SetLevel(request.account.id, best);
    // The gold is paid on the step from fewer than three stars to three. Repeating the level later
    // finds three stars in the earlier result and pays nothing.
    if (number >= config_.starGoldFromLevel && before.stars < MOST_STARS && best.stars == MOST_STARS) {
        // The game shows the same: the base gold times the factor of a running star-gold promotion, rounded up.
        const float factor = StarGoldFactor(RunningPromotions(config_.promotions, request.now));
        Grant starGold;
        // For example, a base of 5 with a factor of 1.5 makes 7.5 and pays 8.
        starGold.gold = static_cast<int>(std::ceil(static_cast<float>(config_.starGold) * factor));
        request.account.Receive(starGold);
        // The grant is applied to the request's account, so the ledger has to be given that
        // account afterwards.
        ledger_.Update(request.account);
    }
    return Begin().Text();
}

std::string Handler::Options(Request& request) {
    const auto tutorial = request.query.Integer("tutorial");
    const auto story = request.query.Integer("story");
    // Both fields must be present and in range, otherwise neither is stored; -1 is still a valid
    // value for each.
    if (!InRange(tutorial, LEAST_PROGRESS, MOST_PROGRESS) || !InRange(story, LEAST_PROGRESS, MOST_PROGRESS)) return {};
    request.account.tutorial = static_cast<int>(*tutorial);
    request.account.story = static_cast<int>(*story);
    ledger_.Update(request.account);
    return Begin().Text();
}

}  // namespace server
