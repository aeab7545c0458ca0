// The start-up: a new or a returning player loaded from the records, then a login or the offline set-up.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/player/store_fixture.h"

namespace core::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;

/// Long enough for the login routine's wait of 1.5 s.
constexpr double START_UP_SECONDS = 1.6;
// Milliseconds. The ping table below connects directly at 1499 and no longer at 1500, so 20 is far
// on the quick side.
constexpr int QUICK_PING = 20;

// The order of the entries counts, because tests compare the whole stored text with this one.
// Others cut or replace pieces found by searching, such as story=-1; or ;itemsLot12=, so item 12
// has to stay last and those pieces have to keep their spelling: a replace at a position that was
// not found throws.
constexpr const char* FIRST_RUN_GROUP =
    "gold=0;best_position=-1;life=5;life_time=0;tutorialLevel=0;story=-1;musicOn=1;soundOn=1;cartoon=1;"
    "isPayment=0;Code1=0;Message1=empty;Image1=empty;Koef1=1;Code2=0;Message2=empty;Image2=empty;Koef2=1;"
    "location=1;next_level=1;life_rewarded_video=0;counter_rewarded_video=0;counter_day_bonus=0;"
    "counter_spin_wheel=0;counter_action=0;today=empty;"
    "itemsLot1=GooglePlay_gold_1;itemsGold1=1500;itemsPrice1=49.99;"
    "itemsLot2=GooglePlay_gold_2;itemsGold2=600;itemsPrice2=19.99;"
    "itemsLot3=GooglePlay_gold_3;itemsGold3=200;itemsPrice3=9.99;"
    "itemsLot4=GooglePlay_gold_4;itemsGold4=60;itemsPrice4=4.99;"
    "itemsLot5=GooglePlay_gold_5;itemsGold5=20;itemsPrice5=1.99;"
    "itemsLot6=GooglePlay_video;itemsGold6=2;itemsPrice6=0;"
    "itemsLot7=GooglePlay_ad;itemsGold7=0;itemsPrice7=0.99;"
    "itemsLot8=GooglePlay_ultimatum;itemsGold8=1350;itemsPrice8=59.99;"
    "itemsLot9=GooglePlay_reliable_option;itemsGold9=550;itemsPrice9=24.99;"
    "itemsLot10=GooglePlay_sensible_approach;itemsGold10=150;itemsPrice10=12.99;"
    "itemsLot11=GooglePlay_standard_set;itemsGold11=50;itemsPrice11=6.99;"
    "itemsLot12=GooglePlay_newbie_set;itemsGold12=25;itemsPrice12=3.99";

// Four lots of four entries each, then the two boosters. The test of the minus-one mark replaces
// the ending extra5=0;joker=0, so these two must stay next to each other.
constexpr const char* FIRST_RUN_MAGIC =
    "MagicLot0=buy_booster_back;MagicCards0=1;MagicPrice0=12;FirstMagic0=0;"
    "MagicLot1=buy_booster_next;MagicCards1=1;MagicPrice1=12;FirstMagic1=0;"
    "MagicLot2=buy_booster_turn;MagicCards2=1;MagicPrice2=15;FirstMagic2=0;"
    "MagicLot3=buy_booster_free;MagicCards3=1;MagicPrice3=18;FirstMagic3=0;extra5=0;joker=0";

// Builds the expected text instead of spelling it out for each level. The two totals come first as
// -1, then the levels follow, counted from 1: Points=-1;Stars=-1;Stars1=0;Points1=0;Stars2=0 and
// so on, with no semicolon at the end.
std::string FirstRunStarsAndPoints() {
    std::string text = "Points=-1;Stars=-1";
    for (int n = 1; n <= SocialManager::LEVEL_COUNT; ++n)
        text += fmt::format(";Stars{0}=0;Points{0}=0", n);
    return text;
}

