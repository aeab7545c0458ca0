// The win window: the result kept on the device at once and sent once, the star gold, and every route of Next.
#include <gtest/gtest.h>

#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/flow_fixture.h"
#include "flow/roles/win_daily_task.h"
#include "flow/windows/winner_level.h"

namespace flow::testing {
namespace {

using table::LevelObject;
using table::NameCard;
using table::testing::Row;

/// The daily task as the win window leads to it: it notes the weekday switch and opens nothing itself.
class NotedTask : public WinDailyTask {
  public:
    // Counted over a whole test: the five routes of Next must add up to a single switch.
    int switches = 0;
    void OnStart() override {}
    // The daily task is never complete for these tests.
    bool IsDRCompleat() const override { return false; }
    void DRPopUpShow() override {}
    void ClearCounter() override {}
    void DalyRewardCount(int, int, int, bool, bool) override {}
    void SwitchWeekDay(bool) override { ++switches; }
};

class WinWindow : public FlowTest {
  protected:
    // Runs after the fixture's constructor, so the store, level and UI root are there. The profile
    // is added only if absent, because tests go through OwnProfile() without a check. The
    // locations panel starts hidden, so seeing it active later means that Next opened it.
    WinWindow() {
        if (!store().OwnProfile()) store().SocialData[store().UserId] = std::make_shared<core::SocialData>();
        engine::Object& locations = scene().Find(core::UI_ROOT)->AddChild("LocationsPanel");
        locations.SetActive(false);
        level().wndLocations = locations.ref();
    }
    /// `count` levels of a row each; thresholds so that 3000 points earn three stars.
    void DealLevel(int current, int count = 60) {
        // All the levels are copies of one table, so a test's outcome differs by level number and
        // stored progress, not by cards.
        LevelObject row = Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black});
        row.progress1Star = 1000;
        row.progress2Star = 2000;
        row.progress3Star = 3000;
        DealAndSettle(std::vector<LevelObject>(static_cast<std::size_t>(count), row), current);
        // Leaves the list empty, so Sent counts only from here on.
        Requests();
    }
    static engine::Template WinTemplate() {
        return {"WinnerLevelWindow", [](engine::Object& root) {
                    Window("").build(root);
                    auto& win = root.Add<WinnerLevel>();
                    // The four windows are bare ones that differ by name; a test tells the route
                    // taken from the name listed by Windows().
                    win.startWnd = Window("StartLevelWindow");
                    win.newPackWnd = Window("NewPackOpen");
                    win.drWindow = Window("DaylyReward");
                    win.wndBuyLife = Window("BuyLifeWindow");
                    for (auto& star : win.stars) {
                        engine::Object& shown = root.AddChild("Star");
                        shown.SetActive(false);
                        star = shown.ref();
                    }
                    engine::Object& again = root.AddChild("AgainButton");
                    again.SetActive(false);
                    win.againButton = again.ref();
                }};
    }
    WinnerLevel& OpenWin(int score) {
        // Must come before the window opens, as the win is kept when the window starts. The frame
        // below lets that start happen. The returned reference is good only while the window
        // exists.
        level().Score = score;
        engine::Object* window = manager().AddWindow(WinTemplate(), false);
        Frames(1);
        return *window->Get<WinnerLevel>();
    }
    /// The stored points of a level, from the device's record.
    int StoredPoints(int levelNumber) const { return store().points[static_cast<std::size_t>(levelNumber - 1)]; }
    // Takes points before stars, while SaveLevelResult takes stars first. It goes through the
    // store's own saving, unlike a test that writes the stars array directly.
    void StoreBest(int levelNumber, int points, int stars) { store().SaveLevelResult(levelNumber, stars, points); }
    // Counts notes that contain the text and leaves the list as it is, so it can be asked twice:
    // once for the full note, once for any UpdateData.
    int Sent(std::string_view part) {
        int sent = 0;
        for (const std::string& request : server().requests)
            if (request.find(part) != std::string::npos) ++sent;
        return sent;
    }
};

// Points and stars are kept as the better result: 2500 against a stored 5000 changes nothing,
// while 3100 against 1200 raises the record to 3100 and three stars, online or not.
TEST_F(WinWindow, TheWinIsKeptOnTheDeviceAsTheWindowStartsNeverLoweringTheBest) {
    const struct {
        int storedPoints, storedStars, score;
        int keptPoints, keptStars;
        bool online;
    } cases[] = {
        {0, 0, 2500, 2500, 2, true},
        {5000, 3, 2500, 5000, 3, true},
        {5000, 3, 2500, 5000, 3, false},
        {1200, 1, 3100, 3100, 3, false},
    };
    int won = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.storedPoints << " stored, " << c.score << " scored");
        SetOnline(c.online);
        // Each case wins a level of its own, 4 to 7, so a record left by one case cannot pass for
        // the result of the next.
        ++won;
        DealLevel(won);
        StoreBest(won, c.storedPoints, c.storedStars);
        // With an earlier best the player holds a friends' place whose photo has not loaded: nothing is sent yet,
        // and the win is kept all the same.
        store().OwnProfile()->PhotoImg = nullptr;
        OpenWin(c.score);
        RunFor(0.5);
        // Only the first case has no earlier best, so only there does the result go out within the
        // half second.
        EXPECT_EQ(Sent("UpdateData"), c.storedPoints > 0 ? 0 : 1);
        EXPECT_EQ(StoredPoints(won), c.keptPoints);
        EXPECT_EQ(store().stars[static_cast<std::size_t>(won - 1)], c.keptStars);
        // A record read back from the store, as a restart would.
        EXPECT_EQ(store().RecordInt(store().DicFromZPPKey(store().starsAndPointsZPPKey), store().starsAndPointsZPPKey,
                                    "Points" + std::to_string(won)),
                  c.keptPoints);
        // Puts the windows, the table and the screen away before the next case deals. Should this
        // send anything, DealLevel discards it.
        for (auto* window : scene().FindAllOfType<core::WindowAnimation>())
            window->object().Destroy();
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(WinWindow, TheResultIsSentOnceWhenTheFriendsResultsAreIn) {
    DealLevel(3);
    OpenWin(2500);
    RunFor(1);
    // 2500 passes the thresholds 1000 and 2000 but not 3000, hence two stars. The second check
    // rules out a further request with other values.
    EXPECT_EQ(Sent("UpdateData 3 2 2500"), 1);
    EXPECT_EQ(Sent("UpdateData"), 1);
}

