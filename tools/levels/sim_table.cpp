/*
 * Plays one dealt level on plain records. The constructor works on its own copy of the level,
 * fixes the deal and finds once which cards cover which; after that PlayGrid, Draw and PlayBonus
 * change the position, and Moves, End and Key read it. The cards stay in one list throughout, and
 * three indexes into it and the bonus list say where play stands: the pile's top card, the next
 * stock card and the next bonus card, the last two being -1 once used up. The playing methods do
 * not check their own preconditions, so callers ask Moves, CanDraw or HasBonus first.
 */
#include "sim_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "table/rules/cover.h"
#include "table/rules/end_count.h"
#include "table/rules/play_rule.h"
#include "table/rules/shuffles.h"

namespace levels {

using namespace table;

SimTable::SimTable(const LevelObject& authored, std::span<const PackObject> packs, int curLevel, bool shuffled,
                   const RandomRange& random)
    : level_(DealtCopy(authored)), packs_(packs.begin(), packs.end()), curLevel_(curLevel), random_(random) {
    // The order of the deal: faces mixed, surprises placed, values set from the faces.
    if (shuffled) rules::MixCards(level_.cards, random_);
    // Mixing and placing both draw from random_, so swapping them would change what a given seed
    // deals.
    rules::PlaceSurprises(level_.cards, packs_, curLevel_, random_);
    SetValuesFromFaces(level_);
    score_ = rules::ScoreAtDeal(level_);
    const auto machetes = static_cast<int>(std::ranges::count(level_.cards, StateCard::Machete, &ItemCard::state));
    vines_ = {.countMachete = machetes, .currentLiana = rules::VineSegmentsAtDeal(machetes)};
    staged_ = rules::StagedCardsAtDeal(level_.cards);
    const std::size_t n = level_.cards.size();
    above_.resize(n);
    beneath_.resize(n);
    seen_.resize(n);
    // One pass finds the pile card, the first face-down card off the grid as the stock's top, and
    // the cover lists. Testing each pair here spares Covered, which runs many times a move, from
    // searching the whole list.
    for (std::size_t i = 0; i < n; ++i) {
        const ItemCard& card = level_.cards[i];
        if (card.status == StatusCard::RightOpen) currentCard_ = i;
        if (!card.OnGrid() && card.status == StatusCard::CardBack && currentPackCard_ < 0)
            currentPackCard_ = static_cast<int>(i);
        seen_[i] = card.OnGrid() && card.status != StatusCard::CardBack;
        for (std::size_t j = 0; j < n; ++j) {
            if (rules::Covers(level_.cards[j], card)) {
                above_[i].push_back(j);
                beneath_[j].push_back(i);
            }
        }
    }
    if (!level_.bonusCards.empty()) currentBonus_ = 0;
    Reveal();
}

// With 3 bonus cards and the index at 1, 2 are left; an index of -1 stands for none, dealt or
// remaining.
int SimTable::BonusLeft() const {
    return currentBonus_ < 0 ? 0 : static_cast<int>(level_.bonusCards.size()) - currentBonus_;
}

bool SimTable::Covered(std::size_t slot) const {
    // The cover rule, with the cards that could cover each slot found once at the deal.
    return std::ranges::any_of(above_[slot], [this](std::size_t j) { return level_.cards[j].OnGrid(); });
}

bool SimTable::Free(std::size_t slot) const {
    const ItemCard& card = level_.cards[slot];
    return card.OnGrid() && !rules::BlocksCard(card.state) && !Covered(slot);
}

std::vector<std::size_t> SimTable::Moves() const {
    std::vector<std::size_t> moves;
    const int pile = PileValue();
    for (std::size_t i = 0; i < level_.cards.size(); ++i) {
        if (Free(i) && rules::CanPlay(level_.cards[i].value, pile)) moves.push_back(i);
    }
    return moves;
}

// Only ever adds to seen_, so a face once seen stays known.
void SimTable::Reveal() {
    for (std::size_t i = 0; i < level_.cards.size(); ++i) {
        if (!seen_[i] && level_.cards[i].OnGrid() && !Covered(i)) seen_[i] = true;
    }
}

// Needs currentPackCard_ to be 0 or more, since -1 would turn into a huge index. The stock is
// taken to run unbroken to the end of the list. The counts in score_ are not touched here; each
// caller pairs this with ResetSteps.
void SimTable::TurnStock() {
    currentCard_ = static_cast<std::size_t>(currentPackCard_);
    level_.cards[currentCard_].status = StatusCard::Normal;
    ++currentPackCard_;
    if (currentPackCard_ >= static_cast<int>(level_.cards.size())) currentPackCard_ = -1;
}

// Does nothing without a pack or a count for this level, and stops early when the stock runs out.
void SimTable::Steal() {
    const PackObject* pack = PackFor(packs_, curLevel_);
    if (pack == nullptr) return;
    const std::optional<int> stolen = StolenCardCount(*pack);
    for (int k = 0; stolen && k < *stolen && score_.countPackCard > 0 && currentPackCard_ >= 0; ++k) {
        TurnStock();
        rules::ResetSteps(score_);
    }
}

void SimTable::PlayGrid(std::size_t slot) {
    ItemCard& card = level_.cards[slot];
    if (card.state == StateCard::Bandage) {
        // The bandage comes off instead of the move, and the stock's top card turns onto the pile.
        rules::TakeOffBandage(card);
        rules::ResetSteps(score_);
        if (currentPackCard_ >= 0) TurnStock();
        return;
    }
    if (rules::IsKey(card.state)) {
        rules::PlayKey(level_.cards, slot);
    } else if (card.state == StateCard::Machete) {
        rules::PlayMachete(level_.cards, slot, vines_);
    }
    // A grid play steps the staged cards by -1 and a draw by +1; taking off a bandage returns
    // before this and before any scoring.
    rules::StepStages(level_.cards, staged_, -1);
    rules::CalculationScore(score_, level_, card);
    card.LeaveGrid();
    // Set before the strike, because Steal turns stock cards onto the pile and the last of them
    // must stay on top.
    currentCard_ = slot;
    if (card.surprise == SurpriseCard::Mix) {
        // Both cards of each swapped pair count as seen from here on, even while covered.
        for (const auto& [i, j] : rules::MixCardsByEnemy(level_.cards, random_)) {
            seen_[i] = seen_[j] = true;
        }
    } else if (card.surprise == SurpriseCard::Steal) {
        Steal();
    }
    // Must follow LeaveGrid, as a card covers others only while it is on the grid.
    Reveal();
}

void SimTable::Draw() {
    rules::StepStages(level_.cards, staged_, +1);
    rules::ResetSteps(score_);
    TurnStock();
}

// The bonus value overwrites that of the pile's top card, so currentCard_ stays where it is. Needs
// HasBonus.
void SimTable::PlayBonus() {
    level_.cards[currentCard_].value = level_.bonusCards[static_cast<std::size_t>(currentBonus_)].value;
    ++currentBonus_;
    if (currentBonus_ >= static_cast<int>(level_.bonusCards.size())) currentBonus_ = -1;
}

rules::EndOfMove SimTable::End() const {
    const int bonus =
        currentBonus_ < 0 ? rules::NO_BONUS_VALUE : level_.bonusCards[static_cast<std::size_t>(currentBonus_)].value;
    const bool move = rules::HasMove(
        level_.cards, [this](std::size_t i) { return Free(i); }, PileValue(), bonus);
    return rules::VerifyEnd({.moveExists = move,
                             .countPackCard = score_.countPackCard,
                             .countPrizeCard = score_.countPrizeCard,
                             .goalsMet = rules::GoalsMet(score_, level_),
                             .cardHeldAside = false});
}

std::string SimTable::Key() const {
    std::string key;
    for (const ItemCard& card : level_.cards)
        key += static_cast<char>(card.OnGrid() ? 'A' + Number(card.state) : '-');
    for (const rules::StagedCard& card : staged_)
        key += static_cast<char>('0' + card.index);
    // Differences that cannot matter are folded together: with a combo goal of 3, best streaks of
    // 3 and 5 give the same key, and without a goal the running steps are written as 0.
    return key + fmt::format("{}/{}/{}/{}/{}/{}/{}", currentPackCard_, PileValue(), currentBonus_, score_.cardBlue,
                             std::min(score_.maxCombo, level_.combo), level_.combo > 0 ? score_.Steps : 0,
                             vines_.currentLiana);
}

int SimTable::FinalScore() const {
    // The index decides whether stock is left: once it is -1 the count passed on is 0, whatever
    // score_ holds.
    return score_.Score + rules::GridEndBonus(level_.cards) +
           rules::EndCountPoints(level_.cards, currentPackCard_ < 0 ? 0 : score_.countPackCard, BonusLeft());
}

}  // namespace levels
