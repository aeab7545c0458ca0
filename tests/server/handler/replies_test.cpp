// Each method's reply to one request written out by hand, byte for byte.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// The auth keys of the first device and of the first guest account, as the game derives them from the shipped secret.
constexpr const char* NEW_DEVICE_KEY = "76cddc94a880aedea4017c0141433d93";
constexpr const char* FIRST_GUEST_KEY = "a0626c837989732b6c084500a2c650eb";

// Builds a request from the account that the fixture's first login opened. On a fresh accounts
// file that account is g1001, so the id and its key can be fixed text. `own` is spliced in right
// after the id, so it must be empty or start with "&": "&level=1" gives
// user_id=g1001&level=1&platform=android.
std::string FirstGuest(std::string_view method, std::string_view own) {
    return fmt::format("method={}&social_net=Guest&user_id=g1001{}&platform=android&auth_key={}&session_key=mobile",
                       method, own, FIRST_GUEST_KEY);
}

/// The magic cards with their lots and prices, then the two boosters, as every counting reply ends.
std::string Counts(int aside, int next, int up, int free, int extra5 = 0, int joker = 0) {
    // The first four arguments fill magic_c0 to magic_c3 in that order, so Counts(1, 1, 2, 1)
    // means a second buy_booster_turn. The prices are fixed text, so a reply with other prices
    // fails each test that compares against this.
    return fmt::format(
        "magic_l0=buy_booster_back&magic_c0={}&magic_p0=12&magic_l1=buy_booster_next&magic_c1={}&magic_p1=12&"
        "magic_l2=buy_booster_turn&magic_c2={}&magic_p2=15&magic_l3=buy_booster_free&magic_c3={}&magic_p3=18&"
        "extra5={}&joker={}",
        aside, next, up, free, extra5, joker);
}

/// Both promotion slots empty, each name after `prefix`.
std::string NoPromotions(std::string_view prefix) {
    std::string text = fmt::format("{0}timer=0&{0}timer2=0", prefix);
    // The first slot has no suffix and the second has "2", so with the prefix "ac_" the codes are
    // ac_code and ac_code2.
    for (std::string_view suffix : {"", "2"}) {
        text += fmt::format("&{0}code{1}=0&{0}msg{1}=0&{0}img{1}=0&{0}koef{1}=1&{0}type{1}=0", prefix, suffix);
        // The underscore stays even when the suffix is empty: lot 1 is koef_1 in the first slot
        // and koef2_1 in the second. An idle lot has the factor 1, not 0.
        for (int lot = 1; lot <= 12; ++lot)
            text += fmt::format("&{}koef{}_{}=1", prefix, suffix, lot);
    }
    return text;
}

// Starts each test with one guest account, g1001, holding 30 gold and one of each magic card. The
// test framework builds a new fixture for each test, so nothing bought or played in one test
// reaches the next.
class Replies : public ServerFixture {
  protected:
    // The base constructor has already started the server by now, so Ask has a handler to talk to.
    Replies() {
        // The first login of a new device, as the game sends it.
        firstLogin = Ask(fmt::format(
            "method=login&social_net=Guest&user_id=0000&social_net2=&user_id2=&lastname=&firstname=Player&"
            "platform=android&store=Default&photo=https%3a%2f%2fthistledown-server.invalid%2ffacebook%2fimages%2f"
            "avatar%2favatar3.png&lang=English&auth_key={}&session_key=mobile",
            NEW_DEVICE_KEY));
    }

    // Kept as raw text so that one test can compare the whole reply. The other tests need only the
    // account that the login left behind.
    std::string firstLogin;
};

TEST_F(Replies, VersionNeedsNoAccount) {
    EXPECT_EQ(Ask("method=version"), "version=1.0");
}

