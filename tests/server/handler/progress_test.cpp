// Results, star gold, rankings and promotions.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Sends level results and reads back what the server makes of them: best scores, star gold, friend
// rankings, the leaderboard and promotions. Result plays a level for a device and insists on the
// plain version reply, so the tests build their standings with it and send updates meant to fail
// through Ask. Promotions come from the settings passed to Start, which therefore runs before the
// requests that depend on them. Their times are set around the fixture's clock, which begins at
// midnight UTC on 1 January 2027.
class Progress : public ServerFixture {
  protected:
    // The reply holds the version and nothing else, so star gold or a new best must be read with a
    // later request.
    void Result(const Device& device, int level, int stars, int points) {
        EXPECT_EQ(Ask(device.Query("update", {{"level", std::to_string(level)},
                                              {"stars", std::to_string(stars)},
                                              {"points", std::to_string(points)},
                                              {"synchr", "False"}})),
                  "version=1.0");
    }
};

// Stars and points are kept apart: the 3 comes from the third result and the 950 from the second,
// although no single result had both.
TEST_F(Progress, EachLevelKeepsItsBestStarsAndPoints) {
    const Device device = NewPlayer();
    Result(device, 4, 2, 800);
    Result(device, 4, 1, 950);
    Result(device, 4, 3, 600);
    const auto login = Read(device.Login());
    EXPECT_EQ(login.at("s4"), "3");
    EXPECT_EQ(login.at("p4"), "950");
    // Level 0, level 501, four stars and negative points are out of range, and the last request
    // has no points at all. Each gets an empty body.
    for (const Fields& bad : std::vector<Fields>{{{"level", "0"}, {"stars", "1"}, {"points", "1"}},
                                                 {{"level", "501"}, {"stars", "1"}, {"points", "1"}},
                                                 {{"level", "4"}, {"stars", "4"}, {"points", "1"}},
                                                 {{"level", "4"}, {"stars", "1"}, {"points", "-1"}},
                                                 {{"level", "4"}, {"stars", "1"}}}) {
        EXPECT_EQ(Ask(device.Query("update", bad)), "");
    }
}

TEST_F(Progress, AFirstThreeStarResultFromLevelNineOnPaysStarGold) {
    // Star gold needs level 9 or higher, three stars now and fewer than three before. One star and
    // then three still pays, while a second three-star result does not.
    const struct {
        const char* what;
        int level;
        int starsBefore;
        int stars;
        int gold;
    } cases[] = {
        {"level 9, first three stars", 9, 0, 3, 1},
        {"level 8", 8, 0, 3, 0},
        {"two stars", 20, 0, 2, 0},
        {"one star, then three", 12, 1, 3, 1},
        {"three stars again", 30, 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Device device = NewPlayer();
        // This runs before the balance is read, because an earlier three-star result pays star
        // gold of its own, which must not count towards the case.
        if (c.starsBefore > 0) Result(device, c.level, c.starsBefore, 100);
        const int before = Gold(device);
        Result(device, c.level, c.stars, 200);
        EXPECT_EQ(Gold(device), before + c.gold);
    }
}

TEST_F(Progress, AStarGoldPromotionMultipliesTheGoldRoundedUp) {
    // The plain reward is 1 gold. A koef of 2.5 makes it 2.5, rounded up to 3, and a koef of 6
    // makes it 6. Code 103 works in either slot, while code 105 leaves the reward at 1.
    const struct {
        const char* slots;
        int gold;
    } cases[] = {
        {R"(slot = 1
code = "103"
koef = 2.5)",
         3},
        {R"(slot = 0
code = "103"
koef = 6)",
         6},
        {R"(slot = 0
code = "105"
koef = 6)",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        Start(fmt::format("[[promotions]]\n{}\nstarts = 2026-12-31T00:00:00Z\nends = 2027-01-02T00:00:00Z\n", c.slots));
        const Device device = NewPlayer();
        Result(device, 9, 3, 500);
        EXPECT_EQ(Gold(device), 30 + c.gold);
    }
}

TEST_F(Progress, SelectNamesTheThreeBestFriendsOnTheLevel) {
    std::vector<Device> players;
    // On level 6, player 0 has 300 points, player 1 has 900, player 3 has 500 and player 4 has
    // 700. Player 2 never plays it.
    for (const int points : {300, 900, 0, 500, 700}) {
        players.push_back(NewPlayer());
        if (points > 0) Result(players.back(), 6, 1, points);
    }
    // A better score on another level must not leak into level 6, where p1 stays at 900.
    Result(players[1], 7, 3, 5000);
    // The list also holds an unknown id, one that is no valid id and an empty entry after the last
    // underscore. They are passed over without spoiling the reply. Escaping keeps the & inside the
    // value.
    const std::string friends = fmt::format("{}_{}_{}_{}_nobody_a&b_", players[1].userId, players[2].userId,
                                            players[3].userId, players[4].userId);
    const auto reply = Read(players[0].Query("select", {{"level", "6"}, {"friends", platform::EscapeForm(friends)}}));
    EXPECT_EQ(reply.at("points"), "300");
    EXPECT_EQ(reply.at("f1"), players[1].userId);
    EXPECT_EQ(reply.at("p1"), "900");
    EXPECT_EQ(reply.at("f2"), players[4].userId);
    EXPECT_EQ(reply.at("f3"), players[3].userId);
    EXPECT_EQ(reply.at("a3"), "avatar3.png");
    // A level nobody played leaves every place empty.
    const auto empty = Read(players[0].Query("select", {{"level", "0"}, {"friends", players[1].userId}}));
    EXPECT_EQ(empty.at("points"), "0");
    // An empty place is written as 0, since the game cannot read a field without a value.
    EXPECT_EQ(empty.at("f1"), "0");
}

