#pragma once
/// The level screen's side of the booster row, on the screen's own object: it takes the seven buttons' boosters
/// before a deal, redraws them and the visible magic-card buttons, and hides a remover once its obstacle has gone
/// from the table.
#include <string>

#include "flow/boosters/booster.h"
#include "table/roles/level_boosters.h"

namespace flow {

class BoosterRow : public table::LevelBoosters {
  public:
    static constexpr std::string_view BLOCK_LOG = "### Level.BlockBoster()...StateBoster()...UpdateInfo()";

    /// The seven boosters in the level screen's order: extra5, joker, bandage, locks, liana, branch, chain.
    engine::Ref<Booster> extra5, joker, bandage, locks, liana, branch, chain;

    void InitBoosters() override;
    void StateBoster() override;
    void BlockBoster(std::string name) override;
    /// Hides a blocked remover, or redraws it; nothing while its button is hidden.
    void BoosterUpdate(Booster* booster, bool isBlock);
    /// The remover of each block flag, in the row's order.
    std::array<Booster*, 5> Removers() const;

  private:
    table::Level* LevelScreen() const;
};

}  // namespace flow
