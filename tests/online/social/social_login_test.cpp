// The social network as the player meets it: signing in and out, the profile that logs in to the game server with
// the social id, invitations and posts, and the no-connection message when the device is offline.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/localization/localization.h"
#include "online/online_fixture.h"
#include "platform/key_value_store.h"

namespace online::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The id that an accepted sign-in brings back; the first test looks for it both in the log and in
// the login call to the game server.
constexpr const char* SAMPLE_ID = "7100000000000001";

// Starts the game before each test and gives the two steps the tests share: picking events out of
// the social record, and answering the sign-in screen.
class SocialLogin : public OnlineTest {
  protected:
    void SetUp() override { StartUp(); }

    /// The record's events of one kind.
    std::vector<nlohmann::json> Recorded(const std::string& kind) const {
        // The record is read from its beginning on each call and keeps its order, so a count
        // covers the whole test so far. A press that should do nothing is checked by the total
        // staying the same.
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& line : SocialRecord())
            if (line["event"] == kind) found.push_back(line);
        return found;
    }
    /// Answers the stand-in's sign-in as the player would, and lets the answers come back.
    void SignIn(bool accept = true) {
        // The sign-in screen must already be open, so callers press the button and run a frame
        // first. A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(social.SigningIn());
        social.FinishSignIn(accept);
        Frames(3);
    }
};

TEST_F(SocialLogin, ASignInTakesTheProfileAndLogsInToTheGameServerWithTheSocialId) {
    // Taken before the sign-in, to show further down that the login call alone does not change the
    // account.
    const std::string deviceId = store().UserId;
    store().LoginFB();
    Frames(1);
    // The network's screen covers the game, so game time stands still.
    EXPECT_EQ(scene().clock().timeScale(), 0);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(Recorded("signInAsked").size(), 1u);
    // The braces build a JSON array of two strings, so the order of the permissions counts too.
    EXPECT_EQ(Recorded("signInAsked")[0]["permissions"], (nlohmann::json{"public_profile", "email"}));
    SignIn();

    EXPECT_EQ(scene().clock().timeScale(), 1);
    // Other lines may stand between these and their order is free; the login calls below, in
    // contrast, must be exactly one.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({SAMPLE_ID, "public_profile", "email", "SM ConnectToFacebook"}));
    EXPECT_THAT(server().logins, ElementsAre(fmt::format("Login(socialNetNew=Facebook,userIdNew={})", SAMPLE_ID)));
    const core::SocialData* own = store().OwnProfile();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->FirstName, "Rowan");
    EXPECT_EQ(own->LastName, "Hartley");
    EXPECT_EQ(own->Photo, "https://pictures.sample-social.invalid/avatar7.png");
    // The profile is kept twice: in the store's memory, checked above, and in the secure store,
    // checked here.
    EXPECT_EQ(secure.GetString("FirstName"), "Rowan");
    EXPECT_EQ(secure.GetString("LastName"), "Hartley");
    EXPECT_EQ(secure.GetString("Photo"), own->Photo);
    // The game account changes only when the server's answer says so.
    EXPECT_EQ(store().UserId, deviceId);

    // Signed in already: a second press asks for nothing.
    store().LoginFB();
    // Gives a wrongly opened sign-in time to reach the record before the events are counted.
    Frames(2);
    EXPECT_EQ(Recorded("signInAsked").size(), 1u);
}

TEST_F(SocialLogin, ACancelledSignInOnlySaysSo) {
    // A copy, not a reference: if the cancelled sign-in rewrote the profile, a reference would be
    // compared with itself.
    const std::string firstName = store().OwnProfile()->FirstName;
    store().LoginFB();
    Frames(1);
    SignIn(false);
    EXPECT_THAT(lines, Contains("User cancelled login"));
    EXPECT_THAT(lines, Not(Contains("SM ConnectToFacebook")));
    EXPECT_THAT(server().logins, IsEmpty());
    EXPECT_EQ(store().OwnProfile()->FirstName, firstName);
    EXPECT_EQ(scene().clock().timeScale(), 1);
    EXPECT_FALSE(social.IsLoggedIn());
}

