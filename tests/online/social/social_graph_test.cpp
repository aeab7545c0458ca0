// What a handled game-server login asks of the social network, and how the answers land in the store: the
// player's names and picture address, and a record for each friend.
#include <gmock/gmock.h>

#include "online/network_api_social.h"
#include "online/online_fixture.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the social network's answers through the handlers that read them and checks the store's
// records, the saved names and the logins sent to the game server. The first test goes the whole
// way, from the sign-in through the two graph queries to the friends' records. The others call the
// handlers directly with hand-made answers, to show how far each one gets on faulty, failed or
// cancelled input. They all need the start-up to have run, since it leaves the store with the
// player's own record.
class SocialGraph : public OnlineTest {
  protected:
    void SetUp() override { StartUp(); }

    // Wraps the text as a successful answer, with no error and not cancelled.
    static platform::GraphResult Answer(std::string json) { return {{}, false, std::move(json)}; }
    // Looks the id up without creating a record, which operator[] would do, and returns nullptr
    // for an unknown one. The store owns the record, so the pointer is good only until that record
    // is replaced.
    const core::SocialData* Friend(const std::string& id) {
        const auto found = store().SocialData.find(id);
        return found == store().SocialData.end() ? nullptr : found->second.get();
    }
};

TEST_F(SocialGraph, AfterALoginWithASignedInPlayerTheProfileAndTheFriendsAreAskedForInThatOrder) {
    NetworkApiSocial::AskSocialGraph();
    EXPECT_THAT(SocialRecord().back()["event"], "activateApp") << "nobody is signed in, so nothing is asked";

    store().LoginFB();
    Frames(1);
    social.FinishSignIn(true);
    Frames(3);
    // Forgets any login that the sign-in caused, so that the check for none below speaks only of
    // the profile and friends queries.
    server().logins.clear();
    // Marks where the record stands, so that queries made during the sign-in are not counted.
    const std::size_t before = SocialRecord().size();
    NetworkApiSocial::AskSocialGraph();
    // Answers are taken at the start of a frame, so the friends have no records until frames have
    // run.
    Frames(2);

    std::vector<std::string> queries;
    for (std::size_t i = before; i < SocialRecord().size(); ++i)
        if (SocialRecord()[i]["event"] == "graphRequest") queries.push_back(SocialRecord()[i]["query"]);
    EXPECT_THAT(queries, ElementsAre("/me?fields=id,first_name,last_name,picture",
                                     "/me/friends?fields=id,first_name,last_name,picture"));
    EXPECT_EQ(store().OwnProfile()->FirstName, "Rowan");
    // The sample friends, each waiting for the select and leaderboard replies to fill in points and pictures.
    for (const char* id : {"7100000000000002", "7100000000000003", "7100000000000004", "7100000000000005"}) {
        SCOPED_TRACE(id);
        const core::SocialData* record = Friend(id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Points, -1);
        EXPECT_EQ(record->Stars, -1);
        EXPECT_EQ(record->Photo, "");
    }
    EXPECT_EQ(Friend("7100000000000002")->FormatName(), "Mabel Thornbury");
    EXPECT_THAT(server().logins, IsEmpty()) << "the profile after a login starts no other login";
    EXPECT_THAT(lines, ::testing::Contains("<color=green> NA GetFriends </color>"));
}

TEST_F(SocialGraph, FriendsAreAddedOrReplacedInOrderAndAFaultyEntryStopsTheRest) {
    // Every field differs from what a fresh record holds, so the checks can tell a replaced record
    // from one that was only updated: the points must fall from 900 to -1.
    auto known = std::make_shared<core::SocialData>();
    known->ViewerId = "42";
    known->FirstName = "Old";
    known->Points = 900;
    known->Stars = 30;
    known->Photo = "https://games.example.org/facebook/images/avatar/avatar4.png";
    store().SocialData["42"] = known;

    // Each entry has its own role: 42 is already known, 43 has a numeric id and an empty first
    // name, 44 lacks the last name, and 45 is complete but comes after the faulty one. The first
    // two stay in the store although the list breaks off later.
    NetworkApiSocial::GetFriends(Answer(R"({"data":[
        {"id":"42","first_name":"Ada","last_name":"Quill"},
        {"id":43,"first_name":"","last_name":"Moss"},
        {"id":"44","first_name":"Kit"},
        {"id":"45","first_name":"Never","last_name":"Read"}]})"));

    const core::SocialData* replaced = Friend("42");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->FirstName, "Ada");
    EXPECT_EQ(replaced->Points, -1);
    EXPECT_EQ(replaced->Stars, -1);
    EXPECT_EQ(replaced->Photo, "");
    // An empty first name shows the last name in its place, and the last name stays.
    const core::SocialData* moss = Friend("43");
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss->FirstName, "Moss");
    EXPECT_EQ(moss->LastName, "Moss");
    // The entry without a last name ends the list there.
    EXPECT_EQ(Friend("44"), nullptr);
    EXPECT_EQ(Friend("45"), nullptr);
    ASSERT_NE(store().OwnProfile(), nullptr) << "friends are never removed, the player's own record included";
}

// Both answers carry complete, readable data, so only the error text or the cancel flag can be the
// reason that nothing changes. All three handlers have to look at these before the data.
TEST_F(SocialGraph, AnAnswerWithAnErrorOrACancelChangesNothing) {
    const std::string own = store().OwnProfile()->FirstName;
    const std::size_t records = store().SocialData.size();
    const std::string friends = R"({"data":[{"id":"50","first_name":"A","last_name":"B"}]})";
    const std::string profile = R"({"id":"1","first_name":"X","last_name":"Y","picture":{"data":{"url":"u"}}})";
    for (const platform::GraphResult& result :
         {platform::GraphResult{"No player is signed in.", false, friends}, platform::GraphResult{{}, true, friends}}) {
        NetworkApiSocial::GetFriends(result);
        NetworkApiSocial::GetProfile({result.error, result.cancelled, profile});
        store().GetMyProfile({result.error, result.cancelled, profile});
    }
    // An unchanged count shows that friend 50 was not added.
    EXPECT_EQ(store().SocialData.size(), records);
    EXPECT_EQ(store().OwnProfile()->FirstName, own);
    EXPECT_THAT(server().logins, IsEmpty());
}

// The fields are applied one after another, not all or nothing: the first name reaches the profile
// before the missing last name stops the reading, and the saved names stay as they were.
TEST_F(SocialGraph, AProfileWithoutANameStopsWhereTheNameIsMissing) {
    store().OwnProfile()->LastName = "Before";
    secure.SetString("FirstName", "Stored");
    store().GetMyProfile(Answer(R"({"id":"7","first_name":"Rowan","picture":{"data":{"url":"u"}}})"));
    EXPECT_EQ(store().OwnProfile()->FirstName, "Rowan");
    EXPECT_EQ(store().OwnProfile()->LastName, "Before");
    EXPECT_EQ(secure.GetString("FirstName"), "Stored") << "the keys are written once all three are read";
    EXPECT_THAT(server().logins, IsEmpty());

    // A profile without its id keeps what it read, and logs in with nothing.
    store().GetMyProfile(Answer(R"({"first_name":"Rowan","last_name":"Hartley","picture":{"data":{"url":"u"}}})"));
    // The names and the picture were all there, so the keys were written before the missing id
    // mattered.
    EXPECT_EQ(secure.GetString("LastName"), "Hartley");
    EXPECT_THAT(server().logins, IsEmpty());
    // Not JSON at all.
    store().GetMyProfile(Answer("<html>"));
    EXPECT_THAT(server().logins, IsEmpty());
}

}  // namespace
}  // namespace online::testing
