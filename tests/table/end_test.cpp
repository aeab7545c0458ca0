// The end of an attempt through real taps: won, lost on a goal, out of moves with the continue window, given up;
// and the mends that make an attempt end once however its ends overlap.
#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/controls/button.h"
#include "table/level_fixture.h"
#include "table/roles/continue_offers.h"
#include "table/roles/level_daily_task.h"

namespace table::testing {
namespace {

constexpr double CONTINUE_WAIT = 3.5;
constexpr double LIFE_SPENT = 1.2;
constexpr double WINDOW_CLOSES = 0.5;

/// Writes down what the continue window was asked to offer.
class RecordingOffers : public ContinueOffers {
  public:
    static inline std::vector<std::pair<bool, bool>> asked;
    void PackSet(bool isFreeON, bool isEvenCountLoose) override { asked.emplace_back(isFreeON, isEvenCountLoose); }
};

class EndOfAttempt : public LevelTest {
  protected:
    EndOfAttempt() {
        RecordingOffers::asked.clear();
        level().wndWinnerCalculation = Window("EndLevelWindow");
        level().wndLose = Window("LoseLevelWindow");
        level().wndExit = Window("ExitWindow");
        level().wndContinue = {"ContinueLevelWindow", [](engine::Object& root) {
                                   Window("ContinueLevelWindow").build(root);
                                   root.Add<RecordingOffers>();
                               }};
    }

    /// Closes an open window with its close event, as its buttons do.
    void CloseWithEvent(std::string_view name) {
        engine::Object* window = scene().Find(std::string(name) + "(Clone)");
        ASSERT_NE(window, nullptr) << name;
        window->Get<core::WindowAnimation>()->CloseWindow(true);
        RunFor(WINDOW_CLOSES);
    }
    int Count(std::string_view window) const {
        const auto open = Windows();
        return static_cast<int>(std::ranges::count(open, std::string(window) + "(Clone)"));
    }
    /// The stock's last card drawn, the 9 leaves the 5 on the grid without a move.
    void RunOutOfMoves() {
        DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card3Red, {NameCard::Card9Black})});
        TapCard(2);
        RunFor(0.5);
    }
};

TEST_F(EndOfAttempt, TheLastFairyFreedWithTheGoalsMetWinsWithTheBonusOfEveryCardLeft) {
    LevelObject record =
        Row({NameCard::Card3Red, NameCard::Card9Black, NameCard::CardJoker}, NameCard::Card2Red, {NameCard::Card5Red});
    record.cards[1].under = record.cards[2].under = UnderCard::None;
    manager().SetNumberFailedAttempts(2);
    DealAndSettle({record});
    TapCard(0);
    RunFor(0.5);
    // 1000 for the fairy, then 300 for the 9 and 2000 for the joker left on the grid.
    EXPECT_EQ(level().Score, 1000 + 300 + 2000);
    EXPECT_EQ(Text("ScoreLabel"), "3300");
    EXPECT_EQ(Windows(), std::vector<std::string>{"EndLevelWindow(Clone)"});
    EXPECT_EQ(Failures(), 0);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(Enabled(1));
    // Asked again, the end test adds nothing and opens nothing.
    EXPECT_TRUE(level().VerifyEndLevel());
    RunFor(0.5);
    EXPECT_EQ(level().Score, 3300);
    EXPECT_EQ(Count("EndLevelWindow"), 1);
}

TEST_F(EndOfAttempt, TheLastFairyFreedWithAGoalUnmetLosesAtOnceWithoutAContinue) {
    LevelObject record = Row({NameCard::Card3Red}, NameCard::Card2Red, {NameCard::Card5Red});
    record.combo = 3;
    DealAndSettle({record});
    TapCard(0);
    RunFor(CONTINUE_WAIT + LIFE_SPENT);
    EXPECT_EQ(Windows(), std::vector<std::string>{"LoseLevelWindow(Clone)"});
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Failures(), 1);
    EXPECT_TRUE(RecordingOffers::asked.empty());
}

