// The stand-in social network: a sign-in is the player's choice on its dialog, its answers come at the next poll,
// and it answers the graph with the sample player and friends, only while someone is signed in.
#include "platform/sandbox/sandbox_social_network.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/temp_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SandboxSocial : public ::testing::Test {
  protected:
    SandboxSocial() {
        social.askSignIn = [this] { ++dialogs; };
        social.Init([this] { said.emplace_back("ready"); },
                    [this](bool shown) { said.push_back(shown ? "shown" : "hidden"); });
    }

    // Asks, answers the dialog and polls once, so everything the sign-in says lands in said
    // together. An empty error on a result that is not cancelled counts as success.
    void SignIn(bool accept) {
        social.LogInWithReadPermissions({"public_profile", "email"}, [this](const LoginResult& result) {
            said.push_back(result.cancelled ? "cancelled" : result.error.empty() ? "signed in" : result.error);
        });
        social.FinishSignIn(accept);
        social.Poll();
    }
    // The callback writes into a local by reference, so the poll has to deliver the answer before
    // this returns.
    GraphResult Get(const std::string& query) {
        GraphResult answer;
        social.Get(query, {}, [&](const GraphResult& result) { answer = result; });
        social.Poll();
        return answer;
    }

    // Declared before the network that keeps its file here, so the network is destroyed first and
    // the folder removed after it.
    testing::TempFolder folder;
    ManualClock clock{1'000'000};
    SandboxSocialNetwork social{folder / SandboxSocialNetwork::FILE_NAME, clock};
    std::vector<std::string> said;
    int dialogs = 0;
};

TEST_F(SandboxSocial, TheDialogDecidesTheSignInAndEveryAnswerWaitsForThePoll) {
    EXPECT_THAT(said, IsEmpty());
    social.Poll();
    social.LogInWithReadPermissions({"public_profile", "email"}, [this](const LoginResult& result) {
        said.push_back(result.cancelled ? "cancelled" : "signed in");
    });
    // Unlike the answers, the dialog is asked for inside the call itself.
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(social.SigningIn());
    social.FinishSignIn(true);
    EXPECT_THAT(said, ElementsAre("ready")) << "nothing is answered inside the call";
    social.Poll();
    // "hidden" comes from the dialog opening and "shown" from its closing; the result follows
    // both.
    EXPECT_THAT(said, ElementsAre("ready", "hidden", "shown", "signed in"));
    ASSERT_TRUE(social.CurrentAccessToken());
    EXPECT_EQ(social.CurrentAccessToken()->userId, SamplePlayer().id);
    EXPECT_THAT(social.CurrentAccessToken()->permissions, ElementsAre("public_profile", "email"));

    // Signed out first, so the last check shows that a cancelled dialog signs nobody in.
    social.LogOut();
    said.clear();
    SignIn(false);
    EXPECT_THAT(said, ElementsAre("hidden", "shown", "cancelled"));
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST_F(SandboxSocial, ASecondSignInWhileOneIsOpenIsRefused) {
    social.Poll();
    // This sign-in has no callback, so its success adds no "signed in" to the log below.
    social.LogInWithReadPermissions({}, {});
    said.clear();
    // The second is refused at once; the dialog's answer then closes the first.
    SignIn(true);
    // "hidden" is the first sign-in's, still waiting for a poll when said was cleared. The error
    // belongs to the second, which opens no dialog of its own.
    EXPECT_THAT(said, ElementsAre("hidden", "A sign-in is already open.", "shown"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(social.IsLoggedIn());
}

TEST_F(SandboxSocial, TheGraphAnswersWithTheSampleProfileAndFriendsWhileSomeoneIsSignedIn) {
    EXPECT_EQ(Get("/me?fields=id").error, "No player is signed in to the social network.");
    SignIn(true);

    // A failed request would leave no JSON here, and parse would throw and fail the test.
    const nlohmann::json me = nlohmann::json::parse(Get("/me?fields=id,first_name,last_name,picture").rawResult);
    EXPECT_EQ(me["id"], SamplePlayer().id);
    EXPECT_EQ(me["first_name"], "Rowan");
    EXPECT_EQ(me["last_name"], "Hartley");
    EXPECT_EQ(me["picture"]["data"]["url"], "https://pictures.sample-social.invalid/avatar7.png");
    // Only the fields asked for.
    EXPECT_EQ(nlohmann::json::parse(Get("/me?fields=first_name").rawResult), (nlohmann::json{{"first_name", "Rowan"}}));

    const nlohmann::json friends = nlohmann::json::parse(Get("/me/friends?fields=id,first_name").rawResult);
    // Asserted, because indexing an empty constant array below would be undefined.
    ASSERT_EQ(friends["data"].size(), SampleFriends().size());
    EXPECT_EQ(friends["data"][0], (nlohmann::json{{"id", "7100000000000002"}, {"first_name", "Mabel"}}));
    EXPECT_EQ(friends["summary"]["total_count"], SampleFriends().size());

    EXPECT_EQ(Get("/me/photos").error, "Unknown path /me/photos");
}

TEST_F(SandboxSocial, InvitationsPostsAndAppEventsAreRecordedWithoutTheToken) {
    GraphResult invited;
    social.AppRequest("Come and play", {"app_non_users"}, [&](const GraphResult& r) { invited = r; });
    social.Poll();
    EXPECT_EQ(invited.error, "No player is signed in to the social network.");
    SignIn(true);
    social.AppRequest("Come and play", {"app_non_users"}, [&](const GraphResult& r) { invited = r; });
    social.Poll();
    // The fields are given by position; the fifth, "Level 3 done", is recorded as linkDescription.
    social.FeedShare({"", "https://games.example.org", "Thistledown", "", "Level 3 done", "https://p.example.org", ""});
    social.LogAppEvent("fb_buy_special_offer", {{"fb_id_offer", "o"}, {"fb_id_pack", "p"}});

    std::vector<nlohmann::json> record;
    // Read while the network is still alive, so every event must already have reached the file.
    std::ifstream in(social.record().file().file());
    for (std::string line; std::getline(in, line);) {
        // The raw line is searched before it is parsed, so a token in any field would be found.
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(social.CurrentAccessToken()->tokenString)));
        record.push_back(nlohmann::json::parse(line));
    }
    std::vector<std::string> events;
    for (const auto& line : record)
        events.push_back(line["event"]);
    // Only one appRequest appears: the one refused before the sign-in leaves no line. This order
    // also fixes the indexes 3, 4 and 5 used below.
    EXPECT_THAT(events, ElementsAre("init", "signInAsked", "signedIn", "appRequest", "feedShare", "appEvent"));
    const nlohmann::json& request = record[3];
    EXPECT_EQ(request["message"], "Come and play");
    // The single "app_non_users" entry is recorded as a list with one recipient for each sample
    // friend.
    EXPECT_EQ(request["to"].size(), SampleFriends().size());
    EXPECT_EQ(nlohmann::json::parse(invited.rawResult)["request"], request["request"]);
    EXPECT_EQ(record[4]["linkDescription"], "Level 3 done");
    EXPECT_EQ(record[5]["parameters"]["fb_id_pack"], "p");
}

}  // namespace
}  // namespace platform
