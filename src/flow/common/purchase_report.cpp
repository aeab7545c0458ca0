/*
 * Sends one gold purchase to two analytics services, each skipped on its own when absent, so one
 * still gets its record without the other. The price goes unscaled to both, as a float to the
 * second.
 */
#include "flow/common/purchase_report.h"

#include "platform/services.h"

namespace flow {
namespace {

constexpr const char* GOLD = "Gold";
constexpr const char* STORE_ITEM_TYPE = "Store";

}  // namespace

void ReportGoldPurchase(const GoldPurchase& purchase) {
    const platform::Services& services = platform::Services::Current();
    if (services.devtodev)
        services.devtodev->InAppPurchase(purchase.item, purchase.itemType, purchase.amount, purchase.price, GOLD);
    if (services.gameAnalytics)
        services.gameAnalytics->ResourceEvent(platform::ResourceFlow::Sink, purchase.resourceCurrency,
                                              static_cast<float>(purchase.price), STORE_ITEM_TYPE,
                                              purchase.resourceItem);
}

}  // namespace flow
