/*
 * Checks one tutorial level against the cards its tutorial lifts, points at or waits for, and
 * returns the mismatches as sentences; an empty list means that none was found. A table of steps
 * covers the cards lifted by index, and separate checks after it cover what single levels need
 * besides. A simulated table dealt from the level tells whether a card is covered or fits the
 * pile, and moves are tried on copies of it.
 */
#include "tutorial_steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "sim_table.h"
#include "table/rules/obstacles.h"
#include "table/rules/play_rule.h"

namespace levels {
namespace {

using namespace table;

/// What the lifted card must show.
using Shows = std::function<bool(const ItemCard&)>;

// The card is a zero-based index into the level's card list, so reordering a level's cards breaks
// its step even when the layout looks the same.
struct Step {
    int level;
    std::size_t card;
    const char* what;
    Shows shows;
    /// The step closes by a tap on its card, so the card must fit the pile.
    bool byCard;
};

bool Anything(const ItemCard&) {
    return true;
}

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps{
        {1, 0, "a card", Anything, false},
        {8, 0, "the blue card", [](const ItemCard& c) { return c.type == TypeCard::Blue; }, false},
        {12, 7, "a bandage", [](const ItemCard& c) { return c.state == StateCard::Bandage; }, true},
        {15, 8, "the card that starts the streak", Anything, true},
        {21, 38, "a machete", [](const ItemCard& c) { return c.state == StateCard::Machete; }, true},
        {26, 4, "a lock", [](const ItemCard& c) { return rules::IsLock(c.state); }, false},
        {34, 10, "a branch", [](const ItemCard& c) { return rules::StageKindOf(c.state) == rules::StageKind::Branch; },
         false},
        {39, 16, "a chain", [](const ItemCard& c) { return rules::StageKindOf(c.state) == rules::StageKind::Chain; },
         false},
    };
    return steps;
}

// Gives the lower bound for whatever range is asked, so 3 to 9 gives 3, and the check has the same
// outcome on each run.
const RandomRange NO_RANDOM = [](int from, int) { return from; };

bool Fits(const SimTable& t, std::size_t slot) {
    const auto moves = t.Moves();
    return std::ranges::find(moves, slot) != moves.end();
}

}  // namespace

std::vector<std::string> TutorialFaults(const LevelObject& level, int number) {
    std::vector<std::string> faults;
    // Levels are numbered from one here, while the table is given the number less one: level 12
    // goes in as 11.
    SimTable t(level, {}, number - 1, false, NO_RANDOM);
    for (const Step& step : Steps()) {
        if (step.level != number) continue;
        // The size test must come first, as a short level has no such card to look at. The
        // continue then keeps the checks below from using the bad index.
        if (step.card >= level.cards.size() || !level.cards[step.card].OnGrid()) {
            faults.push_back(fmt::format("the tutorial lifts cards[{}], which is not on the grid", step.card));
            continue;
        }
        if (t.Covered(step.card))
            faults.push_back(fmt::format("the tutorial lifts cards[{}], which is covered", step.card));
        if (!step.shows(level.cards[step.card]))
            faults.push_back(
                fmt::format("the tutorial lifts cards[{}] to show {}, which it is not", step.card, step.what));
        if (step.byCard && !Fits(t, step.card))
            faults.push_back(
                fmt::format("the tutorial waits for a tap on cards[{}], which does not fit the pile", step.card));
    }
    if (number == 1) {
        // Two steps in a row close by their cards: card 5 first, then card 6 on it.
        if (!Fits(t, 5)) {
            faults.push_back("the tutorial's second step waits for cards[5], which does not fit the pile");
        } else {
            // Card 6 is judged on the pile that card 5 leaves, so this is tried only once card 5
            // is known to fit.
            SimTable after = t;
            after.PlayGrid(5);
            if (!Fits(after, 6)) faults.push_back("the tutorial's third step waits for cards[6], which does not fit");
        }
    }
    if (number == 2) {
        // The first step points at the stock's top card, and the second at a card that fits what it turns.
        const auto first = std::ranges::find_if(
            level.cards, [](const ItemCard& c) { return c.status == StatusCard::CardBack && !c.OnGrid(); });
        // The end test is needed besides the index: a level of exactly 15 cards with no stock
        // gives end minus begin equal to 15 as well.
        if (first == level.cards.end() || first - level.cards.begin() != 15) {
            faults.push_back("the tutorial points at cards[15] as the stock's top card, which it is not");
        } else {
            SimTable after = t;
            after.Draw();
            if (!Fits(after, 12))
                faults.push_back("the tutorial waits for cards[12], which does not fit the stock's top card");
        }
    }
    if (number == 6 && level.bonusCards.empty())
        faults.push_back("the tutorial lifts the first bonus card, but there is none");
    if (number == 15 && level.combo == 0) faults.push_back("the streak tutorial's level has no streak goal");
    // This comes on top of the machete step for the same level; a vine anywhere in the list is
    // enough, on the grid or not.
    if (number == 21 &&
        std::ranges::none_of(level.cards, [](const ItemCard& c) { return c.state == StateCard::Liana; }))
        faults.push_back("the vine tutorial's level has no vine");
    return faults;
}

}  // namespace levels
