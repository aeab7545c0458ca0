#pragma once
/// The two analytics records of a purchase paid in gold: the first service's in-app purchase and the second's
/// resource sink. Boosters, magic cards and continue offers each report their buys this way.
#include <string>

namespace flow {

struct GoldPurchase {
    /// The item as the first service names it, e.g. "5 additional cards".
    std::string item;
    std::string itemType;
    int amount = 1;
    int price = 0;
    /// The currency that the resource event names; the in-app purchase always says "Gold".
    std::string resourceCurrency = "Gold";
    /// The item as the resource event names it.
    std::string resourceItem;
};

void ReportGoldPurchase(const GoldPurchase& purchase);

}  // namespace flow
