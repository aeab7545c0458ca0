// Accounts at login: guests, the social login that takes the social id, and names of every kind.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Follows accounts through login, where a device sends its present id and, for a social login, a
// second id to move to. Depending on whether the social account exists already, the login either
// renames the guest account or switches the device to the existing one. A Device does not learn
// its new id by itself, so a test that goes on as the social user has to copy the id into it. The
// later tests cover what login does with names, stores and pictures.
class Login : public ServerFixture {};

// The balance of 20 is 30, less 12 for the cards, plus 2 for the video. Stars, points and credited
// transactions move to the social id along with it.
TEST_F(Login, TheFirstSocialLoginCarriesTheGuestAccountOver) {
    Device device = NewPlayer("Ann");
    Ask(device.Query("update", {{"level", "1"}, {"stars", "3"}, {"points", "700"}, {"synchr", "False"}}));
    Ask(device.Gold("buy_booster_cards"));
    Ask(device.Buy("GooglePlay_video", "video-1798761600-17", ""));
    const auto reply = Read(device.Login("Ann", "Lee", "", "Facebook", "10203040"));
    EXPECT_EQ(reply.at("uid"), "10203040");
    EXPECT_EQ(reply.at("firstname"), "Ann");
    EXPECT_EQ(reply.at("lastname"), "Lee");
    EXPECT_EQ(reply.at("gold"), "20");
    EXPECT_EQ(reply.at("s1"), "3");
    EXPECT_EQ(reply.at("p1"), "700");
    // The guest id is gone; the device goes on under the social id.
    EXPECT_EQ(Ask(device.Query("select", {{"level", "-1"}})), "");
    // AuthKey is computed from userId on each call, so this assignment also changes the key that
    // later queries carry.
    device.userId = "10203040";
    device.socialNet = "Facebook";
    EXPECT_EQ(Gold(device), 20);
    // What the guest was credited stays credited once.
    EXPECT_EQ(Read(device.Buy("GooglePlay_video", "video-1798761600-17", ""))["gold"], "20");
}

// The social account already exists when Bob logs in, so the reply shows Ann's name and her 30
// gold, not Bob's name or the 18 he has left.
TEST_F(Login, ALaterSocialLoginAdoptsTheSocialAccountAndKeepsItsNames) {
    Device first = NewPlayer("Ann");
    Read(first.Login("Ann", "Lee", "", "Facebook", "10203040"));
    const Device second = NewPlayer("Bob");
    Ask(second.Gold("buy_booster_joker"));
    const auto reply = Read(second.Login("Bob", "", "", "Facebook", "10203040"));
    EXPECT_EQ(reply.at("uid"), "10203040");
    EXPECT_EQ(reply.at("firstname"), "Ann");
    EXPECT_EQ(reply.at("gold"), "30");
    // The second device's guest account stays as it was.
    EXPECT_EQ(Gold(second), 18);
}

// The device still holds "0000", so there is no guest account to carry over and the social account
// opens with the starting balance.
TEST_F(Login, ASocialLoginFromANewDeviceOpensTheSocialAccount) {
    const auto reply = Read(Device().Login("Cy", "", "", "Facebook", "777"));
    EXPECT_EQ(reply.at("uid"), "777");
    EXPECT_EQ(reply.at("gold"), "30");
    EXPECT_EQ(reply.at("magic_c3"), "1");
}

TEST_F(Login, ASocialIdThatCannotBeAnAccountIdIsRefused) {
    const Device device = NewPlayer();
    // The ids are escaped, so "1&method=gold" arrives whole as one value and does not split into a
    // second field. g1001 is the guest's own id, which cannot serve as a social id either.
    for (const char* id : {"12 34", "1&method=gold", "g1001", "0", "-1", "a_b"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Ask(device.Login("Player", "", "", "Facebook", platform::EscapeForm(id))), "");
    }
    EXPECT_EQ(Gold(device), 30);
}