TEST_F(EndOfAttempt, OutOfMovesShowsTheLoseMessageAndOffersAContinueAfterTheWait) {
    RunOutOfMoves();
    EXPECT_EQ(Failures(), 1);
    EXPECT_TRUE(Shown("Bubble"));
    EXPECT_TRUE(Windows().empty());
    RunFor(CONTINUE_WAIT);
    EXPECT_EQ(Windows(), std::vector<std::string>{"ContinueLevelWindow(Clone)"});
    EXPECT_FALSE(Shown("Bubble"));
    // The 5 is free of obstacles, so no offer that frees them; the first set.
    EXPECT_EQ(RecordingOffers::asked, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(level().attempt.IsOpen());
}

TEST_F(EndOfAttempt, AStarredLevelRunningOutOfMovesCountsNoFailure) {
    store().stars[0] = 2;
    RunOutOfMoves();
    EXPECT_EQ(Failures(), 0);
}

TEST_F(EndOfAttempt, GivingUpThroughTheExitWindowSpendsALifeAndOpensTheLoseWindow) {
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card3Red, {NameCard::Card9Black})});
    Back();
    EXPECT_EQ(Windows(), std::vector<std::string>{"ExitWindow(Clone)"});
    EXPECT_TRUE(level().exitLevel);
    CloseWithEvent("ExitWindow");
    RunFor(LIFE_SPENT);
    EXPECT_EQ(Windows(), std::vector<std::string>{"LoseLevelWindow(Clone)"});
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Failures(), 0);
}

// Mend: the end test and the give-ups overlap in many ways, and an attempt still ends once.
TEST_F(EndOfAttempt, AGiveUpDuringTheContinueWaitEndsTheAttemptOnceAndOffersNoContinue) {
    RunOutOfMoves();
    Back();
    CloseWithEvent("ExitWindow");
    RunFor(CONTINUE_WAIT + LIFE_SPENT);
    EXPECT_EQ(Windows(), std::vector<std::string>{"LoseLevelWindow(Clone)"});
    EXPECT_TRUE(RecordingOffers::asked.empty());
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Failures(), 1);
}

TEST_F(EndOfAttempt, ARepeatedEndTestCountsOneFailureAndOffersOneContinue) {
    RunOutOfMoves();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(level().VerifyEndLevel());
    RunFor(CONTINUE_WAIT);
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(Count("ContinueLevelWindow"), 1);
    EXPECT_EQ(RecordingOffers::asked.size(), 1u);
}

TEST_F(EndOfAttempt, AGiveUpAfterTheLossSpendsNothingAndBringsTheLoseWindowBack) {
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card3Red, {NameCard::Card9Black})});
    level().ExitLevel(Level::GIVE_UP);
    // While the life is being spent, a second give-up does nothing.
    level().ExitLevel(Level::GIVE_UP);
    RunFor(LIFE_SPENT);
    EXPECT_EQ(Lives(), 4);
    CloseWithEvent("LoseLevelWindow");
    EXPECT_TRUE(Windows().empty());
    level().ExitLevel(Level::GIVE_UP);
    EXPECT_EQ(Windows(), std::vector<std::string>{"LoseLevelWindow(Clone)"});
    level().ExitLevel(Level::GIVE_UP);
    EXPECT_EQ(Count("LoseLevelWindow"), 1);
    EXPECT_EQ(Lives(), 4);
}

// Mend: a booster or an undo bought during the wait lets play go on.
TEST_F(EndOfAttempt, AMoveGivenBackDuringTheWaitOpensNoContinueWindow) {
    RunOutOfMoves();
    RunFor(1);
    // A booster's extra stock card.
    level().countPackCard = 1;
    RunFor(CONTINUE_WAIT);
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(level().attempt.IsOpen());
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::Open);
}

TEST_F(EndOfAttempt, ABoughtContinueLetsTheNextRunOutCountAgain) {
    RunOutOfMoves();
    RunFor(CONTINUE_WAIT);
    CloseWithEvent("ContinueLevelWindow");
    EXPECT_TRUE(level().VerifyEndLevel());
    RunFor(CONTINUE_WAIT);
    EXPECT_EQ(Failures(), 2);
    EXPECT_EQ(RecordingOffers::asked, (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}}));
}

