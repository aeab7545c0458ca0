// The request rule at every entry point of the store: sent now, carried by a login, or the offline branch.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/events/server_result_event.h"
#include "core/player/store_fixture.h"
#include "core/roles/gold_display.h"
#include "engine/scene.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Must agree with the "40" written in the fixture and with each "gold 40" in the expected texts
// below.
constexpr int SAVED_GOLD = 40;

/// Hears every result event and notes whether the store still counted as connected when it came.
class ResultHearer : public engine::Component {
  public:
    // One entry per event, in the order heard, such as "GoldData_done offline".
    std::vector<std::string> heard;

  protected:
    void OnEnable() override {
        for (std::string_view name : EVENTS)
            EventManager::StartListening(
                name, {*this, std::string(name), [this, name] {
                           // The flag is read when the event arrives, not when the listener is
                           // added. That makes the order inside the store visible: an event raised
                           // before the flag falls reads "connected", one raised after it reads
                           // "offline".
                           heard.push_back(fmt::format("{} {}", name,
                                                       SocialManager::Instance->isConnected ? "connected" : "offline"));
                       }});
    }

  private:
    // An event outside this list leaves no trace in an outcome, so a new result event has to be
    // added here before a test can expect it.
    static constexpr std::string_view EVENTS[] = {ServerResultEvent::SelectData_done, ServerResultEvent::GoldData_done,
                                                  ServerResultEvent::UseData_error, ServerResultEvent::GiveData_error,
                                                  ServerResultEvent::WheelData_error};
};

class RequestRule : public StoreTest {
  protected:
    // The store must exist before anything else is set. The first-run record is written next and
    // the gold after it, so that 40 is the amount that stands. The profile is stored under the
    // same id as UserId, which lets the tests reach it through OwnProfile() and find "0000" among
    // the top places.
    RequestRule() {
        MakeStore();
        store().WriteFirstRun();
        store().SetValueToVar(SocialManager::groupVarsZPPKey, "gold", "40");
        store().UserId = "0000";
        store().SocialData["0000"] = std::make_shared<SocialData>();
        hearer = &scene().Create("Hearer").Add<ResultHearer>();
    }

    /// Runs one call in one of the four connection cases and sums up what followed.
    std::string Outcome(const std::function<void(SocialManager&)>& call, bool connected, bool reachable) {
        // Sets the starting state again for each call, because the call before may have changed
        // the flag or left gold at -1. The logs are cleared last, just before the call, so that
        // they hold nothing from the setup. Saved records are not reset and carry over from one
        // call to the next.
        store().isConnected = connected;
        reachability.Set(reachable);
        store().gold = store().give_gold = SAVED_GOLD;
        server().calls.clear();
        hearer->heard.clear();
        lines.clear();
        call(store());
        // The summary is ordered by kind, not by time: server calls, then events, then messages,
        // then the final gold and flag. A "show" after an event therefore does not prove that the
        // message came later. No frames are run here, so gold that returns after a delay still
        // reads -1.
        std::vector<std::string> seen = server().calls;
        seen.insert(seen.end(), hearer->heard.begin(), hearer->heard.end());
        for (const std::string& code : Messages())
            seen.push_back("show " + code);
        seen.push_back(fmt::format("gold {}", store().gold));
        seen.push_back(store().isConnected ? "connected" : "offline");
        return fmt::format("{}", fmt::join(seen, "; "));
    }

    ResultHearer* hearer = nullptr;
};

