#pragma once
/// One dealt attempt of a level played on its records alone, through the rules the level screen plays by: the
/// deal's shuffles and surprises, taps on grid, stock and bonus cards, the obstacles, the strikes of surprise
/// cards, the end test and the final score with the count that follows a win.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "table/level_object.h"
#include "table/pack_object.h"
#include "table/random_range.h"
#include "table/rules/end_test.h"
#include "table/rules/obstacles.h"
#include "table/rules/score.h"

namespace levels {

class SimTable {
  public:
    /// Deals `authored` as level `curLevel` (0-based) with the location rules `packs`; `shuffled` mixes the faces.
    SimTable(const table::LevelObject& authored, std::span<const table::PackObject> packs, int curLevel, bool shuffled,
             const table::RandomRange& random);

    const table::LevelObject& level() const { return level_; }
    const std::vector<table::ItemCard>& cards() const { return level_.cards; }
    const table::rules::ScoreState& score() const { return score_; }
    int PileValue() const { return level_.cards[currentCard_].value; }
    int StockLeft() const { return score_.countPackCard; }
    bool CanDraw() const { return currentPackCard_ >= 0 && score_.countPackCard > 0; }
    int BonusLeft() const;
    bool HasBonus() const { return currentBonus_ >= 0; }

    /// Uncovered and bound by no obstacle.
    bool Free(std::size_t slot) const;
    bool Covered(std::size_t slot) const;
    /// A person sees the face: dealt face up or dimmed, uncovered since, or shown by a strike.
    bool FaceSeen(std::size_t slot) const { return seen_[slot]; }
    /// The grid cards that covering cards `slot` lies on, for looking ahead.
    const std::vector<std::size_t>& Beneath(std::size_t slot) const { return beneath_[slot]; }
    const std::vector<std::size_t>& Above(std::size_t slot) const { return above_[slot]; }

    /// Free grid cards that fit the pile, in slot order.
    std::vector<std::size_t> Moves() const;

    void PlayGrid(std::size_t slot);
    void Draw();
    void PlayBonus();

    table::rules::EndOfMove End() const;
    /// What tells two positions of one deal apart, for searching the ways a level can be played.
    std::string Key() const;
    /// The score of a won attempt once the grid's end bonus and the count are added.
    int FinalScore() const;

  private:
    void TurnStock();
    void Steal();
    void Reveal();

    table::LevelObject level_;
    std::vector<table::PackObject> packs_;
    int curLevel_ = 0;
    table::RandomRange random_;
    table::rules::ScoreState score_;
    table::rules::Vines vines_;
    std::vector<table::rules::StagedCard> staged_;
    std::vector<std::vector<std::size_t>> above_;
    std::vector<std::vector<std::size_t>> beneath_;
    std::vector<bool> seen_;
    std::size_t currentCard_ = 0;
    int currentPackCard_ = -1;
    int currentBonus_ = -1;
};

}  // namespace levels
