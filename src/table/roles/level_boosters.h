#pragma once
/// The row of booster buttons as the level screen and the cards drive it: it takes its buttons before a deal,
/// redraws their prices and which of them show, and blocks a remover whose obstacle has gone. The boosters
/// themselves live with the level flow, on the level screen's object.
#include <string>

#include "engine/component.h"

namespace table {

class LevelBoosters : public engine::Component {
  public:
    /// Takes the booster of each of the seven buttons; run when the screen is enabled, before the deal.
    virtual void InitBoosters() = 0;
    /// Redraws the boosters and the visible magic-card buttons against the player's gold.
    virtual void StateBoster() = 0;
    /// Marks the remover of the named button blocked when no card of its kind remains, then redraws.
    virtual void BlockBoster(std::string name) = 0;
};

}  // namespace table
