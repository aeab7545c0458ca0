#pragma once
/// The continue window, "ContinueLevelWindow(Clone)", when the moves run out with fairy cards left: it shows the
/// set of continue offers that fits the table, each bought by its own button, and its leave button gives up.
#include <array>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "flow/boosters/type_booster.h"
#include "table/roles/continue_offers.h"

namespace flow {

class ExitLevel : public table::ContinueOffers {
  public:
    using OfferSet = std::vector<std::string_view>;

    /// The window's offer objects, each named after a continue offer.
    std::vector<engine::Ref<engine::Object>> packs;
    OfferSet setFree_OFF_1{"GoOn_X5", "GoOn_Joker", "GoOn_X10", "GoOn_2Joker"};
    OfferSet setFree_OFF_2{"GoOn_X5", "GoOn_Joker", "GoOn_X5Joker"};
    OfferSet setFree_ON_1{"GoOn_X5", "GoOn_Joker", "GoOn_X5JokerFree"};
    OfferSet setFree_ON_2{"GoOn_X5Joker", "GoOn_X5JokerFree"};

    void PackSet(bool isFreeON, bool isEvenCountLoose) override;
    /// The leave button: the level ends given up, and the window closes.
    void ExitLevelWindow();
    const OfferSet& ChosenSet(bool isFreeON, bool isEvenCountLoose) const;
};

/// The give-up button of the level screen.
class GiveUp : public engine::Component {
  public:
    void OnClick() override;
};

}  // namespace flow
