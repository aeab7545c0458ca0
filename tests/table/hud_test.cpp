// The screen around play: the lives bottle and its countdown, the gold, the promotion countdown, the counts, the
// back key and the offer check, each redrawn by its flag.
#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "engine/log.h"
#include "engine/widgets/controls/button.h"
#include "table/level_fixture.h"
#include "table/roles/level_ads.h"
#include "table/roles/level_tutorial.h"

namespace table::testing {
namespace {

using enum NameCard;

// The countdowns step once per frame of this length, so a test can count ticks as frames: ten of
// them take `secondsTimer` down by exactly 10.
constexpr double TICK = 0.97;

class Hud : public LevelTest {
  protected:
    /// Lives short of full, the next one `secondsLeft` away.
    void LivesShort(int lives, int secondsLeft) {
        store().life = lives;
        // Backdates the refill so that all but `secondsLeft` of its length has already passed;
        // with 1799 asked for, only `LIFE_REFILL_SECONDS` - 1799 seconds lie behind the clock.
        store().life_time = static_cast<int>(wallClock.UnixSeconds()) - (core::LIFE_REFILL_SECONDS - secondsLeft);
        store().SaveLives();
    }
    void DealARow() { DealAndSettle({Row({Card3Red}, Card2Red, {Card9Black})}); }
    /// Frames of one countdown tick each, with the wall clock a second on per tick, as the countdown counts.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame, so whatever runs in that frame already sees the
            // second as passed.
            wallClock.Advance(1);
            scene().Frame(TICK);
        }
    }
    float Alpha(std::string_view name) const { return scene().Find(name)->alpha(); }
};

TEST_F(Hud, TheBottleShowsTheLivesAndTheCountdownTheTimeToTheNext) {
    LivesShort(4, 1799);
    Deal({Row({Card3Red}, Card2Red, {Card9Black})});
    Frames(2);
    EXPECT_EQ(SpriteOf(*scene().Find("Bottle")), "bottle_4");
    // 1799 seconds are 29 * 60 + 59.
    EXPECT_EQ(Text("LifeLabel1"), "29:59");
    EXPECT_EQ(Alpha("LifeLabel1"), 1);
    EXPECT_EQ(Alpha("LifeFull"), 0);
}

TEST_F(Hud, FullLivesShowTheFullLabelAndDisableThePlusButton) {
    DealARow();
    EXPECT_EQ(SpriteOf(*scene().Find("Bottle")), "bottle_5");
    EXPECT_EQ(Alpha("LifeLabel1"), 0);
    EXPECT_EQ(Alpha("LifeFull"), 1);
    const auto* plus = scene().Find("LifeButton")->Get<engine::Button>();
    EXPECT_FALSE(plus->isEnabled);
    EXPECT_EQ(plus->normalSprite, "plus_button_disabled");
}

TEST_F(Hud, TheCountdownAsksForFreshLivesEveryHalfMinuteButAtTenMinutes) {
    LivesShort(4, 1799);
    DealARow();
    std::vector<int> askedAt;
    // The handler notes what the countdown stood at when each request was logged, so the test
    // checks the moments of asking and not just their number.
    const int id = engine::Log::AddHandler([&](engine::LogType, std::string_view text) {
        if (text == "SM LifeData") askedAt.push_back(static_cast<int>(level().secondsTimer));
    });
    Ticks(1800);
    // The handler holds a reference to the local `askedAt`, so it has to go before the test
    // returns.
    engine::Log::RemoveHandler(id);
    std::vector<int> expected;
    // Runs 1770, 1740 and so on down to 0, leaving out 600: 59 requests in all.
    for (int left = 1770; left >= 0; left -= 30)
        if (left != 600) expected.push_back(left);
    EXPECT_EQ(askedAt, expected);
    // Reaching zero has turned the fourth life into the fifth, which is full, so the label changes
    // as well.
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Alpha("LifeFull"), 1);
}

// Mend: a deal that forgets the lives loop while the screen stays on leaves one loop running, not two.
TEST_F(Hud, ADealWhileTheScreenStaysOnRunsOneLivesLoop) {
    LivesShort(3, 1000);
    DealARow();
    level().ClearLevel(false);
    level().RunLevel(true);
    Frames(1);
    const float before = level().secondsTimer;
    Ticks(10);
    // A second loop would take its own second off at each tick, and the difference would be 20.
    EXPECT_EQ(before - level().secondsTimer, 10);
}

TEST_F(Hud, GoldIsDrawnOnceTheStoreHoldsItAndNeverAsMinusOne) {
    DealARow();
    store().gold = -1;
    level().goldData = false;
    Frames(2);
    // With -1 in the store the redraw stays pending: the flag turns true only once there is an
    // amount to draw.
    EXPECT_FALSE(level().goldData);
    core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::GoldData_done);
    // The event draws at once even though the store still holds -1, and the label shows 0 in its
    // place. The flag is still down afterwards, which is why the 37 below is drawn without
    // lowering it again.
    EXPECT_EQ(Text("MoneyLabel"), "0");
    store().gold = 37;
    Frames(1);
    EXPECT_EQ(Text("MoneyLabel"), "37");
    EXPECT_TRUE(level().goldData);
}

TEST_F(Hud, ThePromotionCountdownShowsHoursMinutesAndSeconds) {
    DealARow();
    level().actData = false;
    // 3725 is 1 * 3600 + 2 * 60 + 5; minutes and seconds are padded to two digits, hours are not.
    store().action_timer = 3725;
    Frames(1);
    EXPECT_EQ(Text("TimerBeginner"), "1:02:05");
    Ticks(1);
    EXPECT_EQ(Text("TimerBeginner"), "1:02:04");
    EXPECT_EQ(Level::HoursMinutesSeconds(59), "0:00:59");
}