// The reply is compared as one string, so the order of the fields is checked along with their
// values.
TEST_F(Replies, FirstLoginOpensAGuestAccountWithThirtyGoldAndOneOfEachMagicCard) {
    const std::string lots =
        "item_l1=GooglePlay_gold_1&item_g1=1500&item_p1=49.99&item_l2=GooglePlay_gold_2&item_g2=600&item_p2=19.99&"
        "item_l3=GooglePlay_gold_3&item_g3=200&item_p3=9.99&item_l4=GooglePlay_gold_4&item_g4=60&item_p4=4.99&"
        "item_l5=GooglePlay_gold_5&item_g5=20&item_p5=1.99&item_l6=GooglePlay_video&item_g6=2&item_p6=0&"
        "item_l7=GooglePlay_ad&item_g7=0&item_p7=0.99&item_l8=GooglePlay_ultimatum&item_g8=1350&item_p8=59.99&"
        "item_l9=GooglePlay_reliable_option&item_g9=550&item_p9=24.99&item_l10=GooglePlay_sensible_approach&"
        "item_g10=150&item_p10=12.99&item_l11=GooglePlay_standard_set&item_g11=50&item_p11=6.99&"
        "item_l12=GooglePlay_newbie_set&item_g12=25&item_p12=3.99";
    const std::string wheel =
        "wheel_l0=wheel_booster_back&wheel_c0=1&wheel_l1=wheel_gold_1&wheel_c1=9&wheel_l2=wheel_booster_next&"
        "wheel_c2=1&wheel_l3=wheel_gold_2&wheel_c3=18&wheel_l4=wheel_booster_turn&wheel_c4=1&"
        "wheel_l5=wheel_GooglePlay_newbie_set&wheel_c5=1&wheel_l6=wheel_booster_free&wheel_c6=1&"
        "wheel_l7=wheel_free_spin&wheel_c7=0";
    // The request sent an empty lastname, and the reply fills it with "-.-.-". Of the photo
    // address only the file name comes back, as the avatar.
    EXPECT_EQ(firstLogin, "version=1.0&uid=g1001&firstname=Player&lastname=-.-.-&gold=30&" + lots + "&" +
                              Counts(1, 1, 1, 1) + "&best=1&is_payment=0&" + wheel +
                              "&spin=15&undo=2&avatar=avatar3.png&ad=0&tutorial=0&story=-1&" + NoPromotions("ac_"));
}

TEST_F(Replies, ALaterLoginCarriesTheLevelsPlayed) {
    Ask(FirstGuest("update", "&level=2&stars=3&points=900&synchr=False"));
    Ask(FirstGuest("update", "&level=12&stars=1&points=150&synchr=False"));
    const std::string login =
        Ask(fmt::format("method=login&social_net=Guest&user_id=g1001&social_net2=&user_id2=&lastname=&firstname=Player&"
                        "platform=android&store=Default&photo=&lang=English&auth_key={}&session_key=mobile",
                        FIRST_GUEST_KEY));
    // The searched text runs unbroken from uid to gold, so it also proves that levels 3 to 11,
    // which were not played, get no fields between s2 and s12.
    EXPECT_NE(login.find("&uid=g1001&firstname=Player&lastname=-.-.-&s2=3&p2=900&s12=1&p12=150&gold=30&"),
              std::string::npos)
        << login;
}

TEST_F(Replies, GoldSpentOnABoosterChangesNoCount) {
    // 30 - 12 = 18. The comparison covers the whole reply, so a stray magic_ field would fail it.
    EXPECT_EQ(Ask(FirstGuest("gold", "&target=buy_booster_cards&data=" + Device::Data("") + "&sig=")),
              "version=1.0&give_gold=0&gold=18&is_payment=0&result=gold");
}

TEST_F(Replies, GoldSpentOnAMagicCardCarriesTheCounts) {
    // 30 - 15 = 15, and the third count goes from 1 to 2.
    EXPECT_EQ(Ask(FirstGuest("gold", "&target=buy_booster_turn&data=" + Device::Data("") + "&sig=")),
              "version=1.0&give_gold=0&gold=15&is_payment=0&result=booster&" + Counts(1, 1, 2, 1));
}

TEST_F(Replies, PaidUndoAndSpinNameTheirResults) {
    // The two buys share one balance, so their order matters: 30 - 2 = 28 here, then 28 - 15 = 13
    // for the spin.
    EXPECT_EQ(Ask(FirstGuest("gold", "&target=buy_undo_move&data=" + Device::Data("") + "&sig=")),
              "version=1.0&give_gold=0&gold=28&is_payment=0&result=undo");
    EXPECT_EQ(Ask(FirstGuest("gold", "&target=buy_spin_wheel&data=" + Device::Data("") + "&sig=")),
              "version=1.0&give_gold=0&gold=13&is_payment=0&result=wheel");
}

