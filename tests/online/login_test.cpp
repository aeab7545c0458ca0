// The login: the progress merge, the profile it adopts, the account switch, and what it carries.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "client_fixture.h"
#include "platform/key_value_store.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view STARS_AND_POINTS = core::SocialManager::starsAndPointsZPPKey;
constexpr std::string_view GROUP = core::SocialManager::groupVarsZPPKey;
constexpr std::string_view MAGIC = core::SocialManager::magicCardAndBoostersZPPKey;

class Login : public ClientTest {
  protected:
    // The reply is sent as a complete body. What is carried is moved on into the login, which runs
    // it after its own reply.
    void LogIn(const Reply& reply, core::PendingRequest carried = {}) {
        Answered("login", Answer::Body(Body(reply)), client().Login(std::move(carried)));
    }
    /// The query of each address sent, without the base address and the trailing common fields.
    std::vector<std::string> Queries() const {
        std::vector<std::string> queries;
        for (const std::string& url : http.urls) {
            // For an address without "?method=", such as a picture's, find returns npos, and npos
            // + 1 wraps to 0: the text is then taken from its start. Otherwise the + 1 skips the
            // question mark, so a query begins with "method=".
            const std::size_t from = url.find("?method=") + 1;
            // If "&platform=" is absent too, the length is npos less `from`, which substr cuts to
            // the rest of the string. A picture's address therefore comes back whole.
            queries.push_back(url.substr(from, url.find("&platform=", from) - from));
        }
        return queries;
    }
};

// All six rows go through a single login, so they must name different levels. Points decide which
// side wins; stars are compared on their own once the server has more points.
TEST_F(Login, TheSideWithMorePointsWinsALevelAndTheDeviceNeverLosesStars) {
    const struct {
        int level, deviceStars, devicePoints;
        // A null pointer means that the row adds no such name to the reply, which differs from
        // sending "0".
        const char *serverStars, *serverPoints;
        int stars, points;
        // True where the device has more points than the server, so its result has to be sent
        // there.
        bool update;
    } cases[] = {
        {2, 0, 0, "3", "900", 3, 900, false},        // won elsewhere
        {3, 2, 400, "1", "150", 2, 400, true},       // the device is ahead
        {4, 2, 100, nullptr, "300", 2, 300, false},  // more points, no stars from the server: kept
        {5, 3, 500, "1", "800", 3, 800, false},      // more points, fewer stars: the stars stay
        {6, 1, 500, "3", "500", 1, 500, false},      // equal points: nothing, whatever the stars
        {7, 1, 90, nullptr, nullptr, 1, 90, true},   // unknown to the server
    };
    Reply reply = LoginReply();
    for (const auto& c : cases) {
        // Levels count from 1 and the arrays from 0: level 2 is at index 1. The values go straight
        // into the store, so the saved record doesn't know them.
        store().stars[c.level - 1] = c.deviceStars;
        store().points[c.level - 1] = c.devicePoints;
        if (c.serverStars) reply[fmt::format("s{}", c.level)] = c.serverStars;
        if (c.serverPoints) reply[fmt::format("p{}", c.level)] = c.serverPoints;
    }
    LogIn(reply);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(store().stars[c.level - 1], c.stars);
        EXPECT_EQ(store().points[c.level - 1], c.points);
        if (!c.update) continue;
        // Level 3 keeps 400 points in the store, but "Points3" in the record is still 0: the merge
        // writes what it adopts from the server, not what the device already had.
        EXPECT_EQ(Saved(STARS_AND_POINTS, fmt::format("Points{}", c.level)), "0") << "the device's own stay unsaved";
    }
    // Level 4 is saved as a mix: the device's 2 stars, as the server named none, with the server's
    // 300 points.
    EXPECT_EQ(Saved(STARS_AND_POINTS, "Stars4"), "2");
    EXPECT_EQ(Saved(STARS_AND_POINTS, "Points4"), "300");
    EXPECT_EQ(Saved(STARS_AND_POINTS, "Stars5"), "3");
    // Exactly two reports, in level order. Level 6 has equal points, and levels 2, 4 and 5 took
    // the server's, so none of them is sent.
    EXPECT_THAT(http.UrlsOf("update"), ElementsAre(HasSubstr("&level=3&stars=2&points=400&synchr=True"),
                                                   HasSubstr("&level=7&stars=1&points=90&synchr=True")));
}

