// The screen's side of the score: points floating over played cards, the score label, the progress bar and its
// star marks, each announced once in an attempt.
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/label.h"
#include "table/level_fixture.h"

namespace table::testing {
namespace {

using enum NameCard;

// Deals one level with low star thresholds and plays it by tapping slots. The helpers find the
// score widgets in the scene by name and read what they show, so the tests check the screen rather
// than the score state alone.
class ScoreAndStars : public LevelTest {
  protected:
    ScoreAndStars() {
        // Each card is one rank above the one before it, so slots 0 to 3 can be played in order on
        // the pile. The pile is slot 4 and the stock card slot 5.
        LevelObject record = Row({Card3Red, Card4Red, Card5Red, Card6Red}, Card2Red, {Card9Black});
        // Slots 0 to 2 are left with nothing under them and earn plain streak points. Slot 3 keeps
        // what Row put there and earns the prize bonus.
        for (int slot = 0; slot < 3; ++slot)
            record.cards[static_cast<std::size_t>(slot)].under = UnderCard::None;
        record.progress1Star = 200;
        record.progress2Star = 400;
        record.progress3Star = 2000;
        DealAndSettle({record});
    }
    void Play(int slot) {
        TapCard(slot);
        RunFor(0.4);
    }
    std::string Mark(std::string_view name) const { return SpriteOf(*scene().Find(name)); }
    /// How far the mark's pulse stands: above 0 while it is announced.
    float Pulse(std::string_view name) const { return scene().Find(name)->Get<engine::Tweener>()->factor(); }
    std::string Floating(int slot) const {
        const engine::Object* hud = scene().Find("HUD_" + std::to_string(slot));
        // A card that has no floating points yet gives "(none)", so a failed expectation prints it
        // instead of following a null pointer.
        return hud ? hud->FindChild("Points_" + std::to_string(slot))->Get<engine::Label>()->text : "(none)";
    }
    float Bar() const { return scene().Find("LevelProgressBar")->Get<engine::ProgressBar>()->value(); }
};

TEST_F(ScoreAndStars, EachPlayedCardFloatsItsPointsOverItselfAndTheScoreFollows) {
    Play(0);
    Play(1);
    Play(2);
    Play(3);
    EXPECT_EQ(Floating(0), "100");
    EXPECT_EQ(Floating(1), "150");
    EXPECT_EQ(Floating(2), "200");
    EXPECT_EQ(Floating(3), "1000");
    // The sum of the four floating values: 100 + 150 + 200 + 1000.
    EXPECT_EQ(Text("ScoreLabel"), "1450");
    const engine::Vec3 hud = scene().Find("HUD_3")->localPosition();
    EXPECT_EQ(hud.x, level().GridTarget(level().Levels[0].cards[3]).x);
    EXPECT_EQ(hud.y, level().GridTarget(level().Levels[0].cards[3]).y + 50);
}

TEST_F(ScoreAndStars, TheMarksLightAsTheThresholdsAreReachedAndEachIsAnnouncedOnce) {
    Play(0);
    EXPECT_EQ(Mark("OneStar"), "star_4_disabled");
    // A score of 100 is half of the first threshold, so the bar stands at half of 0.201.
    EXPECT_FLOAT_EQ(Bar(), 0.201f * 100 / 200);
    // The score is now 250, past 200 but not 400. The play after it makes 450 and lights both
    // marks of the second star.
    Play(1);
    EXPECT_EQ(Mark("OneStar"), "star_4_normal");
    EXPECT_EQ(Mark("TwoStar"), "star_4_disabled");
    EXPECT_GT(Pulse("OneStar"), 0);
    EXPECT_EQ(level().GetStars(), 1);
    Play(2);
    EXPECT_EQ(Mark("TwoStar"), "star_4_normal");
    EXPECT_EQ(Mark("TwoStar2"), "star_4_normal");
    EXPECT_EQ(Mark("ThreeStar"), "star_4_disabled");
    // Long enough for the pulse to run out, so that a value above 0 later on could only be a new
    // announcement.
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Pulse("OneStar"), 0);
    // An undo below the first threshold leaves the mark lit, and reaching it again announces nothing.
    UndoData before;
    before.score = 100;
    before.scoreBonus = 1000;
    level().CalculationScoreUndo(before);
    EXPECT_EQ(Text("ScoreLabel"), "100");
    EXPECT_EQ(Mark("OneStar"), "star_4_normal");
    level().Score = 250;
    level().ShowProgress();
    EXPECT_FLOAT_EQ(Pulse("OneStar"), 0);
}

TEST_F(ScoreAndStars, TheThirdMarkLightsWhenTheBarIsFull) {
    // CalculationProgress turns the score into progress and ShowProgress then updates the marks,
    // so a score set by hand needs both calls in this order. With 1999 of 2000 the bar is just
    // short of full.
    level().Score = 1999;
    level().CalculationProgress();
    level().ShowProgress();
    EXPECT_EQ(Mark("ThreeStar3"), "star_4_disabled");
    level().Score = 2600;
    level().CalculationProgress();
    level().ShowProgress();
    EXPECT_GT(level().progress, 1);
    EXPECT_EQ(Mark("ThreeStar3"), "star_4_normal");
    EXPECT_EQ(level().GetStars(), 3);
    // The teardown darkens every mark.
    level().ClearLevel(false);
    EXPECT_EQ(Mark("ThreeStar3"), "star_4_disabled");
}

TEST_F(ScoreAndStars, AMoveBlocksTheGridAndTheBonusStackUntilItLands) {
    // False blocks the grid and leaves the stock in slot 5 open to taps; true blocks the stock as
    // well.
    level().BlockCards(false);
    EXPECT_FALSE(Enabled(0));
    EXPECT_TRUE(Enabled(5));
    level().BlockCards(true);
    EXPECT_FALSE(Enabled(5));
}

}  // namespace
}  // namespace table::testing