TEST_F(EndOfAttempt, NoMoveAndNoStockButACardHeldAsideLetsPlayGoOn) {
    RunOutOfMoves();
    RunFor(CONTINUE_WAIT);
    CloseWithEvent("ContinueLevelWindow");
    level().backupCard = 1;
    EXPECT_FALSE(level().VerifyEndLevel());
    EXPECT_EQ(Failures(), 1);
}

// Mend: no verdict while a card is in motion; the test runs when the last one has landed.
TEST_F(EndOfAttempt, TheEndTestWaitsForTheLastCardToLand) {
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card3Red, {NameCard::Card9Black})});
    level().countPackCard = 0;
    CardMotion::Handle flight = level().motion.Begin();
    EXPECT_FALSE(level().VerifyEndLevel());
    EXPECT_FALSE(level().VerifyEndLevel());
    EXPECT_EQ(Failures(), 0);
    flight->Land();
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::OutOfMoves);
}

TEST_F(EndOfAttempt, TheLastStockCardDoesNotLoseTheLevelBeforeItLands) {
    // The 6 drawn from the stock fits the 5 on the grid.
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card9Black, {NameCard::Card6Black})});
    TapCard(2);
    RunFor(0.5);
    EXPECT_EQ(Failures(), 0);
    EXPECT_TRUE(Enabled(0));
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::Open);
}

class RecordingTask : public LevelDailyTask {
  public:
    bool done = false;
    std::vector<std::string> counted;
    engine::Template window;
    void OnStart() override {}
    bool IsDRCompleat() const override { return done; }
    void DRPopUpShow() override { core::AddWindow(scene(), window, false); }
    void ClearCounter() override {}
    void DalyRewardCount(int goldCard, int blueCard, int countPackCard, bool is3Star, bool isNoFailAttempt) override {
        counted.push_back(fmt::format("{} {} {} {} {}", goldCard, blueCard, countPackCard, is3Star, isNoFailAttempt));
    }
};

TEST_F(EndOfAttempt, AfterTheScoreCountTheRateTheDailyTaskOrTheWinWindowOpens) {
    level().wndWinner = Window("WinnerLevelWindow");
    level().wndRateUs = Window("RateUsWindow");
    auto& task = scene().Create("DailyTask").Add<RecordingTask>();
    task.window = {"DaylyReward", [](engine::Object& root) {
                       Window("DaylyReward").build(root);
                       root.AddChild("CloseButton").Add<engine::Button>();
                       root.AddChild("NextButton").Add<engine::Button>();
                   }};
    const struct {
        int level;
        int stars;
        float progress;
        std::string window;
        int counted;
    } cases[] = {{5, 0, 1, "RateUsWindow(Clone)", 1},
                 {6, 0, 1, "DaylyReward(Clone)", 1},
                 {6, 2, 0.5f, "WinnerLevelWindow(Clone)", 0},
                 {7, 0, 0.5f, "WinnerLevelWindow(Clone)", 1}};
    std::vector<LevelObject> levels(7, Row({NameCard::Card3Red}, NameCard::Card2Red, {NameCard::Card9Black}));
    levels[5].cards[0].type = TypeCard::Gold;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        for (auto& window : Windows())
            scene().Find(window)->Destroy();
        Frames(1);
        task.counted.clear();
        task.drProgressValue = c.progress;
        store().stars.fill(0);
        store().stars[static_cast<std::size_t>(c.level - 1)] = c.stars;
        store().next_level = 12;
        screen().SetActive(false);
        DealAndSettle(levels, c.level);
        TapCard(0);
        RunFor(0.5);
        core::EventManager::TriggerEvent(scene(), core::WindowClosedEvent::EndLevelWindow);
        EXPECT_EQ(Windows().back(), c.window);
        EXPECT_EQ(task.counted.size(), static_cast<std::size_t>(c.counted));
        // The daily-task window is left only through its buttons that lead on to the win window.
        if (c.window == "DaylyReward(Clone)") {
            EXPECT_FALSE(scene().Find(c.window)->FindChild("CloseButton")->activeSelf());
        }
    }
    EXPECT_EQ(store().next_level, 1);
    EXPECT_EQ(task.counted.front(), "0 0 1 false true");
}

}  // namespace
}  // namespace table::testing
