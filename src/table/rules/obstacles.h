#pragma once
/// The obstacles on grid cards as rules over the slots: locks opened by keys of their colour, vines cut by
/// machetes, bandages, and branches and chains that lose a stage with every grid play and grow one back with
/// every stock draw. What the overlays show is the screen's; these say which slots change and how.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "table/item_card.h"

namespace table::rules {

/// Locks, vines, branches and chains keep an uncovered card blocked; keys, machetes and bandages do not.
bool BlocksCard(StateCard state);
bool IsKey(StateCard state);
bool IsLock(StateCard state);

/// The lock a key opens: each key opens the locks of its own colour only.
std::optional<StateCard> LockOpenedBy(StateCard key);

/// The key rule, as a key card's play starts: the key comes off and every lock of its colour opens, covered or
/// not. Returns the slots opened.
std::vector<std::size_t> PlayKey(std::span<ItemCard> cards, std::size_t key);

/// A matching tap on a bandaged card takes the bandage off instead of moving the card.
void TakeOffBandage(ItemCard& card);

/// Every vine of a level has the same number of segments, chosen at the deal from the number of machetes.
int VineSegmentsAtDeal(int machetes);

struct Vines {
    int countMachete = 0;
    int currentLiana = 0;
};

struct VineCut {
    int before = 0;
    int after = 0;
    /// Every slot with a vine as the machete struck; those left with no segment are free now.
    std::vector<std::size_t> vines{};
};

/// The machete rule: each machete cuts an equal share of what is left, so the last one cuts every vine away.
/// Empty when no machete is counted any more, and the card then plays as a plain one.
std::optional<VineCut> PlayMachete(std::span<ItemCard> cards, std::size_t machete, Vines& vines);

enum class StageKind { Branch, Chain };

/// A branch or chain card and the stage index it shows, from its starting stage - 1 down to freed.
struct StagedCard {
    std::size_t slot = 0;
    int index = 0;
};

struct StageChange {
    std::size_t slot = 0;
    StageKind kind = StageKind::Branch;
    int previous = 0;
    /// The stage shown now; for a freed card the last one, which its removal animation plays.
    int shown = 0;
    bool freed = false;
};

/// The starting stage of a branch (1 to 8) or chain (1 to 3) state, 0 for any other.
int StartingStage(StateCard state);
std::optional<StageKind> StageKindOf(StateCard state);

/// The branch and chain cards of a dealt level in slot order, each at its starting stage.
std::vector<StagedCard> StagedCardsAtDeal(std::span<const ItemCard> cards);

/// Moves every branch and chain still bound by `n` stages (-1 a grid play, +1 a stock draw), never past its
/// starting stage; a card pushed below its first stage is freed. Returns what changed, in list order.
std::vector<StageChange> StepStages(std::span<ItemCard> cards, std::span<StagedCard> staged, int n);

}  // namespace table::rules