TEST_F(Login, AdoptsTheServersProfileAndSavesItInTheRecords) {
    // The device's own order of prizes. The server's slots below come in another order, so amounts
    // have to be matched by name and not by position.
    store().wheel_lot = {"wheel_booster_back", "wheel_gold_1",       "wheel_booster_next",
                         "wheel_gold_2",       "wheel_booster_turn", "wheel_GooglePlay_newbie_set",
                         "wheel_booster_free", "wheel_free_spin"};
    // Set before the login, since "ac_type2" is "1" below: the test then shows that this value
    // doesn't turn the type back.
    store().ActionData["1"].type = core::TypeAction::Beginner;
    // The names added here override those of the standard login reply. Slots 0 and 1 repeat a
    // prize with different amounts, 25 and 99, to show which one counts.
    Reply reply = With(LoginReply(), {{"wheel_l0", "wheel_gold_1"},
                                      {"wheel_c0", "25"},
                                      {"wheel_l1", "wheel_gold_1"},
                                      {"wheel_c1", "99"},
                                      {"wheel_l2", "wheel_booster_back"},
                                      {"wheel_c2", "7"},
                                      {"spin", "20"},
                                      {"extra5", "4"},
                                      {"ac_code", "105"},
                                      {"ac_msg", "Gold!"},
                                      {"ac_img", "gold.png"},
                                      {"ac_koef", "1.5"},
                                      {"ac_type", "2"},
                                      {"ac_koef_3", "1"},
                                      {"ac_koef_4", "1.2"},
                                      {"ac_type2", "1"},
                                      {"gold", "321"},
                                      {"best", "8"},
                                      {"is_payment", "1"},
                                      {"ad", "1"}});
    LogIn(reply);

    EXPECT_TRUE(NetworkApi::IsLoggedIn);
    EXPECT_EQ(store().gold, 321);
    EXPECT_EQ(Saved(GROUP, "gold"), "321");
    EXPECT_THAT(lines, ::testing::Contains("### Set_Gold Login = 321"));
    // Index 2 is the third item. The record counts items from 1, so the same entry is saved as
    // "itemsLot3".
    EXPECT_EQ(store().itemsLot[2], "GooglePlay_lot_3");
    EXPECT_EQ(store().itemsGold[2], 30);
    EXPECT_FLOAT_EQ(store().itemsPrice[2], 3.99f);
    EXPECT_EQ(Saved(GROUP, "itemsLot3"), "GooglePlay_lot_3");
    // The record holds the price as text, so it can be compared exactly, while the float in the
    // store needs a tolerance.
    EXPECT_EQ(Saved(GROUP, "itemsPrice3"), "3.99");
    EXPECT_EQ(store().magic_cards, (std::array<int, 4>{2, 3, 4, 5}));
    // The names of the magic record count from 0, unlike those of the items, so this is the price
    // of the fourth card.
    EXPECT_EQ(Saved(MAGIC, "MagicPrice3"), "23");
    EXPECT_EQ(store().extra5_joker, (std::array<int, 2>{0, 0})) << "extra5 without joker changes neither";
    EXPECT_EQ(store().best_position, 8);
    EXPECT_EQ(Saved(GROUP, "isPayment"), "1");
    // The first server slot of a name gives its amount; a device prize that no slot names keeps its own.
    EXPECT_EQ(store().wheel_count, (std::array<int, 8>{7, 25, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(store().spin_price, 20);
    EXPECT_EQ(store().undo_move_price, 2);
    EXPECT_EQ(Own().Photo, "https://games.example.org/facebook/images/avatar/avatar5.png");
    EXPECT_THAT(http.urls, ::testing::Contains(Own().Photo)) << "the avatar is fetched";
    // The "ad" of 1 in the reply becomes a lasting mark in the secure store, under a key of its
    // own and not in the group record.
    EXPECT_EQ(secure.GetInt("ad_delete", 0), 1);

    const core::ActionData& first = store().ActionData["0"];
    EXPECT_EQ(first.Code, "105");
    EXPECT_EQ(first.Message, "Gold!");
    // The reply gives the bare file name "gold.png"; the login puts the address of the actions
    // folder before it.
    EXPECT_EQ(first.Image, "https://games.example.org/facebook/images/actions/gold.png");
    EXPECT_EQ(first.type, core::TypeAction::Beginner);
    EXPECT_FLOAT_EQ(first.Koefs[2], 1.5f) << "a factor of 1 stands for the promotion's";
    // "ac_koef_4" lands at index 3. Being other than 1, it stays 1.2 and isn't replaced by the
    // promotion's 1.5.
    EXPECT_FLOAT_EQ(first.Koefs[3], 1.2f);
    EXPECT_FLOAT_EQ(first.Koefs[0], 1.5f);
    const core::ActionData& second = store().ActionData["1"];
    EXPECT_EQ(second.Message, "") << "\"0\" is no message";
    EXPECT_EQ(second.type, core::TypeAction::Beginner) << "a login never makes a promotion an ordinary one";
    EXPECT_THAT(errors, IsEmpty());
}

// The two values are merged separately: the device is ahead in the tutorial, 5 to 3, and the
// server in the story, 4 to 2, so neither side wins as a whole.
TEST_F(Login, ProgressOfTheTutorialAndTheStoriesGoesToTheFurtherSide) {
    store().tutorialLevel = 5;
    store().story = 2;
    Reply reply = LoginReply();
    reply["tutorial"] = "3";
    reply["story"] = "4";
    LogIn(reply);
    EXPECT_EQ(store().tutorialLevel, 5);
    EXPECT_EQ(store().story, 4);
    EXPECT_EQ(Saved(GROUP, "story"), "4");
    // The report holds the story the device had before the merge, 2, although the store ends at 4.
    EXPECT_THAT(http.UrlsOf("options"), ElementsAre(HasSubstr("&tutorial=5&story=2&")));
}

TEST_F(Login, AnotherAccountReplacesTheOwnProfileAndItsAuthKey) {
    // A last name of "-.-.-" stands for none and must arrive in the profile as an empty text.
    const Reply reply = With(LoginReply(), {{"uid", "5678"}, {"firstname", "Ann"}, {"lastname", "-.-.-"}});
    core::PendingRequest social;
    social.socialNetNew = "Facebook";
    social.userIdNew = "10203";
    LogIn(reply, social);

    EXPECT_EQ(store().UserId, "5678");
    // Profiles are kept by user id, so the switch has to remove the entry of 1234 as well as add
    // 5678; otherwise the old account would stay in the list.
    EXPECT_FALSE(store().SocialData.contains("1234"));
    EXPECT_EQ(Own().FirstName, "Ann");
    EXPECT_EQ(Own().LastName, "");
    EXPECT_EQ(Own().Points, -1);
    EXPECT_EQ(secure.GetString("UserId"), "5678");
    EXPECT_EQ(secure.GetString("socialNet"), "Facebook");
    EXPECT_EQ(store().socialNet, "Facebook");
    // The key belongs to the account, so it must change with the user id. The request below has to
    // carry this same value.
    EXPECT_EQ(client().AuthKey, "b2ab2bc6ce2aa73831c0d0aa684af9d7");
    // Drops the addresses sent during the login, so that what follows is the request made a second
    // later, with the new network, id and key.
    Clear();
    RunFor(1.0);
    EXPECT_THAT(http.UrlsOf("select"), ElementsAre(AllOf(HasSubstr("&social_net=Facebook&user_id=5678&level=0&"),
                                                         HasSubstr("&auth_key=b2ab2bc6ce2aa73831c0d0aa684af9d7&"))));
}

TEST_F(Login, RunsWhatItCarriesInOrderAndAsksForTheGoldASecondLater) {
    // The fields make seven requests: `level` a select, `target` with its lot and transaction a
    // gold request, `targets` a use, then give, wheel, leaderboard and action.
    core::PendingRequest carried;
    carried.level = 9;
    carried.target = "buy_gold";
    carried.lot = "GooglePlay_gold_2";
    carried.transactionID = "t-9";
    carried.targets = "buy_booster_back";
    carried.give_target = "buy_booster_next";
    carried.wheel_target = "wheel_gold_2";
    carried.leaderboard = true;
    carried.action = true;
    LogIn(LoginReply(), carried);
    // ElementsAre checks number and order alike: the login, the avatar from its reply, then the
    // seven carried requests. The avatar's address has no query and so appears whole.
    EXPECT_THAT(Queries(),
                ElementsAre("method=login&social_net=Guest&user_id=1234&social_net2=&user_id2=&lastname=&"
                            "firstname=Player",
                            "https://games.example.org/facebook/images/avatar/avatar5.png",
                            HasSubstr("method=select&social_net=Guest&user_id=1234&level=9&"),
                            HasSubstr("method=gold&social_net=Guest&user_id=1234&target=buy_gold&"),
                            HasSubstr("method=use&social_net=Guest&user_id=1234&targets=buy_booster_back"),
                            HasSubstr("method=give&social_net=Guest&user_id=1234&target=buy_booster_next"),
                            HasSubstr("method=wheel&"), HasSubstr("method=leaderboard&"), HasSubstr("method=action&")));
    Clear();
    // 0.9 and then 0.2 seconds enclose the one-second wait: nothing may be sent before it ends,
    // and the request must be out soon after.
    RunFor(0.9);
    EXPECT_THAT(http.urls, IsEmpty());
    RunFor(0.2);
    // Level 0 tells this select from the carried one, which asked for level 9.
    EXPECT_THAT(Queries(), ElementsAre(HasSubstr("method=select&social_net=Guest&user_id=1234&level=0&")));
}

// A login that fails can't run what it carries, so the loss must be settled here: a lost use is
// reported by its event, and the gold held back for a gold or wheel request returns from the
// record.
TEST_F(Login, ALoginThatEndsEarlyReportsALostUseAndGivesBackTheGoldOfALostGoldOrWheelRequest) {
    const struct {
        const char* what;
        Answer answer;
        const char* targets;
        const char* target;
        const char* wheel;
        std::vector<std::string> heard;
        // -1 means that the balance is left alone, as a lost use has no gold to give back.
        int gold;
    } cases[] = {
        {"no connection, a use", Answer::NoConnection(), "buy_booster_back", "", "", {"UseData_error"}, -1},
        {"an empty reply, a use", Answer::Body(""), "buy_booster_back", "", "", {"UseData_error"}, -1},
        {"block, a gold request", Answer::Body("block"), "", "buy_life", "", {}, SAVED_GOLD},
        {"unreadable, a wheel request", Answer::Body("uid"), "", "", "wheel_gold_1", {}, SAVED_GOLD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both start at -1, the state of a balance that is waiting for a reply; the rows that give
        // gold back must leave SAVED_GOLD and 0.
        store().gold = store().give_gold = -1;
        Clear();
        core::PendingRequest carried;
        carried.targets = c.targets;
        carried.target = c.target;
        carried.wheel_target = c.wheel;
        Answered("login", c.answer, client().Login(carried));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(store().gold, c.gold);
        EXPECT_EQ(store().give_gold, c.gold == -1 ? -1 : 0);
        // The single address is that of the login itself.
        EXPECT_THAT(http.urls, ::testing::SizeIs(1)) << "nothing of what it carried is sent";
    }
}

TEST_F(Login, AnItemNameThatNoRecordCouldHoldStopsTheLoginBeforeTheRecordsAreWritten) {
    Reply reply = LoginReply();
    // The text after the semicolon has the form of a further record entry. Written as it is, it
    // could be read back as a balance of 9999.
    reply["item_l3"] = "GooglePlay_lot_3;gold=9999";
    LogIn(reply);
    EXPECT_FALSE(NetworkApi::IsLoggedIn);
    // The record still has the item name from before the login, so no part of the refused name was
    // written.
    EXPECT_EQ(Saved(GROUP, "itemsLot3"), "GooglePlay_gold_3");
    EXPECT_EQ(Saved(GROUP, "gold"), "75") << "what came before the name stays";
    EXPECT_THAT(errors, ElementsAre(HasSubstr("item_l3")));
    // The login stopped before its end, so the gold request that otherwise follows it is not sent
    // either.
    EXPECT_THAT(http.UrlsOf("select"), IsEmpty());
}

TEST_F(Login, ARemovedAdvertMarkNeedsNoAdNameInTheReply) {
    // With the mark already set, the login doesn't need "ad" and completes without it; the mark
    // must stay 1 and not fall back to 0.
    secure.SetInt("ad_delete", 1);
    Reply reply = LoginReply();
    reply.erase("ad");
    LogIn(reply);
    EXPECT_TRUE(NetworkApi::IsLoggedIn);
    EXPECT_EQ(secure.GetInt("ad_delete", 0), 1);
}

}  // namespace
}  // namespace online::testing
