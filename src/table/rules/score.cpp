/*
 * Keeps the running score, the streak and the goal flags of an attempt. ScoreAtDeal counts what
 * the level holds, CalculationScore books each played card into the same ScoreState, and
 * ResetSteps breaks the streak. GoalsMet then reads the flags gathered on the way, while stars and
 * progress follow from the score and the level's thresholds.
 */
#include "table/rules/score.h"

#include <algorithm>

namespace table::rules {

ScoreState ScoreAtDeal(const LevelObject& level) {
    ScoreState state;
    for (const ItemCard& card : level.cards) {
        if (IsFairy(card.under)) ++state.countPrizeCard;
        // Marks a blue card as still owed; GoalsMet refuses the win until playing one sets this to
        // 1.
        if (card.type == TypeCard::Blue) state.cardBlue = -1;
        if (!card.OnGrid() && card.status != StatusCard::RightOpen) ++state.countPackCard;
    }
    return state;
}

ScoredCard CalculationScore(ScoreState& state, const LevelObject& level, const ItemCard& card) {
    ScoredCard scored;
    const bool fairy = IsFairy(card.under);
    if (fairy) {
        // The bonus is read before it is raised, so each fairy pays one step more than the one
        // before.
        scored.points = state.scoreBonus;
        state.scoreBonus += FAIRY_BONUS_STEP;
        --state.countPrizeCard;
    }
    if (card.type == TypeCard::Blue) {
        state.cardBlueCombo = true;
        state.cardBlue = 1;
    }
    ++state.Steps;
    state.maxCombo = std::max(state.maxCombo, state.Steps);
    // Tested ahead of the plain combo, so that when one card completes both, the blue message is
    // the one given. The goal flag is set even if a combo was announced earlier.
    if (level.comboBlue && state.maxCombo >= level.combo && state.cardBlueCombo) {
        state.comboBlue = true;
        if (!state.isCombo) {
            scored.message = ComboMessage::BlueCardCombo;
            state.isCombo = true;
        }
    }
    if (!state.isCombo && state.maxCombo == level.combo) {
        scored.message = ComboMessage::Combo;
        state.isCombo = true;
    }
    // The third card of a streak earns three times the streak points plus the flat ones. A fairy
    // lengthens the streak but keeps its own bonus.
    if (!fairy) scored.points = POINTS_PER_STREAK_CARD * state.Steps + POINTS_PER_CARD;
    state.Score += scored.points;
    return scored;
}

// maxCombo is kept, so a combo goal once reached survives the broken streak.
void ResetSteps(ScoreState& state) {
    state.Steps = 0;
    state.cardBlueCombo = false;
    if (state.countPackCard > 0) --state.countPackCard;
}

int GetStars(int score, const LevelObject& level) {
    if (score >= level.progress3Star) return 3;
    if (score >= level.progress2Star) return 2;
    if (score >= level.progress1Star) return 1;
    return 0;
}

// The three pieces meet at range1 and range2, and a score of p3 gives 1; higher scores go beyond
// it. With stars at 1000 and 2000 and ranges 0.3 and 0.6, a score of 1500 gives 0.45. Thresholds
// must rise, as their differences are divisors.
float CalculationProgress(int score, const LevelObject& level, float range1, float range2) {
    // Differences in whole numbers, the ratio in single precision.
    const int p1 = level.progress1Star;
    const int p2 = level.progress2Star;
    const int p3 = level.progress3Star;
    const auto f = [](int number) { return static_cast<float>(number); };
    if (score <= p1) return range1 * f(score) / f(p1);
    if (score <= p2) return range1 + (range2 - range1) * f(score - p1) / f(p2 - p1);
    return range2 + (1.f - range2) * f(score - p2) / f(p3 - p2);
}

bool GoalsMet(const ScoreState& state, const LevelObject& level) {
    return state.cardBlue >= 0 && (level.combo == 0 || state.maxCombo >= level.combo) &&
           (!level.comboBlue || state.comboBlue);
}

int EndBonus(const ItemCard& card) {
    return card.card == NameCard::CardJoker ? END_BONUS_JOKER : END_BONUS_CARD;
}

}  // namespace table::rules
