#include "flow/boosters/booster_names.h"

#include <algorithm>

#include "flow/boosters/booster.h"

namespace flow {
namespace {

constexpr int TAP_CARDS = 5;
constexpr int TAP_JOKERS = 1;
/// An empty span, for a remover that blocks on one span only.
constexpr StateSpan NONE{StateCard::Chain3, StateCard::Normal};

using SM = core::SocialManager;
using DT = online::DevtodevTarnwick;
using table::Level;

const std::array<BoosterButtonKind, 7> BUTTONS{{
    {"CardsBooster",
     &SM::BUY_BOOSTER_CARDS,
     "buy_booster_cards",
     [](Booster& b) { b.AddCards(TAP_CARDS); },
     "5 additional cards",
     &DT::additional_cards_5,
     nullptr,
     {NONE, NONE},
     "Gold"},
    {"JokerBooster",
     &SM::BUY_BOOSTER_JOKER,
     "buy_booster_joker",
     [](Booster& b) { b.AddJokers(TAP_JOKERS); },
     "Joker",
     &DT::joker,
     nullptr,
     {NONE, NONE},
     "Gold"},
    {"BandageBooster",
     &SM::BUY_BOOSTER_BANDAGE,
     "buy_booster_bandage",
     [](Booster& b) { b.RemoveBandage(true); },
     "Ropes remover",
     &DT::ropes_remover,
     &Level::bandageBoosterBlock,
     {StateSpan{StateCard::Bandage, StateCard::Bandage}, NONE},
     "GOLD"},
    // Plain keys left over do not keep the lock remover: only a lock or a coloured lock or key does.
    {"LockBooster",
     &SM::BUY_BOOSTER_LOCK,
     "buy_booster_lock",
     [](Booster& b) { b.RemoveLocks(true); },
     "Key",
     &DT::key,
     &Level::lockBoosterBlock,
     {StateSpan{StateCard::Lock, StateCard::Lock}, StateSpan{StateCard::LockGreen, StateCard::KeyBlue}},
     "Gold"},
    // Machetes alone do not keep the vine remover.
    {"LianaBooster",
     &SM::BUY_BOOSTER_LIANA,
     "buy_booster_liana",
     [](Booster& b) { b.RemoveLiana(true); },
     "Vine remover",
     &DT::vine_remover,
     &Level::lianaBoosterBlock,
     {StateSpan{StateCard::Liana, StateCard::Liana}, NONE},
     "Gold"},
    {"BranchBooster",
     &SM::BUY_BOOSTER_BRANCH,
     "buy_booster_branch",
     [](Booster& b) { b.RemoveBranch(true); },
     "Branch remover",
     &DT::branch_remover,
     &Level::branchBoosterBlock,
     {StateSpan{StateCard::Branch1, StateCard::Branch8}, NONE},
     "Gold"},
    // The chain remover runs with its sound flag false and sounds all the same.
    {"ChainBooster",
     &SM::BUY_BOOSTER_CHAIN,
     "buy_booster_chain",
     [](Booster& b) { b.RemoveChain(false); },
     "Chain remover",
     &DT::chain_remover,
     &Level::chainBoosterBlock,
     {StateSpan{StateCard::Chain1, StateCard::Chain3}, NONE},
     "Gold"},
}};

}  // namespace

const std::array<BoosterButtonKind, 7>& BoosterButtons() {
    return BUTTONS;
}

const BoosterButtonKind* BoosterButtonNamed(std::string_view objectName) {
    const auto* found = std::ranges::find(BUTTONS, objectName, &BoosterButtonKind::objectName);
    return found == BUTTONS.end() ? nullptr : found;
}

}  // namespace flow