TEST_F(Progress, TheLeaderboardRanksByStarsThenPoints) {
    // Player i holds i stars, one a level, except that player 4 has one more and ties with player 5 on more points.
    std::vector<Device> players;
    for (int i = 0; i < 12; ++i) {
        players.push_back(NewPlayer(fmt::format("P{}", i)));
        // Player 4 plays five levels at 100 points and player 5 plays five at 10. Both have 5
        // stars, and 500 points against 50 put player 4 ahead.
        const int levels = i == 4 ? 5 : i;
        for (int level = 1; level <= levels; ++level)
            Result(players.back(), level, 1, i == 4 ? 100 : 10);
    }
    const auto reply =
        Read(players[0].Query("leaderboard", {{"friends", players[5].userId + "_" + players[4].userId}}));
    EXPECT_EQ(reply.at("f1"), players[4].userId);
    EXPECT_EQ(reply.at("s1"), "5");
    EXPECT_EQ(reply.at("f2"), players[5].userId);
    // The asking player is ranked among the friends without being in the list it sent.
    EXPECT_EQ(reply.at("f3"), players[0].userId);
    EXPECT_EQ(reply.at("f4"), "0");
    EXPECT_EQ(reply.at("f_1"), players[11].userId);
    EXPECT_EQ(reply.at("fn_1"), "P11");
    EXPECT_EQ(reply.at("s_1"), "11");
    // Players 11 down to 6 take the first six places, then come 4, 5, 3 and 2. Players 1 and 0
    // fall outside the ten.
    EXPECT_EQ(reply.at("f_7"), players[4].userId);
    EXPECT_EQ(reply.at("f_8"), players[5].userId);
    EXPECT_EQ(reply.at("f_10"), players[2].userId);
    // The overall top leaves out places past the tenth, unlike the friends' places, which are
    // filled with 0.
    EXPECT_EQ(reply.count("f_11"), 0u);
    // Players with as many stars share their place.
    EXPECT_EQ(Read(players[5].Login())["best"], "7");
    // Six players have more stars, so both are seventh. Points order the leaderboard but do not
    // change this place.
    EXPECT_EQ(Read(players[4].Login())["best"], "7");
}

TEST_F(Progress, RunningPromotionsFillTheirSlotsWithTheSecondsLeft) {
    // The second promotion starts at 00:30 in a zone half an hour ahead of UTC, which is the very
    // moment the clock shows, so it is running already.
    Start(R"([[promotions]]
slot = 0
code = "105"
message = "More gold & more joy"
image = "bonus_gold.png"
koef = 1.5
koefs = [1.125, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.25]
starts = 2026-12-31T00:00:00Z
ends = 2027-01-01T01:00:00Z

[[promotions]]
slot = 1
code = "104"
koef = 0.8
type = 2
starts = 2027-01-01T00:30:00+00:30
ends = 2027-01-03T00:00:00Z
)");
    const Device device = NewPlayer();
    const auto action = Read(device.Query("action"));
    // Slot 0 uses the bare field names and slot 1 adds a 2 to them. The first promotion ends at
    // 01:00, 3600 seconds away, and the second ends two days on, at 172800.
    EXPECT_EQ(action.at("timer"), "3600");
    EXPECT_EQ(action.at("code"), "105");
    EXPECT_EQ(action.at("msg"), "More gold \xEF\xBC\x86 more joy");
    EXPECT_EQ(action.at("img"), "bonus_gold.png");
    EXPECT_EQ(action.at("koef"), "1.5");
    EXPECT_EQ(action.at("koef_1"), "1.125");
    EXPECT_EQ(action.at("koef_12"), "1.25");
    EXPECT_EQ(action.at("timer2"), "172800");
    EXPECT_EQ(action.at("code2"), "104");
    EXPECT_EQ(action.at("msg2"), "0");
    EXPECT_EQ(action.at("koef2"), "0.8");
    EXPECT_EQ(action.at("type2"), "2");
    // Login reports the same promotions under names that begin with ac_.
    const auto login = Read(device.Login());
    EXPECT_EQ(login.at("ac_timer"), "3600");
    EXPECT_EQ(login.at("ac_code2"), "104");
    clock.Advance(static_cast<double>(HOUR));
    const auto later = Read(device.Query("action"));
    // The clock now stands exactly at the first promotion's end, which no longer counts as
    // running, so its slot falls back to zeros. The other has 172800 - 3600 = 169200 seconds left.
    EXPECT_EQ(later.at("timer"), "0");
    EXPECT_EQ(later.at("code"), "0");
    EXPECT_EQ(later.at("timer2"), "169200");
}

}  // namespace
}  // namespace server::testing
