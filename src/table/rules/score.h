#pragma once
/// Score, streaks and stars of an attempt: a grid card earns more the longer the streak, a freed fairy earns a
/// rising bonus, and the score against the level's thresholds gives the stars and the progress bar.
#include "table/level_object.h"

namespace table::rules {

constexpr int POINTS_PER_STREAK_CARD = 50;
constexpr int POINTS_PER_CARD = 50;
constexpr int FIRST_FAIRY_BONUS = 1000;
constexpr int FAIRY_BONUS_STEP = 500;
/// What each card left on the grid adds to a win.
constexpr int END_BONUS_CARD = 300;
constexpr int END_BONUS_JOKER = 2000;
/// Where the first and second star marks sit on the progress bar; the third is at its end.
constexpr float PROGRESS_RANGE_1 = 0.201f;
constexpr float PROGRESS_RANGE_2 = 0.472f;

/// The counters of an attempt, named as the level screen shows them.
struct ScoreState {
    int Score = 0;
    /// The current streak: grid cards played since the last stock draw.
    int Steps = 0;
    int maxCombo = 0;
    /// What the next freed fairy earns.
    int scoreBonus = FIRST_FAIRY_BONUS;
    /// Fairy cards not yet freed.
    int countPrizeCard = 0;
    /// -1 while a dealt blue card waits to be played, 1 once one is, 0 on a level without one.
    int cardBlue = 0;
    /// A blue card was played in the current streak.
    bool cardBlueCombo = false;
    bool comboBlue = false;
    /// One combo message at most is shown in an attempt.
    bool isCombo = false;
    int countPackCard = 0;
};

/// The counters as a deal leaves them: fairies and stock counted, the blue goal set by any blue card.
ScoreState ScoreAtDeal(const LevelObject& level);

enum class ComboMessage { None, Combo, BlueCardCombo };

struct ScoredCard {
    int points = 0;
    ComboMessage message = ComboMessage::None;
};

/// Scores a grid card played onto the pile and says which combo message, if any, it brings.
ScoredCard CalculationScore(ScoreState& state, const LevelObject& level, const ItemCard& card);

/// A stock card left the stock: the streak ends, and the stock count falls but never below 0.
void ResetSteps(ScoreState& state);

int GetStars(int score, const LevelObject& level);

/// The progress bar: linear between the star marks, 1 at the third threshold and rising past it.
float CalculationProgress(int score, const LevelObject& level, float range1 = PROGRESS_RANGE_1,
                          float range2 = PROGRESS_RANGE_2);

/// Blue card played where one was dealt, the streak goal reached, the blue-combo goal met where asked.
bool GoalsMet(const ScoreState& state, const LevelObject& level);

/// What a card still lying on the grid adds to a win.
int EndBonus(const ItemCard& card);

}  // namespace table::rules