// Signs in while still online, so that each operation is tried by a player who could otherwise
// carry it out.
TEST_F(SocialLogin, OfflineEachOperationOfThePlayerShowsTheNoConnectionMessageAndSendsNothing) {
    store().LoginFB();
    Frames(1);
    SignIn();
    // Counted after the sign-in, so its own events are part of the total that must not grow.
    const std::size_t recorded = SocialRecord().size();
    reachability.Set(false);
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"log-in", [&] { store().LoginFB(); }},
        {"log-out", [&] { store().LogoutFB(); }},
        {"invitation", [&] { store().InviteFriends(); }},
        {"post", [&] { store().PostToWall("Level 3 done"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty log; the exact match below wants one message from this
        // operation alone.
        lines.clear();
        c.call();
        Frames(2);
        EXPECT_THAT(Messages(), ElementsAre("error_intenet"));
    }
    EXPECT_EQ(SocialRecord().size(), recorded);
    EXPECT_TRUE(social.IsLoggedIn()) << "a log-out offline keeps the social login";
    // An invitation that goes out leaves a report, as the invitation test shows; one stopped for
    // lack of a connection leaves none.
    EXPECT_THAT(reports.Take(), IsEmpty());
}

TEST_F(SocialLogin, ALogOutEndsTheSocialLoginButKeepsTheGameAccount) {
    store().LoginFB();
    Frames(1);
    SignIn();
    // Set by hand, because the sign-in by itself leaves the game account as it was. The log-out
    // then has something it could wrongly clear.
    store().UserId = SAMPLE_ID;
    store().socialNet = "Facebook";
    store().LogoutFB();
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(Recorded("logOut").size(), 1u);
    EXPECT_EQ(store().UserId, SAMPLE_ID);
    EXPECT_EQ(store().socialNet, "Facebook");
}

TEST_F(SocialLogin, AnInvitationWhileSignedOutOpensTheSignInAndGoesOnlyOnALaterPress) {
    // The invitation takes its text from this key; the same words must come back in the recorded
    // request.
    engine::Localization::Instance().AddLanguage("English", {{"Store/Invite_message", "Come and play with me!"}});
    store().InviteFriends();
    Frames(1);
    EXPECT_EQ(Recorded("signInAsked").size(), 1u);
    SignIn();
    // The first press is spent on the sign-in: no invitation is sent afterwards on its own, and
    // none is reported.
    EXPECT_THAT(Recorded("appRequest"), IsEmpty());
    EXPECT_THAT(reports.Take(), Not(Contains(::testing::HasSubstr("Friends invitation"))));

    lines.clear();
    // The same call again, now signed in, goes straight to the request.
    store().InviteFriends();
    Frames(2);
    const auto requests = Recorded("appRequest");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["message"], "Come and play with me!");
    EXPECT_EQ(requests[0]["filters"], (nlohmann::json{"app_non_users"}));
    EXPECT_THAT(reports.Take(), Contains(R"(dd custom Friends invitation {"Location":0})"));
    // The answer is only logged.
    EXPECT_THAT(lines, Contains(::testing::HasSubstr(requests[0]["request"].get<std::string>())));
}

TEST_F(SocialLogin, APostLinksTheStorePageWithTheGivenTextAndNeedsALink) {
    // No sign-in comes first: the post goes out without one, and it is in the record before any
    // frame has run.
    store().PostToWall("I won level 3 with 4500 points!");
    const auto posts = Recorded("feedShare");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["link"], "https://games.example.org/thistledown");
    EXPECT_EQ(posts[0]["linkName"], "Thistledown");
    EXPECT_EQ(posts[0]["linkCaption"], "");
    EXPECT_EQ(posts[0]["linkDescription"], "I won level 3 with 4500 points!");
    EXPECT_EQ(posts[0]["picture"], "https://games.example.org/thistledown/share.png");
    EXPECT_EQ(posts[0]["mediaSource"], "");

    // With this address empty there is nothing to link to, so the second post is dropped and the
    // count stays at one.
    manager().googleUrl.clear();
    store().PostToWall("again");
    EXPECT_EQ(Recorded("feedShare").size(), 1u);
}

TEST_F(SocialLogin, TheSdkStartsOnceAndATryThatFailsIsLogged) {
    // SetUp has already started the game, so the first two entries are there to read, and their
    // order matters.
    EXPECT_THAT(std::vector({SocialRecord()[0]["event"], SocialRecord()[1]["event"]}),
                ElementsAre("init", "activateApp"));
    // A store made again in the same run finds the SDK started, and only tells of the activation.
    store().InitFB();
    // The totals include the first start: init stays at one, while activateApp goes from one to
    // two.
    EXPECT_EQ(Recorded("init").size(), 1u);
    EXPECT_EQ(Recorded("activateApp").size(), 2u);

    class NeverReady : public platform::SandboxSocialNetwork {
      public:
        using SandboxSocialNetwork::SandboxSocialNetwork;
        bool IsInitialized() const override { return false; }
    } broken(folder / "broken.jsonl", wallClock);
    services.social = &broken;
    store().InitFB();
    // This object is polled by hand, and the failure line is looked for only afterwards.
    broken.Poll();
    EXPECT_THAT(lines, Contains("Failed to Initialize the Facebook SDK"));
    // Puts the fixture's network back before broken goes out of scope; otherwise the services
    // would keep a pointer to a destroyed object.
    services.social = &social;
}

}  // namespace
}  // namespace online::testing
