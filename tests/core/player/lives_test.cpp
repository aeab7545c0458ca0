/*
 * Checks how lives are spent, regained and shown: LifeData applies a change together with one life
 * for each 1800 seconds since life_time, saves the result and refreshes the lives display. Three
 * values travel together as Lives: the count, the start of the current period and the seconds left
 * in it. Tests put the store and the manual clock in a known state, call LifeData and compare the
 * outcome. RegenerateLives takes the same values without a store and is tried directly over many
 * clock offsets.
 */
#include "core/player/life_regeneration.h"

#include <gmock/gmock.h>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "player_fixture.h"

namespace core {
namespace {

// The manual clock starts here, so a life_time of T - 100 means that the period began 100 seconds
// ago and has 1700 left.
constexpr int T = static_cast<int>(testing::START_TIME);
constexpr int HOUR = 3600;

class LivesTest : public testing::PlayerTest {
  protected:
    LivesTest() { player().WriteFirstRun(); }

    /// A lost level at `lives` + 1 lives starts the countdown now, leaving `lives`.
    void StartCountdownAt(int lives) {
        player().life = lives + 1;
        // Zero means that no countdown is running, so the loss below starts one at the clock's
        // present time.
        player().life_time = 0;
        player().LifeData(-1);
    }
    /// The app closes, the clock moves on, and a new run reads lives from the saved record.
    void RestartAfter(int seconds) {
        clock.Advance(seconds);
        const VarRecord saved = player().DicFromZPPKey(SocialManager::groupVarsZPPKey);
        player().life = player().RecordInt(saved, SocialManager::groupVarsZPPKey, "life");
        player().life_time = player().RecordInt(saved, SocialManager::groupVarsZPPKey, "life_time");
        // No countdown has this value, so the timer must be worked out again from the saved start.
        player().life_timer = -1;
        player().LifeData(0);
    }
    Lives Now() const { return {life(), lifeTime(), lifeTimer()}; }
    int life() const { return store().life; }
    int lifeTime() const { return store().life_time; }
    int lifeTimer() const { return store().life_timer; }
    const SocialManager& store() const { return *SocialManager::Instance; }
};

// 3700 seconds from 2 lives is two whole periods and 100 seconds over: 4 lives with 1700 left.
// From 3 lives, 4000 seconds also give two, which reaches the maximum and puts the timer at 0. One
// second short of a period, 1799, gives no life and leaves 1.
TEST_F(LivesTest, ComeBackOneEveryHalfHourWhileTheAppIsClosed) {
    const struct {
        int lives, secondsAway, expectedLives, expectedTimer;
    } cases[] = {{2, 1799, 2, 1},     {2, 1800, 3, 1800}, {2, 3700, 4, 1700}, {3, 4000, 5, 0},
                 {1, 2 * HOUR, 5, 0}, {0, 0, 0, 1800},    {4, 1799, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        StartCountdownAt(c.lives);
        RestartAfter(c.secondsAway);
        EXPECT_EQ(life(), c.expectedLives);
        EXPECT_EQ(lifeTimer(), c.expectedTimer);
        // The countdown runs exactly while lives are below the maximum.
        EXPECT_EQ(lifeTime() != 0, c.expectedLives < SocialManager::MAX_LIFE);
    }
}

// Time owed counts together with the change: 2 lives with a start 3700 seconds back regain two, so
// -1 leaves 3, and the 100 seconds over are kept in the new start. A loss at 0 stays at 0 without
// restarting the period. A gain of 3 from 4 stops at 5, while 7 falls to 6 with no countdown,
// since that is still above 5.
TEST_F(LivesTest, ChangesAreClampedAndSavedAtOnce) {
    const struct {
        Lives before;
        int change;
        Lives after;
    } cases[] = {
        {{5, 0, 0}, -1, {4, T, 1800}},
        {{0, T - 100, 1700}, -1, {0, T - 100, 1700}},
        {{4, T - 100, 1700}, 3, {5, 0, 0}},
        {{2, T - 3700, 0}, 1, {5, 0, 0}},
        {{2, T - 3700, 0}, -1, {3, T - 100, 1700}},
        // A count above the maximum stands while nothing is spent or added.
        {{7, 0, 0}, 0, {7, 0, 0}},
        {{7, 0, 0}, -1, {6, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before.life << " " << c.change);
        player().life = c.before.life;
        player().life_time = c.before.life_time;
        player().life_timer = c.before.life_timer;
        player().LifeData(c.change);
        EXPECT_EQ(Now(), c.after);
        EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "life"), std::to_string(c.after.life));
        EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "life_time"), std::to_string(c.after.life_time));
    }
}

