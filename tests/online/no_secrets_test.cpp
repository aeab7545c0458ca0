// No log line, and nothing that a stand-in writes, holds a credential: the social network's access token or the
// analytics service's secret key.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "online/network_api_social.h"
#include "online/online_fixture.h"

namespace online::testing {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

class NoSecrets : public OnlineTest {};

TEST_F(NoSecrets, TheTokenAndTheSecretKeyAppearInNoLogLineAndInNoRecord) {
    std::vector<std::string> tokens;
    // Everything that touches the two: the services' start, two sign-ins, the graph after a login, an invitation,
    // a post and a purchase report.
    RunFor(2);
    for (int round = 0; round < 2; ++round) {
        store().LoginFB();
        Frames(1);
        social.FinishSignIn(true);
        Frames(3);
        ASSERT_TRUE(social.CurrentAccessToken());
        tokens.push_back(social.CurrentAccessToken()->tokenString);
        NetworkApiSocial::AskSocialGraph();
        store().InviteFriends();
        store().PostToWall("Level 1 done");
        analytics().Purchase(false, "gold_1");
        Frames(3);
        store().LogoutFB();
    }
    ASSERT_NE(tokens[0], tokens[1]);
    std::ostringstream record;
    record << std::ifstream(social.record().file().file()).rdbuf();
    ASSERT_GT(lines.size(), 10u);
    for (const std::string& secret : {tokens[0], tokens[1], analytics().secretKey}) {
        SCOPED_TRACE(secret);
        EXPECT_THAT(lines, Each(Not(HasSubstr(secret))));
        EXPECT_THAT(record.str(), Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace online::testing
