/*
 * Plays lists of cards through CalculationScore and checks the points, messages, stars and goals
 * that come out. One ScoreState runs through all the plays of an attempt and holds the streak, the
 * next fairy bonus and the goals reached, while the level only supplies thresholds and goals.
 * ResetSteps ends a streak as a stock draw does, so where it stands between plays decides what
 * counts as one combo.
 */
#include <gtest/gtest.h>

#include "table/card_builders.h"
#include "table/rules/score.h"

namespace table::rules {
namespace {

using testing::Grid;

ItemCard Plain() {
    return Grid(1, 1, 1);
}
ItemCard Fairy() {
    ItemCard card = Grid(1, 1, 1);
    card.under = UnderCard::BlueFay;
    return card;
}
ItemCard Blue() {
    ItemCard card = Grid(1, 1, 1);
    card.type = TypeCard::Blue;
    return card;
}

LevelObject Thresholds(int one, int two, int three) {
    return LevelObject{.progress1Star = one, .progress2Star = two, .progress3Star = three};
}

// The state is taken by reference, so a second call goes on from the streak and totals the first
// one left.
std::vector<int> Points(ScoreState& state, const LevelObject& level, const std::vector<ItemCard>& plays) {
    std::vector<int> points;
    for (const ItemCard& card : plays)
        points.push_back(CalculationScore(state, level, card).points);
    return points;
}

TEST(Score, AStreakEarnsMoreWithEachCardAndADrawStartsItAgain) {
    const LevelObject level;
    ScoreState state;
    state.countPackCard = 1;
    // The first card earns 100 and each further one 50 more than the one before, so five cards
    // earn 1000 together.
    EXPECT_EQ(Points(state, level, {Plain(), Plain(), Plain(), Plain(), Plain()}),
              (std::vector{100, 150, 200, 250, 300}));
    EXPECT_EQ(state.Score, 1000);
    ResetSteps(state);
    EXPECT_EQ(state.countPackCard, 0);
    EXPECT_EQ(Points(state, level, {Plain()}), std::vector{100});
    // The longest streak survives the reset; the single card played since then does not replace
    // the 5.
    EXPECT_EQ(state.maxCombo, 5);
    // The stock count is already 0 here, and a further reset must not take it below that.
    ResetSteps(state);
    EXPECT_EQ(state.countPackCard, 0);
}

TEST(Score, FairiesEarnARisingBonusAndStillLengthenTheStreak) {
    const LevelObject level;
    ScoreState state{.countPrizeCard = 3};
    // Fairies earn 1000, 1500 and 2000 in place of streak points. The plain card after the first
    // fairy still gets 200, the price of third place, because the fairy took second place in the
    // streak.
    EXPECT_EQ(Points(state, level, {Plain(), Fairy(), Plain(), Fairy(), Fairy()}),
              (std::vector{100, 1000, 200, 1500, 2000}));
    EXPECT_EQ(state.countPrizeCard, 0);
    // This is what the next fairy would earn, 500 more than the last one, not a sum of the bonuses
    // paid.
    EXPECT_EQ(state.scoreBonus, 2500);
    EXPECT_EQ(state.Steps, 5);
}

TEST(Score, StarsAndTheBarFollowTheThresholds) {
    // The bar is linear between fixed marks: 0.201 at the first star, 0.472 at the second and 1 at
    // the third. A score of 1500 is halfway between the first two, so 0.201 + 0.271 / 2 = 0.3365.
    // Past the third star the last slope goes on, so 6000 gives 1.528 and the value is not held at
    // 1.
    const LevelObject level = Thresholds(1000, 2000, 4000);
    const struct {
        int score, stars;
        float progress;
    } cases[] = {{0, 0, 0.f},       {500, 0, 0.1005f}, {1000, 1, 0.201f}, {1500, 1, 0.3365f},
                 {2000, 2, 0.472f}, {3000, 2, 0.736f}, {4000, 3, 1.f},    {6000, 3, 1.528f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(GetStars(c.score, level), c.stars);
        EXPECT_NEAR(CalculationProgress(c.score, level), c.progress, 1e-5f);
    }
}

TEST(Score, OneComboMessageAtMostAndTheBlueComboNeedsABlueCardInTheStreak) {
    const struct {
        const char* name;
        bool comboBlue;
        std::vector<std::vector<ItemCard>> streaks;
        std::vector<ComboMessage> messages;
        bool goalMet;
    } cases[] = {
        {"a plain combo", false, {{Plain(), Plain(), Plain(), Plain()}}, {ComboMessage::Combo}, false},
        {"a blue streak first", true, {{Plain(), Blue(), Plain(), Plain()}}, {ComboMessage::BlueCardCombo}, true},
        {"a plain streak first",
         true,
         {{Plain(), Plain(), Plain(), Plain()}, {Blue(), Plain(), Plain(), Plain()}},
         {ComboMessage::Combo},
         true},
        {"a blue card too early", true, {{Blue(), Plain()}, {Plain(), Plain(), Plain()}}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A combo takes four cards here. In the third case the plain streak has used up the one
        // message, so the later blue streak meets the goal silently.
        const LevelObject level{.combo = 4, .comboBlue = c.comboBlue};
        ScoreState state{.countPackCard = 5};
        std::vector<ComboMessage> messages;
        for (const auto& streak : c.streaks) {
            for (const ItemCard& card : streak) {
                const ComboMessage message = CalculationScore(state, level, card).message;
                if (message != ComboMessage::None) messages.push_back(message);
            }
            // Without this reset the last case would join its two and three cards into a streak of
            // five with a blue card in it, and the goal would be met.
            ResetSteps(state);
        }
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(state.comboBlue, c.goalMet);
    }
}

TEST(Score, TheGoalsNeedTheBlueCardTheStreakAndTheBlueCombo) {
    // A cardBlue of -1 means a blue card is still owed and fails the goals even with a streak of
    // 9; 0 and 1 both pass. The longest streak must reach the level's combo, and where a blue
    // combo is asked for, a streak of 6 without it is not enough.
    const struct {
        int combo;
        bool comboBlue;
        int cardBlue, maxCombo;
        bool blueCombo, met;
    } cases[] = {{0, false, 0, 0, false, true},  {0, false, -1, 9, false, false}, {0, false, 1, 1, false, true},
                 {4, false, 0, 3, false, false}, {4, false, 0, 4, false, true},   {4, true, 1, 6, false, false},
                 {4, true, 1, 4, true, true}};
    for (const auto& c : cases) {
        const LevelObject level{.combo = c.combo, .comboBlue = c.comboBlue};
        const ScoreState state{.maxCombo = c.maxCombo, .cardBlue = c.cardBlue, .comboBlue = c.blueCombo};
        EXPECT_EQ(GoalsMet(state, level), c.met);
    }
}

TEST(Score, TheDealCountsFairiesStockAndTheBlueGoal) {
    ItemCard blueStock = testing::Stock(NameCard::Card3Red);
    blueStock.type = TypeCard::Blue;
    const LevelObject level{.cards = {Fairy(), Fairy(), Plain(), testing::Pile(NameCard::Card2Red),
                                      testing::Stock(NameCard::Card4Red), blueStock}};
    const ScoreState state = ScoreAtDeal(level);
    // The pile card counts towards neither number. The blue card in the stock still counts as one
    // of the two stock cards, and it alone sets the blue goal to -1.
    EXPECT_EQ(state.countPrizeCard, 2);
    EXPECT_EQ(state.countPackCard, 2);
    EXPECT_EQ(state.cardBlue, -1);
    EXPECT_EQ(state.scoreBonus, 1000);
    EXPECT_EQ(EndBonus(Plain()), 300);
    EXPECT_EQ(EndBonus(Grid(1, 1, 1, NameCard::CardJoker)), 2000);
}

}  // namespace
}  // namespace table::rules