TEST_F(WinWindow, AQuickNextSendsTheResultOfTheWonLevelAsTheWindowCloses) {
    DealLevel(3);
    // An earlier best puts the player among the friends' places, whose photo has not loaded: the window waits.
    StoreBest(3, 1000, 1);
    store().OwnProfile()->PhotoImg = nullptr;
    WinnerLevel& win = OpenWin(2500);
    RunFor(0.5);
    // If the result had already gone out, the test would say nothing about sending on close.
    ASSERT_EQ(Sent("UpdateData"), 0);
    win.NextLevel();
    // CurLevel has already changed when the window closes, yet the request must still name level
    // 3, the one that was won.
    EXPECT_EQ(level().CurLevel, 3) << "Next moved on";
    RunFor(1);
    EXPECT_EQ(Sent("UpdateData 3 2 2500"), 1);
    EXPECT_EQ(Sent("UpdateData"), 1);
}

// The base is one gold. With code "103" in an entry it is multiplied by Koef: 1 x 2.5 gives 3, so
// a half goes up, and 1 x 6 gives 6. Level 8 is too early, and level 10 already had its three
// stars, so both pay nothing.
TEST_F(WinWindow, StarGoldIsPaidForAFirstThreeStarWinFromLevelNine) {
    const struct {
        int level, oldStars;
        const char* code0;
        const char* code1;
        float koef;
        int gold;
    } cases[] = {
        {9, 0, "0", "0", 1, 1},   {8, 0, "0", "0", 1, 0},    {9, 2, "0", "103", 2.5f, 3},
        {9, 1, "0", "103", 6, 6}, {10, 3, "103", "0", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " had " << c.oldStars);
        DealLevel(c.level);
        // Written straight into the array, as only the old stars matter here; the level's index is
        // one less than its number.
        store().stars[static_cast<std::size_t>(c.level - 1)] = c.oldStars;
        store().ActionData["0"].Code = c.code0;
        // Both entries get the same factor, so only the codes tell them apart.
        store().ActionData["0"].Koef = c.koef;
        store().ActionData["1"].Code = c.code1;
        store().ActionData["1"].Koef = c.koef;
        // Above the 3000 threshold, so every case is a three-star win and only the level, the old
        // stars and the codes vary.
        WinnerLevel& win = OpenWin(3500);
        EXPECT_EQ(win.gold, c.gold);
        for (auto* window : scene().FindAllOfType<core::WindowAnimation>())
            window->object().Destroy();
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(WinWindow, AgainWithNoLifeLeftOpensTheLifeWindowAsTheLoseWindowsRetryDoes) {
    DealLevel(3);
    // The lives left are read from the name of the bottle's sprite, and bottle_0 means none.
    scene().Find("Bottle")->Get<engine::Sprite>()->name = "bottle_0";
    WinnerLevel& win = OpenWin(1200);
    win.AgainLevel();
    // Long enough for the win window to close, since the life window must be the only one left.
    RunFor(1);
    EXPECT_EQ(Windows(), std::vector<std::string>{"BuyLifeWindow(Clone)"});
}

TEST_F(WinWindow, NextLeadsOnByTheLevelWon) {
    auto& task = scene().Create("DailyTask").Add<NotedTask>();
    // Makes winning level 10 the case that leads to the daily window, as the next level is 11.
    task.drStartShowLevel = 11;
    const struct {
        int won;
        // Together with won this separates a first win from a replay: winning 50 with 50 stored
        // opens the new pack, with 51 stored it leads back to the locations.
        int nextLevelStored;
        int location;
        const char* window;
        bool locationsScreen;
    } cases[] = {
        {49, 50, 1, "StartLevelWindow(Clone)", false},
        {10, 11, 1, "DaylyReward(Clone)", false},
        {50, 50, 1, "NewPackOpen(Clone)", false},
        // A replay of a location's last level, the next one not yet won: back to the locations.
        {50, 51, 1, nullptr, true},
        {60, 61, 2, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        DealLevel(c.won, 60);
        // Set after the deal and before the window opens, so Next decides by these values.
        store().next_level = c.nextLevelStored;
        store().location = c.location;
        WinnerLevel& win = OpenWin(1500);
        win.NextLevel();
        RunFor(1);
        const auto windows = Windows();
        if (c.window) {
            EXPECT_EQ(windows, std::vector<std::string>{c.window});
            EXPECT_EQ(level().CurLevel, c.won);
        } else {
            EXPECT_TRUE(windows.empty());
            EXPECT_TRUE(level().wndLocations->activeSelf());
            EXPECT_FALSE(screen().activeSelf());
        }
        for (auto* window : scene().FindAllOfType<core::WindowAnimation>())
            window->object().Destroy();
        // Hidden again because the last two cases both expect the panel; left active, it would let
        // the second pass without Next doing anything.
        level().wndLocations->SetActive(false);
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
    // Of the five routes exactly one switches the weekday.
    EXPECT_EQ(task.switches, 1);
}

}  // namespace
}  // namespace flow::testing