// Gold of -1 means that an amount is pending. GoldData sets it in all four cases, while BuyGold
// and WheelData do so just when a request goes out and keep 40 when the device is unreachable.
// MinVersion is the exception to the login rule: it is sent as itself without a connection and
// leaves the store offline.
TEST_F(RequestRule, EveryEntryPointSendsCarriesOrTakesItsOfflineBranchInTheFourConnectionCases) {
    const struct {
        const char* entry;
        std::function<void(SocialManager&)> call;
        // Connected and reachable; not connected and reachable; connected and unreachable; neither.
        const char* sent;
        // The login takes the request along as arguments: GoldData("buy_booster_cards") becomes
        // Login(target=buy_booster_cards), and the store counts as connected when the call
        // returns. UpdateData, SaveTutorial and SaveStory give a plain Login() with none of their
        // values in it.
        const char* carried;
        // The flag still says connected, and the call itself finds the device unreachable and
        // drops it. SelectData_done and GoldData_done are raised before the drop, the three error
        // events after it.
        const char* lostConnection;
        // For most entries this equals the case before. SelectData differs in raising no event at
        // all, and GoldData_done is now heard as offline.
        const char* offline;
    } cases[] = {
        {"UpdateData", [](SocialManager& s) { s.UpdateData(3, 2, 150); },
         "UpdateData(3,2,150,False); gold 40; connected", "Login(); gold 40; connected", "gold 40; offline",
         "gold 40; offline"},
        {"SelectData", [](SocialManager& s) { s.SelectData(3); }, "SelectData(3); gold 40; connected",
         "Login(level=3); gold 40; connected", "SelectData_done connected; gold 40; offline", "gold 40; offline"},
        {"ActionTimer", [](SocialManager& s) { s.ActionTimer(); }, "ActionTimer(); gold 40; connected",
         "Login(action); gold 40; connected", "gold 40; offline", "gold 40; offline"},
        {"BuyGold", [](SocialManager& s) { s.BuyGold("GooglePlay_gold_5", "t-1", "s1"); },
         "GoldData(buy_gold,GooglePlay_gold_5,t-1,s1); gold -1; connected",
         "Login(target=buy_gold,lot=GooglePlay_gold_5,transactionID=t-1,sig=s1); gold -1; connected",
         "show error_buy; gold 40; offline", "show error_buy; gold 40; offline"},
        {"GoldData", [](SocialManager& s) { s.GoldData("buy_booster_cards"); },
         "GoldData(buy_booster_cards,,,); gold -1; connected", "Login(target=buy_booster_cards); gold -1; connected",
         "GoldData_done connected; show error_buy; gold -1; offline",
         "GoldData_done offline; show error_buy; gold -1; offline"},
        {"GoldData of the training", [](SocialManager& s) { s.GoldData("give_gold_training"); },
         "GoldData(give_gold_training,,,); gold -1; connected", "Login(target=give_gold_training); gold -1; connected",
         "GoldData_done connected; show error_give; gold -1; offline",
         "GoldData_done offline; show error_give; gold -1; offline"},
        {"GiveData", [](SocialManager& s) { s.GiveData("day_bonus"); }, "GiveData(day_bonus); gold 40; connected",
         "Login(give_target=day_bonus); gold 40; connected", "GiveData_error offline; show error_buy; gold 40; offline",
         "GiveData_error offline; show error_buy; gold 40; offline"},
        {"UseData", [](SocialManager& s) { s.UseData("buy_booster_back,buy_booster_next"); },
         "UseData(buy_booster_back,buy_booster_next); gold 40; connected",
         "Login(targets=buy_booster_back,buy_booster_next); gold 40; connected",
         "UseData_error offline; show error_buy; gold 40; offline",
         "UseData_error offline; show error_buy; gold 40; offline"},
        {"WheelData", [](SocialManager& s) { s.WheelData("wheel_gold_1"); },
         "WheelData(wheel_gold_1); gold -1; connected", "Login(wheel_target=wheel_gold_1); gold -1; connected",
         "WheelData_error offline; show error_intenet; gold 40; offline",
         "WheelData_error offline; show error_intenet; gold 40; offline"},
        {"LeaderboardData", [](SocialManager& s) { s.LeaderboardData(); }, "LeaderbordData(); gold 40; connected",
         "Login(leaderboard); gold 40; connected", "gold 40; offline", "gold 40; offline"},
        {"SaveTutorial", [](SocialManager& s) { s.SaveTutorial(4); }, "OptionsData(4,-1); gold 40; connected",
         "Login(); gold 40; connected", "gold 40; offline", "gold 40; offline"},
        {"SaveStory", [](SocialManager& s) { s.SaveStory(2); }, "OptionsData(4,2); gold 40; connected",
         "Login(); gold 40; connected", "gold 40; offline", "gold 40; offline"},
        {"MinVersion", [](SocialManager& s) { s.MinVersion(); }, "MinVersion(); gold 40; connected",
         "MinVersion(); gold 40; offline", "gold 40; offline", "gold 40; offline"},
    };
    // All rows share one store, so what a call saves is still there for the rows below. The
    // SaveStory row expects 4 as the first argument of its request and comes after
    // SaveTutorial(4).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Outcome(c.call, true, true), c.sent);
        EXPECT_EQ(Outcome(c.call, false, true), c.carried);
        EXPECT_EQ(Outcome(c.call, true, false), c.lostConnection);
        EXPECT_EQ(Outcome(c.call, false, false), c.offline);
    }
}

