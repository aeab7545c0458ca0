// The score count after a win: the same points with and without a tap, whenever it comes, and the stars it shows.
#include <gtest/gtest.h>

#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "flow/flow_fixture.h"
#include "flow/windows/end_level.h"

namespace flow::testing {
namespace {

using table::LevelObject;
using table::NameCard;
using table::StatusCard;
using table::testing::Row;

constexpr int START_SCORE = 1000;
/// Long enough for the slowest count to close its window.
constexpr double COUNT_SECONDS = 12;

class ScoreCount : public FlowTest {
  protected:
    /// Five grid cards played face up, the pile's first card, three stock cards left and two bonus cards left.
    void DealWonTable(int stockLeft = 3, int bonusLeft = 2) {
        std::vector<NameCard> stock(static_cast<std::size_t>(stockLeft), NameCard::Card9Black);
        LevelObject level1 =
            Row({NameCard::Card5Red, NameCard::Card6Red, NameCard::Card7Red, NameCard::Card8Red, NameCard::Card9Red},
                NameCard::Card2Red, stock);
        level1.progress1Star = 2000;
        level1.progress2Star = 4000;
        level1.progress3Star = 6000;
        level1.bonusCards.resize(static_cast<std::size_t>(bonusLeft));
        DealAndSettle({level1});
        for (int i = 0; i < 5; ++i)
            level().level.cards[static_cast<std::size_t>(i)].LeaveGrid();
        level().delayPutCard = 0.3f;
        if (stockLeft == 0) level().currentPackCard = -1;
    }
    static engine::Template CountWindow() {
        return {"EndLevelWindow", [](engine::Object& root) {
                    Window("").build(root);
                    auto& count = root.Add<EndLevel>();
                    root.AddChild(std::string(EndLevel::CALCULATION_CARDS));
                    for (auto& star : count.stars) {
                        engine::Object& shown = root.AddChild("Star");
                        shown.SetActive(false);
                        star = shown.ref();
                    }
                }};
    }
    EndLevel& Open() {
        level().Score = START_SCORE;
        engine::Object* window = manager().AddWindow(CountWindow(), false);
        return *window->Get<EndLevel>();
    }
    bool CountOpen() const { return scene().Find("EndLevelWindow(Clone)") != nullptr; }
};

TEST_F(ScoreCount, AddsTheSameTotalWithOrWithoutATapAtAnyMoment) {
    DealWonTable();
    // 3 stock cards x 300 + 5 counted cards x 200 + 2 bonus cards x 2000.
    constexpr int TOTAL = 900 + 1000 + 4000;
    for (double tapAt : {-1.0, 0.0, 0.2, 0.45, 0.6, 0.9, 1.3, 1.8, 2.6, 3.5, 5.0}) {
        SCOPED_TRACE(tapAt);
        EndLevel& count = Open();
        const auto handle = engine::RefTo(count);
        if (tapAt >= 0) {
            RunFor(tapAt);
            if (EndLevel* open = handle.TryGet()) open->OnClick();
        }
        RunFor(COUNT_SECONDS);
        EXPECT_FALSE(CountOpen());
        EXPECT_EQ(level().Score, START_SCORE + TOTAL);
    }
}

TEST_F(ScoreCount, EmptyStockAndNoBonusGoStraightToThePileAndClose) {
    DealWonTable(0, 0);
    Open();
    RunFor(COUNT_SECONDS);
    EXPECT_FALSE(CountOpen());
    EXPECT_EQ(level().Score, START_SCORE + 5 * EndLevel::PILE_POINTS);
}

TEST_F(ScoreCount, FaceDownGridCardsEarnNothingOnThePile) {
    const struct {
        StatusCard status;
        bool counted;
    } cases[] = {{StatusCard::Normal, true},
                 {StatusCard::Block, true},
                 {StatusCard::CardBack, false},
                 {StatusCard::RightOpen, false}};
    for (const auto& c : cases) {
        table::ItemCard card;
        card.status = c.status;
        EXPECT_EQ(EndLevel::IsCountedCard(card), c.counted);
        card.row = table::RowCard{2};
        EXPECT_FALSE(EndLevel::IsCountedCard(card)) << "a card still on the grid never counts";
    }
}

TEST_F(ScoreCount, TheStarsOfTheScoreReachedShowBeforeTheWindowCloses) {
    DealWonTable(0, 1);
    EndLevel& count = Open();
    const auto stars = count.stars;
    // Past the last bonus card, before the window's closing: 1000 + 1000 + 2000 reaches two stars of three.
    RunFor(3.5);
    ASSERT_TRUE(CountOpen());
    EXPECT_TRUE(stars[0]->activeSelf());
    EXPECT_TRUE(stars[1]->activeSelf());
    EXPECT_FALSE(stars[2]->activeSelf());
}

}  // namespace
}  // namespace flow::testing