TEST_F(Hud, ThePromotionTimersAreAskedForAgainEveryThreeHundredTicks) {
    DealARow();
    store().action_timer = 0;
    level().actData = false;
    Frames(1);
    // The promotion has ended.
    EXPECT_EQ(store().ActionData["0"].Code, "0");
    const int asked = Logged("SM ActionTimer");
    // Brings the counter to 299 from wherever the deal left it: from 4, say, it takes 295 ticks.
    // The next tick is the three hundredth, which asks and starts the count again from 0.
    Ticks(static_cast<int>(299 - level().actSecondsTimerListener));
    EXPECT_EQ(Logged("SM ActionTimer"), asked);
    Ticks(1);
    EXPECT_EQ(Logged("SM ActionTimer"), asked + 1);
    EXPECT_EQ(level().actSecondsTimerListener, 0);
}

// Mend: each redraw of the promotion countdown leaves one loop counting it down.
TEST_F(Hud, RedrawsOfThePromotionCountdownLeaveOneLoop) {
    DealARow();
    for (int redraw = 0; redraw < 3; ++redraw) {
        level().actData = false;
        store().action_timer = 5000;
        Frames(1);
    }
    Ticks(10);
    // Only the last redraw's 5000 counts, less one per tick. Had each of the three redraws left a
    // loop behind, this would read 4970.
    EXPECT_EQ(level().actSecondsTimer, 4990);
}

// A tutorial that never opens by itself and only counts its closings. Closing leaves the step on
// screen, so the test decides when it goes.
class ShownTutorial : public LevelTutorial {
  public:
    bool byCard = false;
    int closed = 0;
    void DelayOpenTutorial(float) override {}
    void OpenTutorial() override {}
    bool ClosingByCard(int) const override { return byCard; }
    void CloseTutorial() override { ++closed; }
};

TEST_F(Hud, TheBackKeyOpensTheExitWindowUnlessAWindowOrATutorialStepIsUp) {
    level().wndExit = Window("ExitWindow");
    auto& tutorial = scene().Create("Tutorial").Add<ShownTutorial>();
    engine::Object& step = scene().Create("TutorialStep");
    tutorial.container = step.ref();
    tutorial.isTutorialActive = true;
    level().tutorial = engine::RefTo<LevelTutorial>(tutorial);
    DealARow();
    tutorial.byCard = true;
    // A step that is to be closed by playing a card swallows the key: neither the step closes nor
    // the exit window opens.
    Back();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(tutorial.closed, 0);
    tutorial.byCard = false;
    Back();
    EXPECT_EQ(tutorial.closed, 1);
    EXPECT_TRUE(Windows().empty());
    // `isTutorialActive` stays true from here on; hiding the container is enough to let the key
    // through.
    step.SetActive(false);
    // These popup flags are static and outlive the level, so each test that raises one lowers it
    // again.
    core::GameManager::is_second_popup = true;
    Back();
    EXPECT_TRUE(Windows().empty());
    core::GameManager::is_second_popup = false;
    Back();
    EXPECT_EQ(Windows(), std::vector<std::string>{"ExitWindow(Clone)"});
    // The exit window is a popup: the key goes no further on the screen.
    Back();
    EXPECT_EQ(Windows(), std::vector<std::string>{"ExitWindow(Clone)"});
}

TEST_F(Hud, AnEmptyBonusStackHidesItsBadge) {
    LevelObject record = Row({Card3Red}, Card2Red, {Card9Black});
    DealAndSettle({record});
    EXPECT_EQ(scene().Find("BonusBadge")->alpha(), 0);
    EXPECT_EQ(level().currentBonusCard, -1);
    record.bonusCards = {BonusCard{}};
    level().ClearLevel(false);
    level().Levels = {record};
    level().RunLevel(false);
    EXPECT_EQ(scene().Find("BonusBadge")->alpha(), 1);
    EXPECT_EQ(Text("BonusCardsLabel"), "1");
}

// Reports that no offer was opened, and counts how often it was asked.
class CountingOffers : public Offers {
  public:
    int tries = 0;
    bool TryActivateOffer() override {
        ++tries;
        return false;
    }
};

TEST_F(Hud, TheOfferCheckComesSevenSecondsIntoALevelFromLevelFortyWhenNoWindowIsOpen) {
    auto& offers = scene().Create("Offers").Add<CountingOffers>();
    std::vector<LevelObject> levels(41, Row({Card3Red}, Card2Red, {Card9Black}));
    const struct {
        int level;
        bool window;
        int tries;
    } cases[] = {{40, false, 1}, {39, false, 0}, {41, true, 0}};
    // 40 is the first level with a check and 39 falls just short of it; 41 is high enough, but a
    // window is up when the check comes due.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        offers.tries = 0;
        screen().SetActive(false);
        Deal(levels, c.level);
        core::GameManager::is_popup = c.window;
        RunFor(6.9);
        EXPECT_EQ(offers.tries, 0);
        RunFor(0.2);
        core::GameManager::is_popup = false;
        // The check is neither repeated nor made up for: with the window flag lowered after 7.1
        // seconds, level 41 still ends with no try, and level 40 with one.
        RunFor(8);
        EXPECT_EQ(offers.tries, c.tries);
    }
}

TEST_F(Hud, RegainingFocusAsksForFreshLives) {
    DealARow();
    const int asked = Logged("SM LifeData");
    scene().input().focusChanged = true;
    scene().input().focused = true;
    Frames(1);
    EXPECT_EQ(Logged("SM LifeData"), asked + 1);
}

}  // namespace
}  // namespace table::testing
