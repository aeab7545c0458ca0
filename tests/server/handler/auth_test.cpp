// Which requests are served at all: the auth key, the new device's id, unknown and blocked accounts.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Sends one valid query for each method that EveryMethod lists, spoils its key or its account, and
// checks the exact body that comes back. An empty body means the request was not served, and
// "block" means the key was right but the account is shut out. Ask gives the raw body for those
// checks, while Read splits a served reply into fields. Keys are forged by replacing text inside a
// finished query, so a forged request differs from a valid one in its key alone.
class Auth : public ServerFixture {};

/// One request of each method but login and version, as a signed-in device sends them.
std::vector<std::string> EveryMethod(const Device& device) {
    // Each entry is a finished string with the id and key already in it, so the device's userId
    // must be set before this call.
    return {device.Gold("buy_booster_cards"),
            device.Query("give", {{"target", "buy_booster_back"}}),
            device.Query("use", {{"targets", "buy_booster_back"}}),
            device.Wheel("wheel_gold_1"),
            device.Query("select", {{"level", "1"}, {"friends", device.userId}}),
            device.Query("leaderboard", {{"friends", device.userId}}),
            device.Query("action"),
            device.Query("update", {{"level", "1"}, {"stars", "3"}, {"points", "100"}, {"synchr", "False"}}),
            device.Query("options", {{"tutorial", "1"}, {"story", "0"}})};
}

// Each query is forged twice: with a key of the right shape but the wrong value, and with
// "auth_key=" left empty.
TEST_F(Auth, AWrongOrMissingKeyGetsAnEmptyReplyAndChangesNothing) {
    const Device player = NewPlayer();
    for (const std::string& query : EveryMethod(player)) {
        for (const std::string& bad : {std::string("0123456789abcdef0123456789abcdef"), std::string()}) {
            std::string forged = query;
            forged.replace(forged.find(player.AuthKey()), player.AuthKey().size(), bad);
            SCOPED_TRACE(forged);
            EXPECT_EQ(Ask(forged), "");
        }
    }
    // The key is a hash over the user id, so a key that is right for the player is wrong for
    // g9999.
    Device stranger;
    stranger.userId = "g9999";
    std::string login = stranger.Login();
    login.replace(login.find(stranger.AuthKey()), stranger.AuthKey().size(), player.AuthKey());
    EXPECT_EQ(Ask(login), "");
    // The forged queries included a booster purchase and a three-star result. A balance still at
    // 30 and no stars on level 1 show that neither took effect.
    EXPECT_EQ(Gold(player), 30);
    EXPECT_EQ(Read(player.Login())["s1"], "");
}

// A default Device holds the id "0000" and the right key for it, so the empty replies come from
// the id and not from the key.
TEST_F(Auth, TheNewDeviceIdIsNeverAnAccount) {
    const Device device;
    for (const std::string& query : EveryMethod(device)) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Ask(query), "");
    }
    // Two logins from the same "0000" open two accounts. The exact ids hold only while no other
    // player is created earlier in this test.
    const auto first = Read(device.Login());
    const auto second = Read(device.Login());
    EXPECT_EQ(first.at("uid"), "g1001");
    EXPECT_EQ(second.at("uid"), "g1002");
}

TEST_F(Auth, AnUnknownAccountIsServedOnlyAtLogin) {
    Device lost;
    lost.userId = "7355608";
    EXPECT_EQ(Ask(lost.Query("select", {{"level", "-1"}})), "");
    // A device that kept its id while the server lost its accounts starts again under that id.
    const auto login = Read(lost.Login());
    // The login opens the account under the id the device sent instead of handing out a new guest
    // id.
    EXPECT_EQ(login.at("uid"), "7355608");
    EXPECT_EQ(login.at("gold"), "30");
    // Friends lists join ids with underscores, so a_b would read there as two ids.
    Device unusable;
    unusable.userId = "a_b";
    EXPECT_EQ(Ask(unusable.Login()), "");
}

TEST_F(Auth, ABlockedAccountGetsBlockToEveryRequestOnceItsKeyIsRight) {
    const Device player = NewPlayer();
    // g1001 is the id the first NewPlayer gets, so the player has to be created before anyone
    // else.
    Start(R"(blocked = ["g1001", "55555"])");
    EXPECT_EQ(Ask(player.Login()), "block");
    for (const std::string& query : EveryMethod(player)) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Ask(query), "block");
        // The key of "0000" is well formed but wrong here. The empty reply shows that the key is
        // checked before the block list, so "block" is told only to a holder of the right key.
        std::string forged = query;
        forged.replace(forged.find(player.AuthKey()), player.AuthKey().size(), Device().AuthKey());
        EXPECT_EQ(Ask(forged), "");
    }
    // Nor can a blocked social account be reached from another device.
    const Device other = NewPlayer();
    EXPECT_EQ(Ask(other.Login("Player", "", "", "Facebook", "55555")), "block");
}

TEST_F(Auth, AQueryThatDoesNotReadGetsAnEmptyReply) {
    const Device player = NewPlayer();
    // Up to the unknown method the key is right, so it is the content that fails: a repeated
    // field, a broken escape, a word for a number, a method that does not exist. The last query
    // has no fields but an empty method.
    for (const std::string& query :
         {player.Query("select", {{"level", "-1"}, {"level", "2"}}), player.Query("select", {{"level", "%zz"}}),
          player.Query("select", {{"level", "one"}}), player.Query("unknown"), std::string("method=")}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Ask(query), "");
    }
}

}  // namespace
}  // namespace server::testing