// Reads and edits the saved records directly in the secure store, past the running player store. A
// change made this way reaches the player's fields only through a Restart, which loads the records
// again.
class LoadingThePlayer : public StoreTest {
  protected:
    std::string Stored(std::string_view key) const { return secure.GetString(key); }
    // Gives (none) for a name the record lacks, which tells it apart from a stored value. The
    // result is copied into a string of its own while the temporary parsed record still exists.
    std::string StoredValue(std::string_view key, std::string_view name) const {
        return std::string(SocialManager::StringToDic(secure.GetString(key)).Find(name).value_or("(none)"));
    }
    // Set changes only a name that is already there, so a misspelt name would leave the record as
    // it was. The record must have been created before, by FirstRunOffline for example.
    void SetStored(std::string_view key, std::string_view name, std::string value) {
        VarRecord record = SocialManager::StringToDic(secure.GetString(key));
        record.Set(name, std::move(value));
        secure.SetString(key, record.Text());
    }
    /// A player who has played before, offline.
    void FirstRunOffline() {
        // Comes before MakeStore, because the store starts its work as soon as it is activated
        // there.
        reachability.Set(false);
        MakeStore();
        RunFor(START_UP_SECONDS);
    }
    // Counts plain logins and those that carry a request alike, since both are recorded with the
    // opening Login( and differ only in what follows.
    int Logins() {
        return static_cast<int>(
            std::ranges::count_if(server().calls, [](const std::string& call) { return call.starts_with("Login("); }));
    }
};

// Runs in two halves over one device: the first start must create the exact records and fill the
// fields from them, then a few changes are made and a second start must read them back.
TEST_F(LoadingThePlayer, OfflineOnAnEmptyDeviceWritesTheFirstRunRecordsAndARestartKeepsSoundMusicLivesAndCounters) {
    FirstRunOffline();
    EXPECT_THAT(lines, ElementsAre("SM LoginApi", "SM LoginApi NoConnect"));
    EXPECT_TRUE(GameServer::IsLoggedIn);
    EXPECT_THAT(server().calls, IsEmpty());
    EXPECT_EQ(Stored(SocialManager::starsAndPointsZPPKey), FirstRunStarsAndPoints());
    EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), FIRST_RUN_GROUP);
    EXPECT_EQ(Stored(SocialManager::magicCardAndBoostersZPPKey), FIRST_RUN_MAGIC);

    const struct {
        std::string_view key, value;
    } profile[] = {{"UserId", "0000"},     {"FirstName", "Player"}, {"LastName", ""},
                   {"socialNet", "Guest"}, {"lang", "English"},     {"language", "English"}};
    // The fallback (none) matters for LastName, whose expected value is empty: it proves that the
    // key was written and is not just absent.
    for (const auto& k : profile)
        EXPECT_EQ(secure.GetString(k.key, "(none)"), k.value) << k.key;
    const std::string avatar = secure.GetString("Avatar");
    // The pattern must match the whole text, so only 1 to 10 pass. The photo address below has to
    // carry the same number, behind the host that MakeStore gives the server.
    EXPECT_THAT(avatar, MatchesRegex("[1-9]|10"));
    EXPECT_EQ(secure.GetString("Photo"),
              fmt::format("https://games.example.org/facebook/images/avatar/avatar{}.png", avatar));

    SocialManager& first = store();
    EXPECT_EQ(first.UserId, "0000");
    EXPECT_EQ(first.socialNet, "Guest");
    EXPECT_EQ(first.language, "English");
    EXPECT_EQ(first.gold, 0);
    EXPECT_EQ(first.life, 5);
    EXPECT_EQ(first.story, -1);
    EXPECT_EQ(first.musicOn, 1);
    // The date field takes the word empty from the today entry of the first-run record, until
    // RestartDate puts a date there.
    EXPECT_EQ(first.start_date, "empty");
    ASSERT_NE(first.OwnProfile(), nullptr);
    EXPECT_EQ(first.OwnProfile()->FirstName, "Player");
    EXPECT_EQ(first.ActionData.at("0").Code, "0");
    EXPECT_EQ(first.ActionData.at("1").Koef, 1);
    EXPECT_EQ(first.action_timer, 0);

    // The player turns sound and music off, spends two lives and takes the day's bonus and spin.
    first.RestartDate();
    first.SaveSoundOn(0);
    first.SaveMusicOn(0);
    // The argument is a change, not a new total: 5 - 2 leaves the 3 lives expected after the
    // restart.
    first.LifeData(-2);
    first.SaveCounterDayBonus(1);
    first.SaveCounterSpinWheel(1);
    first.SaveCounterRewardedVideo(2);
    // Both values are copied now, because Restart destroys the store that first refers to. Using
    // first after that would touch a dead object.
    const int lifeTime = first.life_time;
    const std::string today = first.start_date;

    SocialManager& again = Restart();
    RunFor(START_UP_SECONDS);
    EXPECT_EQ(again.soundOn, 0);
    EXPECT_EQ(again.musicOn, 0);
    EXPECT_EQ(again.life, 3);
    EXPECT_EQ(again.life_time, lifeTime);
    EXPECT_EQ(again.counter_day_bonus, 1);
    EXPECT_EQ(again.counter_spin_wheel, 1);
    EXPECT_EQ(again.counter_rewarded_video, 2);
    EXPECT_EQ(again.start_date, today);
    // The same day, so the daily bonus is not offered again.
    again.RestartDate();
    EXPECT_EQ(again.counter_day_bonus, 1);
    // The list is not emptied between the two starts, so neither of them may have logged an error.
    EXPECT_THAT(failures, IsEmpty());
}

