#pragma once
/// The conditions under which an offer may be shown, on the player's gold, owned boosters and owned magic cards.
/// Counts are read from the stored magic-card and booster record at every test.
#include <functional>
#include <stdexcept>
#include <string_view>

#include "shop/offers/offer_types.h"

namespace shop {

/// A condition that is not one of the nine, or a count that is missing or not a whole number.
class OfferConditionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class OffersCondition {
  public:
    /// The gold below which the gold offers apply.
    static constexpr int GOLD_LIMIT = 12;

    static std::function<bool()> Get(OfferName condition);
    static int SumBoosters(std::string_view name);

    static bool ActivateXJoker();
    static bool ActivateXFree();
    static bool ActivateJokerFree();
    static bool ActivateXJokerFree();
    static bool ActivateMagicGold();
    static bool ActivateGold();
    static bool ActivateGoldFree();
    static bool ActivateGoldJoker();
    static bool ActivateGoldJokerFree();
};

}  // namespace shop
