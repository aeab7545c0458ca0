// Every method's address, byte for byte as written out by hand from the protocol.
#include <gmock/gmock.h>

#include <functional>

#include "client_fixture.h"
#include "core/crypto/crypt.h"

namespace online::testing {
namespace {

// Starts each request of the client and compares the address it sent with a literal one, so a
// change in field order, escaping or letter case fails. Sent() runs one request and returns its
// address, and the table test uses it for all methods but the login and the wheel. Those two have
// tests of their own, because the login must also derive its auth key and the wheel's payload is
// decrypted before it is compared.
constexpr std::string_view BASE = "https://games.example.org/facebook/api/index2.php";
// Closes the requests that carry a user id, except the login, which puts more fields between the
// platform and the key.
constexpr std::string_view TAIL = "&platform=android&auth_key=944a2e1c93494daef69c27bc579fad70&session_key=mobile";

// Turns each %XX back into its byte, so "%2b" becomes "+", and copies everything else, a bare plus
// included. Expects two hex digits after every percent sign.
std::string Percent(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own step then leaves the second one behind.
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

class RequestUrls : public ClientTest {
  protected:
    // The friend makes the friends field "1234_555", the player's own id first. The space and the
    // apostrophe in the names give the login something to escape.
    RequestUrls() {
        AddFriend("555");
        Own().FirstName = "Anna Maria";
        Own().LastName = "O'Neil";
    }

    std::string Sent(const std::function<engine::Routine(NetworkApi&)>& start) {
        http.urls.clear();
        Run(start(client()));
        return http.urls.empty() ? "(nothing sent)" : http.urls.front();
    }
};

// The cases also fix some details of form: an empty signature keeps its "sig=", escapes use
// lower-case hex digits ("c2ln+/=" becomes "c2ln%2b%2f%3d"), the comma between two targets stays
// bare, and the flag is written "True" or "False". The version request carries no player and no
// key, only its method.
TEST_F(RequestUrls, EachMethodSendsItsFieldsInTheProtocolsOrder) {
    const struct {
        const char* what;
        std::function<engine::Routine(NetworkApi&)> start;
        std::string url;
    } cases[] = {
        {"version", [](NetworkApi& c) { return c.MinVersion(); },
         "https://games.example.org/facebook/api/index2.php?method=version"},
        {"a credited purchase",
         [](NetworkApi& c) { return c.GoldData("buy_gold", "GooglePlay_gold_5", "t-1", "c2ln+/="); },
         std::string(BASE) +
             "?method=gold&social_net=Guest&user_id=1234&target=buy_gold"
             "&data=T8bKR2M%2bV012GghSTAqRhAwmjkm5j70DEYCqP5nCWrtyDHdKmXwMXHDtDAciVMTa2Wqxw3B4KQVD%"
             "2fVeKMBfM7fAeO2BqxuXb8"
             "1npnVKadkLZrZdZVn3L9681qSPTimBw&sig=c2ln%2b%2f%3d" +
             std::string(TAIL)},
        {"a spend of gold", [](NetworkApi& c) { return c.GoldData("buy_booster_cards", "", "", ""); },
         std::string(BASE) +
             "?method=gold&social_net=Guest&user_id=1234&target=buy_booster_cards"
             "&data=Yj0r1Mo3ltw9Auzy83%2b2N%2f09pYUJzrtnq5JlsE21Hn0%3d&sig=" +
             std::string(TAIL)},
        {"give", [](NetworkApi& c) { return c.GiveData("buy_booster_next"); },
         std::string(BASE) + "?method=give&social_net=Guest&user_id=1234&target=buy_booster_next" + std::string(TAIL)},
        {"use of two cards", [](NetworkApi& c) { return c.UseData("buy_booster_back,buy_booster_free"); },
         std::string(BASE) + "?method=use&social_net=Guest&user_id=1234&targets=buy_booster_back,buy_booster_free" +
             std::string(TAIL)},
        {"select of a level", [](NetworkApi& c) { return c.SelectData(7); },
         std::string(BASE) + "?method=select&social_net=Guest&user_id=1234&level=7&friends=1234_555" +
             std::string(TAIL)},
        {"select of the gold alone", [](NetworkApi& c) { return c.SelectData(-1); },
         std::string(BASE) + "?method=select&social_net=Guest&user_id=1234&level=-1&friends=1234_555" +
             std::string(TAIL)},
        {"leaderboard", [](NetworkApi& c) { return c.LeaderbordData(); },
         std::string(BASE) + "?method=leaderboard&social_net=Guest&user_id=1234&friends=1234_555" + std::string(TAIL)},
        {"action", [](NetworkApi& c) { return c.ActionTimer(); },
         std::string(BASE) + "?method=action&social_net=Guest&user_id=1234" + std::string(TAIL)},
        {"update after a won level", [](NetworkApi& c) { return c.UpdateData(12, 3, 4500, false); },
         std::string(BASE) + "?method=update&social_net=Guest&user_id=1234&level=12&stars=3&points=4500&synchr=False" +
             std::string(TAIL)},
        {"update of the progress merge", [](NetworkApi& c) { return c.UpdateData(3, 1, 250, true); },
         std::string(BASE) + "?method=update&social_net=Guest&user_id=1234&level=3&stars=1&points=250&synchr=True" +
             std::string(TAIL)},
        {"options", [](NetworkApi& c) { return c.OptionsData(8, 2); },
         std::string(BASE) + "?method=options&social_net=Guest&user_id=1234&tutorial=8&story=2" + std::string(TAIL)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sent(c.start), c.url);
    }
}

TEST_F(RequestUrls, TheLoginSendsTheProfileEscapedAndAnAuthKeyOfTheIdItStartsWith) {
    // Emptied so that the login has to make the key itself; the last check shows that the client
    // keeps it afterwards.
    client().AuthKey.clear();
    core::PendingRequest social;
    social.socialNetNew = "Facebook";
    // The new id travels in user_id2 only. The key in the address is the same one that the other
    // requests send for 1234, so it belongs to the old id.
    social.userIdNew = "10203";
    EXPECT_EQ(Sent([&](NetworkApi& c) { return c.Login(social); }),
              std::string(BASE) +
                  "?method=login&social_net=Guest&user_id=1234&social_net2=Facebook&user_id2=10203&lastname=O%27Neil"
                  "&firstname=Anna+Maria&platform=android&store=Default"
                  "&photo=https%3a%2f%2fgames.example.org%2ffacebook%2fimages%2favatar%2favatar3.png&lang=English"
                  "&auth_key=944a2e1c93494daef69c27bc579fad70&session_key=mobile");
    EXPECT_EQ(client().AuthKey, AUTH_KEY);
}

TEST_F(RequestUrls, TheWheelSendsItsTargetOnlyInsideThePayloadWithTheTimeItStarted) {
    // Differs from the platform in the address's tail, which stays "android": the payload's
    // platform field follows the store instead.
    store().store = core::Store::AppStore;
    const std::string url = Sent([](NetworkApi& c) { return c.WheelData("wheel_gold_1"); });
    const std::string head = std::string(BASE) + "?method=wheel&social_net=Guest&user_id=1234&data=";
    // Has to hold before the cut below, whose length subtracts both ends from the address and
    // would wrap around on a shorter one.
    ASSERT_TRUE(url.starts_with(head) && url.ends_with(TAIL)) << url;
    const std::string data = url.substr(head.size(), url.size() - head.size() - TAIL.size());
    EXPECT_EQ(data.find_first_of("+/="), std::string::npos) << "the cipher text is escaped";
    // The escapes are undone first, since the decryption needs the bare text. The time in the
    // payload is the fixture's wall clock, 1798761600.
    EXPECT_EQ(core::Crypt::DecryptPHP(Percent(data), KEY, IV),
              R"({"target":"wheel_gold_1","dat":"1798761600","platform":"AppStore"})");
}

}  // namespace
}  // namespace online::testing