// With the network reachable, each case ends in exactly one login; the ping only decides whether
// the offline set-up comes first. Without it even a ping of 20 leads to no login, and the game is
// open at once.
TEST_F(LoadingThePlayer, LogsInWhenReachableWithAQuickPingAndAfterTheOfflineSetUpWhenThePingIsSlowOrLost) {
    // In the ping column, no value stands for a ping that never finishes, which leaves pingTime at
    // 0, while FAILED is one that finishes and leaves -1.
    const struct {
        bool reachable;
        std::optional<int> ping;
        int pingTime;
        const char* decision;
        int logins;
        bool loggedInAtOnce;
    } cases[] = {
        {true, 1499, 1499, "SM LoginApi Connect", 1, false},
        {true, 1, 1, "SM LoginApi Connect", 1, false},
        {true, 1500, 1500, "SM LoginApi NoConnect", 1, false},
        {true, std::nullopt, 0, "SM LoginApi NoConnect", 1, false},
        {true, platform::PingRequest::FAILED, -1, "SM LoginApi NoConnect", 1, false},
        {false, QUICK_PING, QUICK_PING, "SM LoginApi NoConnect", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("reachable {} ping {}", c.reachable, c.ping.value_or(0)));
        reachability.Set(c.reachable);
        ping.answer = c.ping;
        // The log lines belong to the fixture and outlive a Restart. Without this, a decision
        // logged in an earlier case could satisfy the check of a later one.
        lines.clear();
        SocialManager& player = Restart();
        // Each Restart makes a new server whose gate is open, so it is closed again here, before
        // any frame runs. The login can then be observed while it is still waiting.
        server().replies.open = false;
        EXPECT_THAT(ping.pinged, Contains("192.0.2.1:443"));
        RunFor(START_UP_SECONDS);
        EXPECT_EQ(player.pingTime, c.pingTime);
        EXPECT_THAT(lines, Contains(c.decision));
        EXPECT_EQ(Logins(), c.logins);
        // With a login under way the start waits for its reply.
        EXPECT_EQ(GameServer::IsLoggedIn, c.loggedInAtOnce);
        if (c.logins > 0) {
            // The new server began with an empty list, so this also shows that the start-up login
            // carries no request.
            EXPECT_THAT(server().calls, ElementsAre("Login()"));
            EXPECT_TRUE(player.isConnected);
            // The login is already waiting at the gate, so a single frame is enough to end it.
            server().replies.open = true;
            Frames();
            EXPECT_TRUE(GameServer::IsLoggedIn);
        }
    }
}

