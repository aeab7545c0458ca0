/*
 * Deals a copy of the authored level and keeps its score, vines and staged cards beside it, with
 * no screen. A caller asks Moves or CanDraw what is open, makes the step with Play or Draw, then
 * reads End for the outcome and Key to recognise a position met before. The pile is just the slot
 * in currentCard_, and currentPackCard_ counts up through the stock slots.
 */
#pragma once
/// A level played on its records alone, move by move, through the same rules the level screen calls: a way to
/// check what a hand-made level allows.
#include <algorithm>
#include <string>

#include "table/level_object.h"
#include "table/rules/end_test.h"
#include "table/rules/obstacles.h"
#include "table/rules/play_rule.h"
#include "table/rules/score.h"
#include "table/rules/uncover.h"

namespace table::testing {

class TablePlayer {
  public:
    explicit TablePlayer(const LevelObject& authored) : level_(DealtCopy(authored)) {
        SetValuesFromFaces(level_);
        score_ = rules::ScoreAtDeal(level_);
        const auto machetes = std::ranges::count(level_.cards, StateCard::Machete, &ItemCard::state);
        vines_ = {.countMachete = static_cast<int>(machetes),
                  .currentLiana = rules::VineSegmentsAtDeal(static_cast<int>(machetes))};
        staged_ = rules::StagedCardsAtDeal(level_.cards);
        for (std::size_t i = 0; i < level_.cards.size(); ++i) {
            const ItemCard& card = level_.cards[i];
            if (card.status == StatusCard::RightOpen) currentCard_ = i;
            // The negative check keeps the first face-down card off the grid. TurnStock reaches
            // the others by counting up, so the stock must fill the slots from here to the end.
            if (!card.OnGrid() && card.status == StatusCard::CardBack && currentPackCard_ < 0) {
                currentPackCard_ = static_cast<int>(i);
            }
        }
    }

    const LevelObject& level() const { return level_; }
    const rules::ScoreState& score() const { return score_; }
    int PileValue() const { return level_.cards[currentCard_].value; }
    bool CanDraw() const { return currentPackCard_ >= 0; }

    /// Free grid cards that fit the pile, in slot order.
    std::vector<std::size_t> Moves() const {
        std::vector<std::size_t> moves;
        for (std::size_t i = 0; i < level_.cards.size(); ++i) {
            if (rules::IsFree(level_.cards, i) && rules::CanPlay(level_.cards[i].value, PileValue()))
                moves.push_back(i);
        }
        return moves;
    }

    void Play(std::size_t slot) {
        ItemCard& card = level_.cards[slot];
        // Returns before the card leaves the grid or becomes the pile. The pile changes only when
        // a stock card is left to turn.
        if (card.state == StateCard::Bandage) {
            rules::TakeOffBandage(card);
            rules::ResetSteps(score_);
            if (CanDraw()) TurnStock();
            return;
        }
        if (rules::IsKey(card.state)) rules::PlayKey(level_.cards, slot);
        if (card.state == StateCard::Machete) rules::PlayMachete(level_.cards, slot, vines_);
        rules::StepStages(level_.cards, staged_, -1);
        rules::CalculationScore(score_, level_, card);
        card.LeaveGrid();
        currentCard_ = slot;
    }

    // Call only while CanDraw() is true: the -1 of an empty stock would become a huge slot index.
    void Draw() {
        rules::StepStages(level_.cards, staged_, +1);
        rules::ResetSteps(score_);
        TurnStock();
    }

    rules::EndOfMove End() const {
        return rules::VerifyEnd({.moveExists = rules::HasMove(level_.cards, PileValue()),
                                 .countPackCard = score_.countPackCard,
                                 .countPrizeCard = score_.countPrizeCard,
                                 .goalsMet = rules::GoalsMet(score_, level_),
                                 .cardHeldAside = false});
    }

    /// What tells two positions of one level apart.
    std::string Key() const {
        // One character per slot, with '-' for a card off the grid, so the character's place tells
        // the slot. With stock slot 3, pile value 5, cardBlue -1 and currentLiana 0 the key ends
        // in 3/5/-1/0. Positions that differ only in score or steps share a key.
        std::string key;
        for (const ItemCard& card : level_.cards)
            key += static_cast<char>(card.OnGrid() ? 'A' + Number(card.state) : '-');
        for (const rules::StagedCard& card : staged_)
            key += static_cast<char>('0' + card.index);
        return key + std::to_string(currentPackCard_) + "/" + std::to_string(PileValue()) + "/" +
               std::to_string(score_.cardBlue) + "/" + std::to_string(vines_.currentLiana);
    }

  private:
    void TurnStock() {
        currentCard_ = static_cast<std::size_t>(currentPackCard_);
        level_.cards[currentCard_].status = StatusCard::Normal;
        ++currentPackCard_;
        // With five slots and the stock from slot 3, the draws turn 3 and 4; then 5 equals the
        // size and -1 marks the stock empty.
        if (currentPackCard_ >= static_cast<int>(level_.cards.size())) currentPackCard_ = -1;
    }

    LevelObject level_;
    rules::ScoreState score_;
    rules::Vines vines_;
    std::vector<rules::StagedCard> staged_;
    std::size_t currentCard_ = 0;
    int currentPackCard_ = -1;
};

}  // namespace table::testing