TEST_F(LivesTest, AClockSetBackTakesNoLifeAndNeverStretchesTheCountdown) {
    StartCountdownAt(2);
    // Taken as it stands, an elapsed time of -10800 would leave 12600 seconds to wait, so the
    // timer has to be held at 1800.
    clock.Advance(-3 * HOUR);
    player().LifeData(0);
    EXPECT_EQ(life(), 2);
    EXPECT_EQ(lifeTimer(), SocialManager::LIFE_REFILL_SECONDS);
    // The period starts again from the clock as it now reads.
    clock.Advance(SocialManager::LIFE_REFILL_SECONDS);
    player().LifeData(0);
    EXPECT_EQ(life(), 3);

    // Whatever the clock does, lives never drop without a loss and the countdown stays within one period.
    for (int offset = -100000; offset <= 100000; offset += 777) {
        SCOPED_TRACE(offset);
        const Lives before{1, T, 1800};
        const Lives after = RegenerateLives(before, 0, T + offset);
        EXPECT_GE(after.life, before.life);
        EXPECT_LE(after.life_timer, LIFE_REFILL_SECONDS);
        EXPECT_GE(after.life_timer, after.life < MAX_LIFE ? 1 : 0);
    }
}

// LifeFull saves 5 lives but leaves life_time at T; the next LifeData, even with no change, writes
// 0.
TEST_F(LivesTest, FullLivesKeepTheStaleStartUntilTheNextRecomputation) {
    StartCountdownAt(1);
    clock.Advance(600);
    player().LifeFull();
    EXPECT_EQ(life(), 5);
    EXPECT_EQ(lifeTimer(), 0);
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "life"), "5");
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "life_time"), std::to_string(T));
    player().LifeData(0);
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "life_time"), "0");
}

class LivesDisplayTest : public LivesTest {
  protected:
    /// One screen's lives display: bottle, countdown, "full" label and button.
    void BuildScreen(std::string_view screen, std::array<std::string_view, 4> parts) {
        engine::Object& root = scene.Create(std::string(screen));
        // Starts at bottle_0, so a display that has not been refreshed can be told from one that
        // has.
        root.AddChild(std::string(parts[0])).Add<engine::Sprite>("bottle_0");
        root.AddChild(std::string(parts[1]));
        root.AddChild(std::string(parts[2]));
        root.AddChild(std::string(parts[3])).Add<engine::Button>();
    }
    std::string Bottle(std::string_view name) const { return scene.Find(name)->Get<engine::Sprite>()->name; }
    float Alpha(std::string_view name) const { return scene.Find(name)->alpha(); }
    const engine::Button& Button(std::string_view name) const { return *scene.Find(name)->Get<engine::Button>(); }
};

TEST_F(LivesDisplayTest, ShowsTheCountdownOrFullOnTheScreenOnShow) {
    BuildScreen("LocationsPanel",
                {"LocationsBottle", "LocationsLifeLabel", "LocationsLifeFull", "LocationsLifeButton"});
    StartCountdownAt(3);
    player().LifeData(1);
    EXPECT_EQ(Bottle("LocationsBottle"), "bottle_4");
    EXPECT_EQ(Alpha("LocationsLifeLabel"), 1);
    EXPECT_EQ(Alpha("LocationsLifeFull"), 0);
    EXPECT_EQ(Button("LocationsLifeButton").normalSprite, "btn_1_normal");
    EXPECT_TRUE(Button("LocationsLifeButton").isEnabled);

    player().LifeData(1);
    EXPECT_EQ(Bottle("LocationsBottle"), "bottle_5");
    EXPECT_EQ(Alpha("LocationsLifeLabel"), 0);
    EXPECT_EQ(Alpha("LocationsLifeFull"), 1);
    EXPECT_EQ(Button("LocationsLifeButton").normalSprite, "btn_1_disabled");
    EXPECT_FALSE(Button("LocationsLifeButton").isEnabled);
}

// With both screens on, only the level window is refreshed: its bottle shows 1 while the map's
// stays at bottle_0. The map gets its turn once the level window is switched off. The level button
// has the normal sprite yet is not enabled, so the two are checked apart.
TEST_F(LivesDisplayTest, TheLevelScreenComesBeforeTheMapAndKeepsItsButtonDisabled) {
    BuildScreen("MapWindow", {"MapBottle", "MapLifeLabel", "MapLifeFull", "MapLifeButtonHolder"});
    BuildScreen("LevelWindow", {"Bottle", "LifeLabel1", "LifeFull", "LifeButton"});
    StartCountdownAt(1);
    player().LifeButtonRefresh();
    EXPECT_EQ(Bottle("Bottle"), "bottle_1");
    EXPECT_EQ(Bottle("MapBottle"), "bottle_0");
    EXPECT_EQ(Button("LifeButton").normalSprite, "btn_1_normal");
    EXPECT_FALSE(Button("LifeButton").isEnabled);

    scene.Find("LevelWindow")->SetActive(false);
    player().LifeButtonRefresh();
    EXPECT_EQ(Bottle("MapBottle"), "bottle_1");
    EXPECT_EQ(Alpha("MapLifeLabel"), 1);
}

}  // namespace
}  // namespace core