TEST_F(Replies, GiveGrantsOneMagicCard) {
    EXPECT_EQ(Ask(FirstGuest("give", "&target=buy_booster_free")), "version=1.0&result=success&" + Counts(1, 1, 1, 2));
}

TEST_F(Replies, UseConsumesEveryLotNamed) {
    // The lots are separated by commas. Both counts drop from 1 to 0 and the other two stay.
    EXPECT_EQ(Ask(FirstGuest("use", "&targets=buy_booster_back,buy_booster_next")),
              "version=1.0&result=success&" + Counts(0, 0, 1, 1));
}

TEST_F(Replies, WheelCreditsThePrizeAndCarriesTheGold) {
    // The "dat" value equals START, the time at which the fixture's clock stands.
    const std::string data = Device::Data(R"({"target":"wheel_gold_1","dat":"1798761600","platform":"GooglePlay"})");
    // The prize is the 9 that the login lists as wheel_c1 for wheel_gold_1, so 30 + 9 = 39, and no
    // card count moves.
    EXPECT_EQ(Ask(FirstGuest("wheel", "&data=" + data)), "version=1.0&gold=39&result=success&" + Counts(1, 1, 1, 1));
}

TEST_F(Replies, SelectNamesTheBestFriendsOnTheLevel) {
    Ask(FirstGuest("update", "&level=3&stars=2&points=1200&synchr=False"));
    // The player is named in its own friends list and so takes the first place. A place without a
    // friend is a single f2=0, with no points or avatar field.
    EXPECT_EQ(Ask(FirstGuest("select", "&level=3&friends=g1001")),
              "version=1.0&gold=30&points=1200&f1=g1001&p1=1200&a1=avatar3.png&f2=0&f3=0");
    // With level -1 the reply stops after the gold. ServerFixture::Gold relies on this to read a
    // balance.
    EXPECT_EQ(Ask(FirstGuest("select", "&level=-1&friends=g1001")), "version=1.0&gold=30");
}

TEST_F(Replies, LeaderboardRanksFriendsAndAllPlayersByStars) {
    Ask(FirstGuest("update", "&level=1&stars=2&points=500&synchr=False"));
    // Two rankings follow each other: f1 to f10 for the friends, then f_1 to f_10 with an
    // underscore for all players. Each free place is one field with the value 0.
    std::string expected = "version=1.0&f1=g1001&s1=2&a1=avatar3.png";
    for (int n = 2; n <= 10; ++n)
        expected += fmt::format("&f{}=0", n);
    // The empty last name is a single space here, unlike the "-.-.-" of the login reply.
    expected += "&f_1=g1001&fn_1=Player&ln_1= &a_1=avatar3.png&s_1=2";
    for (int n = 2; n <= 10; ++n)
        expected += fmt::format("&f_{}=0", n);
    EXPECT_EQ(Ask(FirstGuest("leaderboard", "&friends=g1001")), expected);
}

TEST_F(Replies, ActionNamesBothSlotsWhenNoPromotionRuns) {
    // These are the login's promotion fields without the "ac_" prefix.
    EXPECT_EQ(Ask(FirstGuest("action", "")), "version=1.0&" + NoPromotions(""));
}

TEST_F(Replies, UpdateAndOptionsAnswerWithTheVersion) {
    EXPECT_EQ(Ask(FirstGuest("update", "&level=1&stars=1&points=10&synchr=True")), "version=1.0");
    EXPECT_EQ(Ask(FirstGuest("options", "&tutorial=7&story=1")), "version=1.0");
    // The reply to "options" doesn't show what was saved, so a login has to read it back. Each
    // Read is a login of its own, so this also shows that logging in leaves both values alone.
    const std::string login = Read(Device{"g1001"}.Login())["tutorial"] + "/" + Read(Device{"g1001"}.Login())["story"];
    EXPECT_EQ(login, "7/1");
}

}  // namespace
}  // namespace server::testing
