/*
 * Keeps the tutorial's script in one constant table and answers lookups by scanning it.
 * TutorialActivate fetches a row with FindStep, acts on its target, and compares its counter with
 * StepCount to know when the level is done. A level's steps must therefore be numbered from 1
 * without gaps.
 */
#include "meta/tutorial/tutorial_steps.h"

#include <algorithm>
#include <array>

#include "table/level.h"

namespace meta::tutorial {
namespace {

using table::Level;
constexpr Target CARD = Target::Card;
constexpr Target BONUS = Target::BonusCard;
constexpr Target BUTTON = Target::Button;
constexpr Closes BY_CARD = Closes::ByCard;
constexpr Closes DIMMER = Closes::Dimmer;
/// Level 21's card lifts a moment after its arrow shows.
constexpr float LEVEL_21_LIFT_DELAY = 0.3f;

// Card rows carry a null button pointer, and button rows an index that is not read. The array's
// size must change with the rows: one row too many does not compile, and one too few leaves a
// zeroed entry at the end.
const std::array<Step, 23> STEPS{{
    {1, 1, CARD, 0, nullptr, "Store/TutorialText1_2", {0, 594, 0}, DIMMER},
    {1, 2, CARD, 5, nullptr, "Store/TutorialText1_1_mobile", {0, 592, 0}, BY_CARD},
    {1, 3, CARD, 6, nullptr, "Store/TutorialText1_1_mobile", {0, 592, 0}, BY_CARD},
    {2, 1, CARD, 15, nullptr, "Store/TutorialText1", {0, 650, 0}, BY_CARD},
    {2, 2, CARD, 12, nullptr, "Store/TutorialText1_1_mobile", {0, 592, 0}, BY_CARD},
    {6, 1, BONUS, 0, nullptr, "Store/TutorialText6", {0, 650, 0}, BY_CARD},
    {6, 2, BUTTON, 0, &Level::jokerBooster, "Store/HelpJokerBooster", {0, 300, 0}, DIMMER},
    {7, 1, BUTTON, 0, &Level::backupMagicCard, "Store/Magic_0", {0, 300, 0}, DIMMER},
    {7, 2, BUTTON, 0, &Level::nextMagicCard, "Store/Magic_1", {0, 300, 0}, DIMMER},
    {7, 3, BUTTON, 0, &Level::turnMagicCard, "Store/Magic_2", {0, 300, 0}, DIMMER},
    {8, 1, CARD, 0, nullptr, "Store/TutorialText8", {0, 690, 0}, DIMMER},
    {12, 1, CARD, 7, nullptr, "Store/TutorialText12", {0, 650, 0}, BY_CARD},
    {12, 2, BUTTON, 0, &Level::bandageBooster, "Store/HelpBandageBooster", {0, 300, 0}, DIMMER},
    {12, 3, BUTTON, 0, &Level::freeMagicCard, "Store/Magic_3", {0, 300, 0}, DIMMER},
    {15, 1, CARD, 8, nullptr, "Store/TutorialText21", {0, 650, 0}, BY_CARD},
    {21, 1, CARD, 38, nullptr, "Store/TutorialText42", {0, 650, 0}, BY_CARD, LEVEL_21_LIFT_DELAY},
    {21, 2, BUTTON, 0, &Level::lianaBooster, "Store/HelpLianaBooster", {0, 300, 0}, DIMMER},
    {26, 1, CARD, 4, nullptr, "Store/TutorialText62", {0, 680, 0}, DIMMER},
    {26, 2, BUTTON, 0, &Level::lockBooster, "Store/HelpLockBooster", {0, 300, 0}, DIMMER},
    {34, 1, CARD, 10, nullptr, "Store/TutorialText82", {0, 650, 0}, DIMMER},
    {34, 2, BUTTON, 0, &Level::branchBooster, "Store/HelpBranchBooster", {0, 300, 0}, DIMMER},
    {39, 1, CARD, 16, nullptr, "Store/TutorialText112", {0, 650, 0}, DIMMER},
    {39, 2, BUTTON, 0, &Level::chainBooster, "Store/HelpChainBooster", {0, 300, 0}, DIMMER},
}};

// Written out by hand, so a level added to or removed from STEPS must be changed here too.
constexpr std::array<int, 11> LEVELS{1, 2, 6, 7, 8, 12, 15, 21, 26, 34, 39};

}  // namespace

std::span<const Step> Steps() {
    return STEPS;
}

// The result points into the static table, so callers need not copy it. Level 1 has three rows, so
// asking for its step 4 gives nullptr.
const Step* FindStep(int level, int step) {
    const auto found =
        std::ranges::find_if(STEPS, [&](const Step& entry) { return entry.level == level && entry.step == step; });
    return found == STEPS.end() ? nullptr : &*found;
}

// Counts rows rather than reading the highest step number: level 12 has three rows and gives 3.
int StepCount(int level) {
    return static_cast<int>(std::ranges::count_if(STEPS, [level](const Step& entry) { return entry.level == level; }));
}

std::span<const int> TutorialLevels() {
    return LEVELS;
}

}  // namespace meta::tutorial