// The own id takes the first place among the friends and the rest is filled with 0. The star total
// is summed from the levels, 3 + 2 + 1 = 6, although the stored total began as -1.
TEST_F(LoadingThePlayer, OfflineSetUpEmptiesTheTopsAndSumsTheOwnStars) {
    FirstRunOffline();
    SetStored(SocialManager::starsAndPointsZPPKey, "Stars1", "3");
    SetStored(SocialManager::starsAndPointsZPPKey, "Stars2", "2");
    SetStored(SocialManager::starsAndPointsZPPKey, "Stars500", "1");
    SocialManager& player = Restart();
    RunFor(START_UP_SECONDS);
    EXPECT_THAT(player.topFriends, ElementsAre("0000", "0", "0", "0", "0", "0", "0", "0", "0", "0"));
    EXPECT_THAT(player.topAll, ElementsAre("0", "0", "0", "0", "0", "0", "0", "0", "0", "0"));
    EXPECT_EQ(player.OwnProfile()->Stars, 6);
    // The record counts levels from 1 and the field from 0, so Stars500 lands at index 499.
    EXPECT_EQ(player.stars[499], 1);
}

// A configured store wins over the platform: AppStore on android still gives AppStore names. With
// the default, android gives GooglePlay and ios gives AppStore, while desktop gives no name at
// all, hence the two underscores in wheel__newbie_set.
TEST_F(LoadingThePlayer, TheWheelsSetNamesTheStoreThatIsConfiguredOrThatThePlatformImplies) {
    const struct {
        Store store;
        const char* platform;
        const char* segment5;
    } cases[] = {
        {Store::Default, "android", "wheel_GooglePlay_newbie_set"},
        {Store::AppStore, "android", "wheel_AppStore_newbie_set"},
        {Store::Default, "ios", "wheel_AppStore_newbie_set"},
        {Store::Default, "desktop", "wheel__newbie_set"},
    };
    reachability.Set(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment5);
        services.app.platform = c.platform;
        SocialManager& player = Restart();
        // Restart has run no frame yet, so the choice is still in time: the wheel's names are
        // expected to follow it after the frames below.
        player.store = c.store;
        RunFor(START_UP_SECONDS);
        EXPECT_EQ(player.wheel_lot[5], c.segment5);
        EXPECT_EQ(player.wheel_lot[0], "wheel_booster_back");
    }
}

// Shop items are overwritten from the built-in values at a later start, while magic cards, stars
// and points keep what was saved.
TEST_F(LoadingThePlayer, ALaterStartResetsTheShopItemsAndRepairsOnlyWhatItMust) {
    FirstRunOffline();
    const std::string starsAndPoints = Stored(SocialManager::starsAndPointsZPPKey);
    // Both edits must be gone after the restart, as the whole record is compared with the
    // first-run text. The four magic cards set below must stay.
    SetStored(SocialManager::groupVarsZPPKey, "itemsGold3", "999");
    SetStored(SocialManager::groupVarsZPPKey, "itemsLot1", "server_lot");
    SetStored(SocialManager::magicCardAndBoostersZPPKey, "MagicCards2", "4");
    Restart();
    RunFor(START_UP_SECONDS);
    EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), FIRST_RUN_GROUP);
    EXPECT_EQ(StoredValue(SocialManager::magicCardAndBoostersZPPKey, "MagicCards2"), "4");
    EXPECT_EQ(store().magic_cards[2], 4);
    EXPECT_EQ(Stored(SocialManager::starsAndPointsZPPKey), starsAndPoints);

    // A record of an older version: shop items only up to 11, no story. The story is added; item 12 is not.
    std::string older = FIRST_RUN_GROUP;
    // The cut begins at the semicolon before item 12, so the text ends in itemsPrice11=6.99
    // without a separator.
    older = older.substr(0, older.find(";itemsLot12="));
    older.replace(older.find("story=-1;"), std::string("story=-1;").size(), "");
    secure.SetString(SocialManager::groupVarsZPPKey, older);
    Restart();
    RunFor(START_UP_SECONDS);
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "itemsLot12"), "(none)");
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "itemsLot11"), "GooglePlay_standard_set");
    // A repaired name is appended, so story moves from its usual place near the front to the very
    // end.
    EXPECT_TRUE(Stored(SocialManager::groupVarsZPPKey).ends_with(";itemsPrice11=6.99;story=-1"));
    EXPECT_EQ(store().story, -1);
}

