// Select, leaderboard and action replies: what each writes into the store.
#include <gmock/gmock.h>

#include "client_fixture.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hands canned replies to the client's requests and compares the store, the events in `heard` and
// the list in `errors` with what each reply should leave there. A test overlays a complete sample
// reply with the fields it is about, so the remaining fields stay valid. The select tests cover
// the short and the full reply, the leaderboard tests a complete and a broken top list, and the
// action test both promotions. The constant is the prefix expected before a picture's bare file
// name.
constexpr std::string_view AVATARS = "https://games.example.org/facebook/images/avatar/";

class Progress : public ClientTest {
  protected:
    // Builds an expected top list by putting the given ids first and "-1" in the slots left over:
    // Top({"1234"}) is "1234" followed by nine times "-1". Takes at most ten ids, because the copy
    // does not check the array's end.
    std::array<std::string, 10> Top(std::initializer_list<std::string> first) {
        std::array<std::string, 10> top;
        top.fill("-1");
        std::ranges::copy(first, top.begin());
        return top;
    }
};

// Level -1 asks for the gold alone. A reply without friends or points must then still count as
// complete and raise the done event.
TEST_F(Progress, ASelectOfTheGoldAloneNeedsOnlyTheVersionAndTheGold) {
    // Seeded so that the check below shows that a reply without f1 to f3 leaves the old list in
    // place.
    store().topFriends[0] = "1234";
    Answered("select", Answer::Body("version=1.27&gold=64"), client().SelectData(-1));
    EXPECT_EQ(store().gold, 64);
    EXPECT_EQ(Saved(core::SocialManager::groupVarsZPPKey, "gold"), "64");
    EXPECT_EQ(store().topFriends, Top({"1234"}));
    EXPECT_THAT(heard, ElementsAre("SelectData_done"));
    EXPECT_THAT(errors, IsEmpty());
}

// The three ids take three paths: 555 is a friend with a record, 1234 is the player, and 999 has
// no record. The unknown id still takes its place in the top list, but no record is created for
// it.
TEST_F(Progress, ASelectNamesTheThreeBestFriendsAndReadsOnlyThoseItKnows) {
    AddFriend("555");
    Answered("select",
             Answer::Body(Body(With(SelectReply(), {{"points", "700"},
                                                    {"f1", "555"},
                                                    {"p1", "900"},
                                                    {"a1", "avatar8.png"},
                                                    {"f2", "1234"},
                                                    {"p2", "700"},
                                                    {"a2", "avatar5.png"},
                                                    {"f3", "999"}}))),
             client().SelectData(12));
    EXPECT_EQ(store().topFriends, Top({"555", "1234", "999"}));
    EXPECT_EQ(Own().Points, 700);
    EXPECT_EQ(store().SocialData.at("555")->Points, 900);
    EXPECT_EQ(store().SocialData.at("555")->Photo, std::string(AVATARS) + "avatar8.png");
    EXPECT_THAT(http.urls, ::testing::Contains(std::string(AVATARS) + "avatar8.png")) << "its photo is fetched";
    EXPECT_FALSE(store().SocialData.contains("999"));
    EXPECT_THAT(heard, ElementsAre("SelectData_done"));
}

