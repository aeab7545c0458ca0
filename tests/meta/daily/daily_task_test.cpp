// The daily weekday task: its stored record, the day check at Play, the count of first wins by weekday, the
// countdown to midnight, the reward, and the task window that stands in for the win window.
#include "meta/daily/dr_controller.h"

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/storage/player_prefs_extend.h"
#include "meta/daily/dr_pop_up.h"
#include "meta/daily/week_days_switcher.h"
#include "meta/level_meta_fixture.h"

namespace meta::testing {
namespace {

// A double, so that Days can also move the clock by a fraction of a day.
constexpr double DAY_SECONDS = 86400;
/// The fixture's clock starts on a Friday at midnight, UTC.
constexpr int FRIDAY = 5;

// The stored text is compared character by character, so renaming or reordering a key fails here.
// On reading, an unknown key is ignored and a missing one keeps its default, but one value of the
// wrong type discards the whole record, even a 1 where a bool belongs.
TEST(DailyRecord, IsStoredWithItsTenKeysInOrderAndReadsBackFaultsAsFresh) {
    DRInfo monday;
    monday.goldCards = 7;
    monday.ledyBird = 7;
    monday.currentDay = "Monday";
    const std::string stored = ToJson(monday);
    EXPECT_EQ(stored,
              R"({"counter":0,"goldCards":7,"sparePackCards":0,"blueCard":0,"passed3StarLevels":0,"ledyBird":7,)"
              R"("successivelyPassedLevels":0,"gotGoldBars":0,"isDRCompleat":false,"currentDay":"Monday"})");
    EXPECT_EQ(DRInfoFromJson(stored), monday);
    DRInfo partial;
    partial.blueCard = 1;
    EXPECT_EQ(DRInfoFromJson(R"({"blueCard":1,"mood":"sunny"})"), partial);
    for (const char* unreadable : {"", "not json", "[1,2]", R"({"goldCards":"seven"})", R"({"isDRCompleat":1})"})
        EXPECT_EQ(DRInfoFromJson(unreadable), DRInfo{}) << unreadable;
}

// The countdown runs to 23:59:59, the last second of the day, so the time left is 86399 minus the
// seconds since midnight. At 23:00 that is 86399 - 82800 = 3599, shown as 00:59:59.
TEST(DailyCountdown, ShowsTheTimeLeftUntilMidnight) {
    const struct {
        int sinceMidnight;
        const char* shown;
    } cases[] = {{0, "23:59:59"}, {3600 * 23, "00:59:59"}, {86398, "00:00:01"}, {86399, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(DRController::TimeLeft(c.sinceMidnight), c.shown) << c.sinceMidnight;
}

class DailyTask : public LevelMetaTest {
  protected:
    DailyTask() {
        engine::Object& holder = scene().Create("DRController");
        // The holder stays inactive until the last line of the constructor, so the controller
        // first becomes active with all these references filled in.
        holder.SetActive(false);
        task = engine::RefTo(holder.Add<DRController>());
        task->level = engine::RefTo(level());
        engine::Object& button = holder.AddChild("DRButton");
        button.SetActive(false);
        task->drButton = button.ref();
        task->timer = engine::RefTo(button.AddChild("Timer").Add<engine::Label>());
        task->progrssBar = engine::RefTo(button.AddChild("Bar").Add<engine::ProgressBar>());
        task->pickUp = button.AddChild("PickUp").ref();
        task->taskWindow = WindowWith("DaylyReward", [](engine::Object& root) {
            auto& popup = root.Add<DRPopUp>();
            engine::Object& panel = *root.FindChild("Popup");
            // The names matter as much as the fields: a test below finds the close button by its
            // path under "Popup".
            for (const char* name : {"CloseButton", "GoOnButton", "GetRewardButton"}) {
                engine::Object& control = panel.AddChild(name);
                control.Add<engine::TapArea>();
                control.Add<engine::Button>();
            }
            popup.goOnBtn = panel.FindChild("GoOnButton")->ref();
            popup.getRewardBtn = panel.FindChild("GetRewardButton")->ref();
            popup.drProgress = engine::RefTo(panel.AddChild("Progress").Add<engine::Label>());
        });
        holder.SetActive(true);
    }
    // Stands for a press of Play: the day check runs in OnStart, and one frame follows for
    // whatever it set going.
    void Play() {
        task->OnStart();
        Frames(1);
    }
    // Parses what was saved, not what the controller holds in memory, so the tests using it also
    // prove that the change was written.
    DRInfo Stored() const { return DRInfoFromJson(core::PlayerPrefsExtend::GetString(DRController::keySavingPP)); }
    bool ButtonShown() const { return task->drButton->activeSelf(); }
    // The window's object carries the same name as its close event, so one constant serves both
    // the search and the listener.
    engine::Object* TaskWindow() const { return scene().Find(core::WindowClosedEvent::DaylyReward); }
    // Moves the wall clock without running a frame. The tests call Play afterwards to have the new
    // day noticed.
    void Days(double days) { wallClock.Advance(days * DAY_SECONDS); }

    engine::Ref<DRController> task;
};

TEST_F(DailyTask, TheFirstPlayStoresAFreshRecordForTodayAndAnUnreadableOneCountsAsFresh) {
    core::PlayerPrefsExtend::SetString(DRController::keySavingPP, "{broken");
    Play();
    EXPECT_EQ(task->DAY, FRIDAY);
    DRInfo expected;
    expected.currentDay = "Friday";
    EXPECT_EQ(Stored(), expected);
}

TEST_F(DailyTask, TheButtonShowsFromLevelElevenUntilTheRewardIsTaken) {
    // Level 8 is still below the limit, 11 is the first level that shows the button, and 40 shows
    // that there is no upper end near it.
    for (const auto& [next, shown] : {std::pair{8, false}, std::pair{11, true}, std::pair{40, true}}) {
        store().next_level = next;
        Play();
        EXPECT_EQ(ButtonShown(), shown) << next;
    }
    task->MarkCollected();
    Play();
    EXPECT_FALSE(ButtonShown());
}

TEST_F(DailyTask, EachWeekdayCountsItsOwnThingAgainstItsTarget) {
    store().next_level = 12;
    const struct {
        int daysAhead;
        const char* name;
        // The progress follows from the three calls below. The first arguments add up to 5 + 0 + 8
        // = 13, the third to 4 + 0 + 5 = 9 and the second to 1, while the fourth is true twice and
        // the fifth three times. Each weekday picks one of these totals.
        const char* progress;
    } cases[] = {{3, "Monday", "13 / 20"}, {4, "Tuesday", "9 / 25"}, {5, "Wednesday", "2 / 10"},
                 {6, "Thursday", "1 / 1"}, {7, "Friday", "13 / 20"}, {8, "Saturday", "3 / 10"},
                 {9, "Sunday", "2 / 10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // daysAhead is counted from the starting Friday, while the clock moves in steps: three
        // days to reach Monday, then one per case. The new weekday starts a fresh record, so
        // totals do not carry over.
        Days(c.daysAhead == 3 ? 3 : 1);
        Play();
        EXPECT_EQ(Stored().currentDay, c.name);
        task->DalyRewardCount(5, 0, 4, true, true);
        task->DalyRewardCount(0, 1, 0, false, true);
        task->DalyRewardCount(8, 0, 5, true, true);
        EXPECT_EQ(task->drConfig->progress, c.progress);
        // Thursday's 1 / 1 is the one target reached by these calls; the other days stay below 1.
        EXPECT_EQ(task->drProgressValue >= 1, std::string_view(c.name) == "Thursday");
    }
}

TEST_F(DailyTask, ARecordOfTheSameWeekdayStaysInForceAWeekLater) {
    store().next_level = 20;
    Play();
    task->MarkCollected();
    // The record holds the weekday's name and no date, so the next Friday finds "Friday" and keeps
    // the collected reward. One day more brings another name and with it a fresh record.
    Days(7);
    Play();
    EXPECT_TRUE(task->IsDRCompleat());
    EXPECT_FALSE(ButtonShown());
    Days(1);
    Play();
    EXPECT_FALSE(task->IsDRCompleat()) << "a new weekday starts afresh";
    EXPECT_EQ(Stored().currentDay, "Saturday");
}

TEST_F(DailyTask, TheCountdownStopsAtMidnight) {
    // Three seconds before the midnight that ends the starting day. Once at zero the display must
    // stay there and not jump to 23:59:59 of the new day.
    Days(1 - 3.0 / DAY_SECONDS);
    Play();
    EXPECT_EQ(task->timer->text, "00:00:01");
    RunFor(3);
    EXPECT_EQ(task->timer->text, "00:00:00");
    RunFor(3);
    EXPECT_EQ(task->timer->text, "00:00:00") << "until the next Play";
}

TEST_F(DailyTask, TheRewardGoesOnTheSavedGoldEvenWhileAGoldRequestIsPending) {
    RecordingServer& server = GoOnline();
    store().next_level = 20;
    // The reward is 9 and is added to the saved amount. In the second case the gold in memory is
    // -1, the mark of a pending request; adding to that would give 8, not 40 + 9 = 49.
    const struct { int gold, saved, expected; } cases[] = {{120, 120, 129}, {-1, 40, 49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        store().SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", std::to_string(c.saved));
        store().gold = c.gold;
        Play();
        task->DRPopUpShow();
        Frames(1);
        ASSERT_NE(TaskWindow(), nullptr);
        TaskWindow()->Get<DRPopUp>()->GetReward();
        EXPECT_EQ(store().GetGold(), c.expected);
        EXPECT_EQ(server.calls.back(), "GoldData(give_gold_daylyReward)");
        EXPECT_TRUE(Stored().isDRCompleat);
        EXPECT_FALSE(ButtonShown());
        RunFor(1);
        EXPECT_EQ(TaskWindow(), nullptr);
        // Moves on to another weekday, as the record just marked as collected would otherwise
        // still be in force for the second case.
        Days(1);
    }
}

TEST_F(DailyTask, OfflineTheRewardWaitsAndTheWindowStays) {
    store().next_level = 20;
    store().gold = 30;
    Play();
    task->DRPopUpShow();
    Frames(1);
    // Without a connection the request changes nothing: the gold stays at 30, the record is not
    // marked as collected and the window remains open, so the reward can still be claimed.
    TaskWindow()->Get<DRPopUp>()->GetReward();
    RunFor(1);
    EXPECT_NE(TaskWindow(), nullptr);
    EXPECT_EQ(store().gold, 30);
    EXPECT_FALSE(Stored().isDRCompleat);
}

TEST_F(DailyTask, AWindowInPlaceOfTheWinWindowCanBeLeftOfflineAndTheWinWindowFollows) {
    // Set before the task window is left, because leaving it is what brings up the win window
    // checked at the end.
    level().wndWinner = Window("WinnerLevelWindow");
    DealAndSettle({table::testing::Row({table::NameCard::Card5Red}, table::NameCard::Card4Red, {})}, 1);
    store().next_level = 20;
    Play();
    task->DRPopUpShow();
    // As the level does when the task window takes the win window's place.
    engine::Object& close = *TaskWindow()->FindChild("Popup/CloseButton");
    close.SetActive(false);
    RunFor(1);
    EXPECT_TRUE(close.activeSelf()) << "no reward can be fetched, so the player may leave";
    TaskWindow()->Get<DRPopUp>()->Exit();
    RunFor(1);
    EXPECT_EQ(TaskWindow(), nullptr);
    EXPECT_NE(scene().Find("WinnerLevelWindow(Clone)"), nullptr);
}

TEST_F(DailyTask, GoingOnClosesTheWindowWithoutItsCloseEvent) {
    int closeEvents = 0;
    // The listener counts the close events by name. The window must be gone after a second with
    // the count still at 0, which tells going on apart from a close that announces itself.
    core::EventManager::StartListening(core::WindowClosedEvent::DaylyReward,
                                       core::Listener(*task, "count", [&closeEvents] { ++closeEvents; }));
    store().next_level = 20;
    Play();
    task->DRPopUpShow();
    Frames(1);
    TaskWindow()->Get<DRPopUp>()->GoOnPlay();
    RunFor(1);
    EXPECT_EQ(TaskWindow(), nullptr);
    EXPECT_EQ(closeEvents, 0);
}

TEST_F(DailyTask, AWeekdayTabMakesItsDayTheTasksDay) {
    // Level 5 is below the level at which Play shows the button, so the button seen at the end can
    // only come from the tap on the tab.
    store().next_level = 5;
    Play();
    engine::Object& tab = scene().Create("Wednesday");
    // Day and label are set while the tab is inactive. The label already reads "Wednesday" once
    // the tab is switched on, before any tap.
    tab.SetActive(false);
    auto& switcher = tab.Add<WeekDaysSwitcher>();
    switcher.Day = 3;
    switcher.label = engine::RefTo(tab.Add<engine::Label>());
    tab.Add<engine::TapArea>();
    tab.SetActive(true);
    EXPECT_EQ(switcher.label->text, "Wednesday");
    // The tap changes the day in the controller and in the stored record alike, although the clock
    // still says Friday.
    Tap(tab);
    EXPECT_EQ(task->DAY, 3);
    EXPECT_EQ(Stored().currentDay, "Wednesday");
    EXPECT_TRUE(ButtonShown()) << "the tabs show the button whatever the level";
    EXPECT_EQ(switcher.label->color, engine::WHITE);
}

}  // namespace
}  // namespace meta::testing