// A -1 in MagicCards0 resets all four lots, even those holding 7 cards. The boosters have a mark
// of their own: extra5 at 3 keeps joker=2, whereas extra5 at -1 sends both back to 0.
TEST_F(LoadingThePlayer, AMagicRecordMarkedMinusOneGoesBackToTheCreationValues) {
    const struct {
        const char* extra5;
        const char* expectedBoosters;
    } cases[] = {{"3", "extra5=3;joker=2"}, {"-1", "extra5=0;joker=0"}};
    FirstRunOffline();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra5);
        secure.SetString(SocialManager::magicCardAndBoostersZPPKey,
                         fmt::format("MagicLot0=old;MagicCards0=-1;MagicPrice0=99;FirstMagic0=1;"
                                     "MagicLot1=old;MagicCards1=7;MagicPrice1=99;FirstMagic1=1;"
                                     "MagicLot2=old;MagicCards2=7;MagicPrice2=99;FirstMagic2=1;"
                                     "MagicLot3=old;MagicCards3=7;MagicPrice3=99;FirstMagic3=1;extra5={};joker=2",
                                     c.extra5));
        Restart();
        RunFor(START_UP_SECONDS);
        std::string expected = FIRST_RUN_MAGIC;
        // Only the ending differs between the two cases; the lots before it are expected at their
        // first-run values in both.
        expected.replace(expected.find("extra5=0;joker=0"), std::string("extra5=0;joker=0").size(), c.expectedBoosters);
        EXPECT_EQ(Stored(SocialManager::magicCardAndBoostersZPPKey), expected);
        EXPECT_EQ(store().magic_lot[0], "buy_booster_back");
        EXPECT_EQ(store().magic_price[3], 18);
    }
}

// Four kinds of damage meet in one record. Life has no value and falls back to 5, next_level is
// not a number and falls back to 1, the repeated gold counts with its first value, 12, and the
// intact location stays 2.
TEST_F(LoadingThePlayer, ADamagedRecordGivesFirstRunValuesForWhatItLacksAndKeepsTheRest) {
    FirstRunOffline();
    std::string group = Stored(SocialManager::groupVarsZPPKey);
    group.replace(group.find("life=5;"), std::string("life=5;").size(), "life;");
    group.replace(group.find("gold=0"), std::string("gold=0").size(), "gold=12;gold=77");
    group.replace(group.find("next_level=1"), std::string("next_level=1").size(), "next_level=seven");
    group.replace(group.find("location=1"), std::string("location=1").size(), "location=2");
    secure.SetString(SocialManager::groupVarsZPPKey, group);
    // Here the whole record is lost rather than one name, and it is reported with one line instead
    // of one for each level.
    secure.DeleteKey(SocialManager::starsAndPointsZPPKey);
    // Drops what the first run may have logged, so that the count of three below belongs to the
    // restart alone.
    failures.clear();

    SocialManager& player = Restart();
    RunFor(START_UP_SECONDS);
    EXPECT_EQ(player.gold, 12);
    EXPECT_EQ(player.life, 5);
    EXPECT_EQ(player.next_level, 1);
    EXPECT_EQ(player.location, 2);
    EXPECT_EQ(player.stars[0], 0);
    // One line for each damaged name, and one for the lost stars and points.
    EXPECT_EQ(failures.size(), 3u) << fmt::format("{}", fmt::join(failures, "\n"));
    EXPECT_THAT(failures, Contains(MatchesRegex(".*starsAndPointsZPPKey.* 1000 .*")));
}