TEST_F(Progress, TheLeaderboardFillsBothTopListsAndRebuildsTheWholeGamesProfiles) {
    // A leftover from an earlier leaderboard. It must be gone afterwards, which the size of 2 (777
    // and 888) proves.
    store().SocialDataTopAll["old"] = std::make_shared<core::SocialData>();
    Reply reply = With(LeaderboardReply(),
                       {{"f_2", "888"}, {"fn_2", "Bo"}, {"ln_2", "Ek"}, {"a_2", "avatar1.png"}, {"s_2", "25"}});
    Answered("leaderboard", Answer::Body(Body(reply)), client().LeaderbordData());
    // Places without a player read "0" here, not the "-1" that Top() fills in.
    EXPECT_EQ(store().topFriends, (std::array<std::string, 10>{"1234", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Own().Stars, 12);
    EXPECT_EQ(store().topAll, (std::array<std::string, 10>{"777", "888", "0", "0", "0", "0", "0", "0", "0", "0"}));
    ASSERT_EQ(store().SocialDataTopAll.size(), 2u);
    const core::SocialData& first = *store().SocialDataTopAll.at("777");
    EXPECT_EQ(first.FirstName + " " + first.LastName, "Ann Lee");
    EXPECT_EQ(first.Stars, 30);
    // The stars are filled in while the points keep -1, the value of a record whose points are not
    // known.
    EXPECT_EQ(first.Points, -1);
    EXPECT_EQ(first.Photo, std::string(AVATARS) + "avatar2.png");
    EXPECT_THAT(errors, IsEmpty());
}

// Place 2 repeats 777, so reading stops before 888 in place 3. What was read up to then is kept,
// the later slots hold "-1" instead of "0", and one error is reported.
TEST_F(Progress, APlayerNamedTwiceInTheWholeGamesTopEndsTheLeaderboardThere) {
    Reply reply =
        With(LeaderboardReply(),
             {{"f_2", "777"}, {"fn_2", "Ann"}, {"ln_2", "Lee"}, {"a_2", "a.png"}, {"s_2", "30"}, {"f_3", "888"}});
    Answered("leaderboard", Answer::Body(Body(reply)), client().LeaderbordData());
    EXPECT_EQ(store().topAll, Top({"777"}));
    EXPECT_EQ(store().SocialDataTopAll.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Progress, TheActionReplySetsBothPromotionsWithTheirKindAndFactors) {
    // The checks read through these references after every reply, so a reply has to update the two
    // entries in place.
    core::ActionData& first = store().ActionData["0"];
    core::ActionData& second = store().ActionData["1"];
    const struct {
        const char* type;
        core::TypeAction before, after;
    } kinds[] = {{"1", core::TypeAction::Beginner, core::TypeAction::Normal},
                 {"2", core::TypeAction::Normal, core::TypeAction::Beginner},
                 {nullptr, core::TypeAction::Beginner, core::TypeAction::Beginner}};
    // Type "1" gives Normal, "2" gives Beginner, and a missing type leaves the kind alone. The
    // first two rounds start from the opposite kind so that the change shows.
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type ? k.type : "no type");
        first.type = k.before;
        // Reset in each round, since the round before has already replaced the factors of 1.
        first.Koefs.fill(1.0f);
        first.Koefs[5] = 0.5f;
        // The factor names count from 1 and the array from 0, so koef_3 lands in Koefs[2] and
        // koef_4 in Koefs[3].
        Reply reply = With(ActionReply(), {{"koef", "0.8"},
                                           {"koef_3", "1.0"},
                                           {"koef_4", "0.7"},
                                           {"msg2", "0"},
                                           {"code2", "102"},
                                           {"img2", "sale.png"}});
        if (k.type) reply["type"] = k.type;
        Answered("action", Answer::Body(Body(reply)), client().ActionTimer());
        EXPECT_EQ(first.type, k.after);
        EXPECT_EQ(store().action_timer, 3600);
        EXPECT_EQ(store().action_timer2, 0);
        EXPECT_EQ(first.Code, "105");
        EXPECT_EQ(first.Message, "More gold");
        EXPECT_EQ(first.Image, "https://games.example.org/facebook/images/actions/gold.png");
        EXPECT_FLOAT_EQ(first.Koef, 0.8f);
        EXPECT_FLOAT_EQ(first.Koefs[2], 0.8f) << "a named factor of 1 takes the promotion's";
        EXPECT_FLOAT_EQ(first.Koefs[3], 0.7f);
        EXPECT_FLOAT_EQ(first.Koefs[0], 0.8f) << "an unnamed one still at 1 does too";
        EXPECT_FLOAT_EQ(first.Koefs[5], 0.5f) << "one that holds another factor stays";
        EXPECT_EQ(second.Code, "102");
        // The reply sends msg2 as "0", which stands for no message and is not shown as text.
        EXPECT_EQ(second.Message, "");
        EXPECT_THAT(errors, IsEmpty());
    }
}

}  // namespace
}  // namespace online::testing
