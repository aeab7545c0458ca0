// The log keeps the shared secrets, the auth keys and the purchases to itself.
#include <gmock/gmock.h>

#include "client_fixture.h"

namespace online::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Takes a login, two purchases, a wheel spin and the use of a card through the client, then
// searches every line logged on the way for each value that must stay out of the log. The replies
// are queued before the calls that use them, and the search comes last so that it covers the whole
// run.
class QuietLog : public ClientTest {};

TEST_F(QuietLog, NoLineHoldsASecretAnAuthKeyOrAPurchase) {
    constexpr std::string_view LOT = "GooglePlay_reliable_option", TRANSACTION = "GPA.3351-7730", SIG = "eyJzaWduZWQi";
    const Reply newAccount = With(LoginReply(), {{"uid", "5678"}, {"firstname", "Ann"}, {"lastname", "Lee"}});
    Answered("login", Answer::Body(Body(newAccount)), client().Login({}));
    store().isConnected = true;
    http.Give("gold", Answer::Body(Body(GoldReply())));
    // A name without a value makes this reply unreadable, so the second purchase also covers what
    // is logged on failure.
    http.Give("gold", Answer::Body("version=1.27&gold"));
    store().BuyGold(std::string(LOT), std::string(TRANSACTION), std::string(SIG));
    store().BuyGold(std::string(LOT), std::string(TRANSACTION), std::string(SIG));
    Frames(2);
    http.Give("wheel", Answer::Body(Body(With(MagicReply(), {{"gold", "3"}}))));
    store().WheelData("wheel_gold_2");
    Answered("use", Answer::Body(Body(MagicReply())), client().UseData("buy_booster_back"));
    RunFor(1.2);
    // Without this check the search could pass merely because no purchase was ever sent.
    ASSERT_GE(http.UrlsOf("gold").size(), 2u) << "both purchases were sent";

    // The client's key is read after the login, so the key in use at that point is covered along
    // with the constant one.
    const std::string secrets[] = {std::string(APP_SECRET),  std::string(KEY), std::string(IV),
                                   std::string(AUTH_KEY),    client().AuthKey, std::string(LOT),
                                   std::string(TRANSACTION), std::string(SIG)};
    for (const std::string& line : lines)
        for (const std::string& secret : secrets)
            EXPECT_THAT(line, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace online::testing