TEST_F(LoadingThePlayer, AFirstLoginWithoutAReplyLetsTheGameStartOfflineUnlessTheAppIsLeaving) {
    const struct {
        LoginEnd end;
        bool loggedIn, connected, offlineSetUp;
    } cases[] = {
        {LoginEnd::Reply, true, true, false},
        {LoginEnd::TransportError, true, false, true},
        {LoginEnd::Block, false, true, false},
    };
    reachability.Set(true);
    ping.answer = QUICK_PING;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        lines.clear();
        SocialManager& player = Restart();
        // Set after Restart, because the new server comes with LoginEnd::Reply.
        server().loginEnd = c.end;
        server().replies.open = false;
        RunFor(START_UP_SECONDS);
        EXPECT_FALSE(GameServer::IsLoggedIn);
        server().replies.open = true;
        Frames();
        EXPECT_EQ(GameServer::IsLoggedIn, c.loggedIn);
        EXPECT_EQ(player.isConnected, c.connected);
        // The own id 0000 at the top of the friends is the trace that the offline set-up leaves,
        // so it tells whether that ran.
        EXPECT_EQ(player.topFriends[0] == "0000", c.offlineSetUp);
        EXPECT_EQ(std::ranges::count(lines, "SM LoginApi NoConnect"), c.offlineSetUp ? 1 : 0);
        EXPECT_EQ(Logins(), 1);
    }

    // After the lost login the next request logs in again, carrying itself.
    server().calls.clear();
    SocialManager& player = Restart();
    server().loginEnd = LoginEnd::TransportError;
    RunFor(START_UP_SECONDS);
    Frames();
    server().loginEnd = LoginEnd::Reply;
    // The lost login left isConnected false, so the request does not go out as a UseData call. It
    // travels inside a new login, which Describe shows as its targets.
    player.UseData("buy_booster_back");
    EXPECT_THAT(server().calls, ElementsAre("Login()", "Login(targets=buy_booster_back)"));
}

// Unlike a lost first login, a lost carried one must not run the offline set-up again: the game is
// already going, so the tops stay as they were.
TEST_F(LoadingThePlayer, ACarriedLoginWithoutAReplyDropsItsRequestAndLeavesTheStoreReadyToTryAgain) {
    FirstRunOffline();
    reachability.Set(true);
    server().loginEnd = LoginEnd::TransportError;
    // A copy, not a reference, so that a later change to the field would show.
    const auto topBefore = store().topFriends;
    store().UseData("buy_booster_back");
    EXPECT_FALSE(GameServer::IsLoggedIn);
    Frames(2);
    EXPECT_TRUE(GameServer::IsLoggedIn);
    EXPECT_FALSE(store().isConnected);
    EXPECT_EQ(store().topFriends, topBefore);
    // The Russian text says that the shop is unavailable. The request is dropped without this
    // message.
    EXPECT_THAT(lines, Not(Contains("SM ServicesMessage - error_buy (Магазин недоступен!)")));
}

TEST_F(LoadingThePlayer, WithoutAGameServerAReachableStartStillReachesTheGame) {
    reachability.Set(true);
    ping.answer = QUICK_PING;
    // No server object is made, so server() must not be called in this test: its pointer is null.
    SocialManager& player = MakeStore(false);
    RunFor(START_UP_SECONDS);
    EXPECT_TRUE(GameServer::IsLoggedIn);
    EXPECT_FALSE(player.isConnected);
    EXPECT_EQ(player.topFriends[0], "0000");
    // The photo address begins with the server's host, and without a server it stays empty.
    EXPECT_EQ(secure.GetString("Photo"), "");
}

}  // namespace
}  // namespace core::testing