// Runs without connection or reachability, so the tag has to be logged even when nothing is sent.
// A null tag marks SaveStory, which must log no line at all.
TEST_F(RequestRule, EachEntryPointButSaveStoryLogsItsTagFirst) {
    const struct {
        std::function<void(SocialManager&)> call;
        const char* tag;
    } cases[] = {
        {[](SocialManager& s) { s.UpdateData(1, 1, 1); }, "SM UpdateData"},
        {[](SocialManager& s) { s.SelectData(0); }, "SM SelectData"},
        {[](SocialManager& s) { s.ActionTimer(); }, "SM ActionTimer"},
        {[](SocialManager& s) { s.BuyGold("a", "b", "c"); }, "SM BuyGold"},
        {[](SocialManager& s) { s.GoldData("x"); }, "SM GoldData"},
        {[](SocialManager& s) { s.GiveData("x"); }, "SM GiveData"},
        {[](SocialManager& s) { s.UseData("x"); }, "SM UseData"},
        {[](SocialManager& s) { s.WheelData("x"); }, "SM WheelData"},
        {[](SocialManager& s) { s.LeaderboardData(); }, "SM LeaderboardData"},
        {[](SocialManager& s) { s.SaveTutorial(1); }, "SM SaveTutorial"},
        {[](SocialManager& s) { s.MinVersion(); }, "SM MinVersion"},
        {[](SocialManager& s) { s.SaveStory(1); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag ? c.tag : "SaveStory");
        Outcome(c.call, false, false);
        if (c.tag) {
            // Has to be an assertion that ends the test, because front() on an empty list is
            // undefined.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), c.tag);
        } else {
            EXPECT_THAT(lines, IsEmpty());
        }
    }
}

TEST_F(RequestRule, OfflineGoldComesBackFromTheSavedRecordAFifthOfASecondLater) {
    store().isConnected = true;
    reachability.Set(false);
    store().GoldData("buy_booster_cards");
    EXPECT_EQ(store().gold, -1);
    // The two steps lie on either side of the 0.2 seconds: at 0.1 the gold is still pending, at
    // 0.25 it is back to the saved 40. The pending give_gold ends at 0, not at the saved amount.
    RunFor(0.1);
    EXPECT_EQ(store().gold, -1);
    RunFor(0.15);
    EXPECT_EQ(store().gold, SAVED_GOLD);
    EXPECT_EQ(store().give_gold, 0);
    EXPECT_EQ(store().GetGold(), SAVED_GOLD);

    // The store is not connected now, so the next buy takes the offline branch at once, or logs in when the
    // device is back.
    store().GoldData("buy_booster_joker");
    EXPECT_THAT(server().calls, IsEmpty());
    reachability.Set(true);
    store().GoldData("buy_booster_joker");
    // The list was not cleared in between, so it also shows that the purchases made offline were
    // not queued: the login carries the latest target alone.
    EXPECT_THAT(server().calls, ElementsAre("Login(target=buy_booster_joker)"));
}

// Lives are the purchase whose result is shown at once: gold reads 40 - 9 = 31 instead of the
// pending -1, lives go to the maximum and the timer to 0. The same holds when a login carries the
// purchase. The saved record gets the 5 lives and the life_time as well.
TEST_F(RequestRule, BuyingLivesShowsThemFullAndTheGoldAsPaidBeforeTheReplyButNotOffline) {
    store().SetValueToVar(SocialManager::groupVarsZPPKey, "life", "1");
    store().life = 1;
    store().life_time = 1'798'761'000;
    store().life_timer = 900;
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        Outcome([](SocialManager& s) { s.GoldData("buy_life"); }, connected, true);
        EXPECT_EQ(store().life, SocialManager::MAX_LIFE);
        EXPECT_EQ(store().life_timer, 0);
        EXPECT_EQ(store().gold, SAVED_GOLD - 9);
        const VarRecord group = store().DicFromZPPKey(SocialManager::groupVarsZPPKey);
        EXPECT_EQ(group.Find("life"), "5");
        EXPECT_EQ(group.Find("life_time"), "1798761000");
    }

    store().SetValueToVar(SocialManager::groupVarsZPPKey, "life", "1");
    store().life = 1;
    // Unreachable, the purchase changes neither the lives on screen nor the saved ones, and the
    // gold returns to 40 after the usual delay.
    Outcome([](SocialManager& s) { s.GoldData("buy_life"); }, false, false);
    EXPECT_EQ(store().life, 1);
    EXPECT_EQ(store().DicFromZPPKey(SocialManager::groupVarsZPPKey).Find("life"), "1");
    RunFor(0.25);
    EXPECT_EQ(store().gold, SAVED_GOLD);
}

