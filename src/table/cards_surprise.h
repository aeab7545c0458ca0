#pragma once
/// The enemy's surprise cards on the level screen's object: the rules of every location, and the two strikes a
/// surprise card makes when it lands on the pile. A Mix card swaps the faces of the plain grid cards at random; a
/// Steal card turns stock cards onto the pile one after another, each once the one before has landed.
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "table/card_motion.h"
#include "table/pack_object.h"

namespace table {

class Level;

class CardsSurprise : public engine::Component {
  public:
    /// Seconds between two stolen cards.
    static constexpr double STEAL_INTERVAL = 0.5;
    /// A temporary picture's flight and fade in the Mix strike.
    static constexpr double MIX_FLIGHT_SECONDS = 0.3;
    static constexpr double MIX_FADE_SECONDS = 0.3;
    static constexpr std::string_view EFFECTS = "CardsMoveEffect";

    engine::Ref<Level> m_level;
    /// The surprise rules by location, authored with the levels.
    std::vector<PackObject> packs;

    void MixCardsByEnemy();
    /// Turns up to `stollenCards` stock cards onto the pile, stopping early when the stock runs out.
    void StealCards(int stollenCards);
    engine::Routine OpenSomeCards(int stollenCards);
    void FinishMoveEffect();
    void DestroyTempCards();
    /// A Steal strike is under way, from its first card until its last has landed.
    bool stealing() const { return static_cast<bool>(steal_); }

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    Level& level();
    void StealOne();
    engine::Routine EndWhenLanded();
    engine::Ref<engine::Object> StockTop();

    CardMotion::Handle steal_;
    /// The card of the last steal, whose page flip the next steal waits for.
    engine::Ref<engine::Object> turning_;
};

}  // namespace table