TEST_F(Login, NoNameMakesAReplyUnreadableOrReachesTheDatabaseAsSql) {
    // The game splits replies at & and =, so names show their full-width forms instead. An empty
    // name becomes a space, because ReadReply rejects a field without a value. Control characters
    // turn into spaces and bytes that are not UTF-8 into question marks. The expected literals are
    // split because b and c are hex digits and would otherwise be read as part of the escape
    // before them.
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"Robert'); DROP TABLE accounts;--", "Robert'); DROP TABLE accounts;--"},
        {"a&b=c",
         "a\xEF\xBC\x86"
         "b\xEF\xBC\x9D"
         "c"},
        {"", " "},
        {"=", "\xEF\xBC\x9D"},
        {"line\nbreak\x01", "line break "},
        {"\xFF\xFEhalf\xD0", "??half?"},
        {"Ёлка (ﾟ︵ﾟ)", "Ёлка (ﾟ︵ﾟ)"},
    };
    int points = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        const Device device = NewPlayer(c.sent);
        EXPECT_EQ(Read(device.Login(c.sent))["firstname"], c.shown);
        // Each player scores more than the one before, so it heads the whole game's top.
        points += 100;
        // All the players have three stars on one level, so the rising points alone decide who is
        // first and whose name stands in fn_1.
        Ask(device.Query("update",
                         {{"level", "1"}, {"stars", "3"}, {"points", std::to_string(points)}, {"synchr", "False"}}));
        EXPECT_EQ(Read(device.Query("leaderboard", {{"friends", device.userId}}))["fn_1"], c.shown);
    }
    // Every account is still there.
    EXPECT_EQ(Read(NewPlayer().Login())["best"], "8");
}

// The limit is 128 bytes, not letters. In the second name the last letter takes bytes 128 and 129,
// so it is dropped whole and 127 bytes remain.
TEST_F(Login, ANameIsKeptWithinItsLengthWithoutSplittingALetter) {
    const std::string longName(200, 'x');
    const std::string cyrillic = std::string(127, 'x') + "Ж";
    EXPECT_EQ(Read(NewPlayer(longName).Login(longName))["firstname"].size(), 128);
    EXPECT_EQ(Read(NewPlayer(cyrillic).Login(cyrillic))["firstname"], std::string(127, 'x'));
}

TEST_F(Login, TheStoreNamesTheLotsAndTheWheelPrizes) {
    // The store field wins over the platform when it names a store: android with AppStore gets
    // AppStore lots. An empty platform still gets GooglePlay lots, but its wheel prize keeps the
    // gap, as in wheel__newbie_set.
    const struct {
        const char* platform;
        const char* store;
        const char* firstLot;
        const char* newbieSet;
    } cases[] = {
        {"android", "Default", "GooglePlay_gold_1", "wheel_GooglePlay_newbie_set"},
        {"ios", "Default", "AppStore_gold_1", "wheel_AppStore_newbie_set"},
        {"android", "AppStore", "AppStore_gold_1", "wheel_AppStore_newbie_set"},
        {"", "Default", "GooglePlay_gold_1", "wheel__newbie_set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform + std::string("/") + c.store);
        Device device;
        device.platform = c.platform;
        std::string login = device.Login();
        // 13 is the length of "store=Default", and both must change together.
        login.replace(login.find("store=Default"), 13, std::string("store=") + c.store);
        const auto reply = Read(login);
        EXPECT_EQ(reply.at("item_l1"), c.firstLot);
        EXPECT_EQ(reply.at("wheel_l5"), c.newbieSet);
        // The login gave the account a new id, so the spin has to come from a copy that carries
        // it. The wheel must accept the prize under the very name that login listed.
        Device player = device;
        player.userId = reply.at("uid");
        EXPECT_EQ(Read(player.Wheel(c.newbieSet))["result"], "success");
    }
}

TEST_F(Login, TheAvatarFollowsTheBuiltInPictureTheDeviceShows) {
    const Device device = NewPlayer();
    EXPECT_EQ(Read(device.Login("Player", "", "https://x/images/avatar/avatar9.png"))["avatar"], "avatar9.png");
    // A picture of a social profile is not ours to serve, so the last built-in one stays.
    EXPECT_EQ(Read(device.Login("Player", "", "https://social.example/pic.jpg"))["avatar"], "avatar9.png");
    // A path of the built-in form is not enough: avatar11.png is not taken, and the picture set
    // before stays.
    EXPECT_EQ(Read(device.Login("Player", "", "https://x/images/avatar/avatar11.png"))["avatar"], "avatar9.png");
}

}  // namespace
}  // namespace server::testing