TEST_F(RequestRule, AResultIsNeverLoweredAndAPendingGoldIsNeverSaved) {
    // Reads from the saved record, not from the arrays, so a test can compare the two. The name
    // must be present, as the result is dereferenced directly.
    const auto stored = [&](const char* name) {
        return std::string(*store().DicFromZPPKey(SocialManager::starsAndPointsZPPKey).Find(name));
    };
    reachability.Set(false);
    store().UpdateData(3, 2, 150);
    EXPECT_EQ(stored("Stars3"), "2");
    EXPECT_EQ(stored("Points3"), "150");
    // Levels count from 1 and the arrays from 0, so level 3 is at index 2.
    EXPECT_EQ(store().stars[2], 2);
    EXPECT_EQ(store().points[2], 150);

    // A weaker result of the same level keeps the best, in the record and in the arrays.
    store().UpdateData(3, 1, 90);
    EXPECT_EQ(stored("Stars3"), "2");
    EXPECT_EQ(stored("Points3"), "150");
    EXPECT_EQ(store().stars[2], 2);
    EXPECT_EQ(store().points[2], 150);
    // Stars and points are kept apart, each at its own best: 3 stars with 120 points after 2 stars
    // with 150 leaves 3 and 150.
    store().UpdateData(3, 3, 120);
    EXPECT_EQ(stored("Stars3"), "3");
    EXPECT_EQ(stored("Points3"), "150");

    // Gold is written as it stands, but not while a request has it at -1.
    store().gold = 55;
    store().UpdateData(4, 1, 10);
    EXPECT_EQ(store().GetGold(), 55);
    // GetGold() reads the saved amount, so it still gives 55 while the field holds -1. Saving the
    // -1 would lose the amount that an offline purchase later restores.
    store().gold = -1;
    store().UpdateData(5, 1, 10);
    EXPECT_EQ(store().GetGold(), 55);

    // A level outside the record stores nothing, and is still sent.
    const std::string before = secure.GetString(SocialManager::starsAndPointsZPPKey);
    reachability.Set(true);
    store().isConnected = true;
    store().UpdateData(501, 3, 999);
    EXPECT_EQ(secure.GetString(SocialManager::starsAndPointsZPPKey), before);
    EXPECT_THAT(server().calls, ElementsAre("UpdateData(501,3,999,False)"));
}

// A level above 0 loads its saved points, so level 3 gives 240 and level 4, with none saved, gives
// 0. Levels 0 and -1 keep the points as they were. Level 0 and above set the first three places to
// "0", and then the own id takes the first place if the points are above 0.
TEST_F(RequestRule, SelectSetsTheOwnPointsAndTheFirstThreeTopPlaces) {
    store().SetValueToVar(SocialManager::starsAndPointsZPPKey, "Points3", "240");
    const struct {
        int level;
        int ownPointsBefore;
        int expectedPoints;
        // The fourth place is compared to show that the clearing stops after three.
        std::array<const char*, 4> expectedTop;
    } cases[] = {
        {3, 0, 240, {"0000", "0", "0", "f4"}},
        {4, 0, 0, {"0", "0", "0", "f4"}},
        {0, 75, 75, {"0000", "0", "0", "f4"}},
        {0, 0, 0, {"0", "0", "0", "f4"}},
        // -1 leaves the top alone, but the player's own id still takes the first place.
        {-1, 75, 75, {"0000", "f2", "f3", "f4"}},
        {-1, 0, 0, {"f1", "f2", "f3", "f4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {} points {}", c.level, c.ownPointsBefore));
        // Each call overwrites the top places, so every case starts again from the same ten.
        store().topFriends = {"f1", "f2", "f3", "f4", "0", "0", "0", "0", "0", "0"};
        store().OwnProfile()->Points = c.ownPointsBefore;
        Outcome([&](SocialManager& s) { s.SelectData(c.level); }, true, true);
        EXPECT_EQ(store().OwnProfile()->Points, c.expectedPoints);
        for (std::size_t i = 0; i < c.expectedTop.size(); ++i)
            EXPECT_EQ(store().topFriends[i], c.expectedTop[i]) << i;
    }

    // Offline after a connection the own points fall to 0 after "SelectData_done".
    Outcome([](SocialManager& s) { s.SelectData(3); }, true, false);
    // The 240 points saved for level 3 are not used here.
    EXPECT_EQ(store().OwnProfile()->Points, 0);
}

// Starts from a connection that the call finds lost. Nothing is sent, and -1 in both fields marks
// the timers as still waiting.
TEST_F(RequestRule, OfflineActionTimerKeepsBothTimersWaiting) {
    Outcome([](SocialManager& s) { s.ActionTimer(); }, true, false);
    EXPECT_EQ(store().action_timer, -1);
    EXPECT_EQ(store().action_timer2, -1);
}

// The screens are looked for in the order LevelWindow, MapWindow, LocationsPanel, and the search
// ends at the first one found. The cases create them the other way round, so the order of creation
// cannot give the expected answer.
TEST_F(RequestRule, GoldPendingTellsTheFirstGoldScreenFoundAndBuyGoldClosesTheShop) {
    const struct {
        std::vector<const char*> screens;
        const char* told;
    } cases[] = {
        {{"LocationsPanel", "MapWindow", "LevelWindow"}, "LevelWindow"},
        {{"LocationsPanel", "MapWindow"}, "MapWindow"},
        {{"LocationsPanel"}, "LocationsPanel"},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told ? c.told : "none");
        std::vector<GoldDisplay*> displays;
        for (const char* name : c.screens)
            displays.push_back(&scene().Create(name).Add<GoldDisplay>());
        Outcome([](SocialManager& s) { s.GoldData("buy_booster_cards"); }, true, true);
        // Being told sets goldData to false. The other displays must still have it true, and with
        // no told name the comparison with "" expects that of all of them.
        for (GoldDisplay* display : displays)
            EXPECT_EQ(display->goldData, display->object().name() != (c.told ? c.told : ""))
                << display->object().name();
        // The screens are destroyed and frames run before the next case, which creates objects of
        // the same names and must not find the old ones.
        for (GoldDisplay* display : displays)
            display->object().Destroy();
        Frames();
    }

    scene().Create("ShopGoldWindow(Clone)");
    Outcome([](SocialManager& s) { s.BuyGold("GooglePlay_gold_5", "t", "s"); }, true, true);
    Frames();
    EXPECT_EQ(scene().Find("ShopGoldWindow(Clone)"), nullptr);
}

// Connected and reachable, both calls take the branch that sends, which is where a missing server
// matters. The test asks that no failure is recorded.
TEST_F(RequestRule, WithoutAGameServerNothingIsSentAndNothingFails) {
    store().gameServer = nullptr;
    Outcome([](SocialManager& s) { s.GoldData("buy_booster_cards"); }, true, true);
    Outcome([](SocialManager& s) { s.MinVersion(); }, true, true);
    EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
}  // namespace core::testing
