#include "core/player/shop_items.h"

namespace core {
namespace {

template <class Result, class Pick>
Result Column(Pick pick) {
    Result column{};
    for (std::size_t i = 0; i < SHOP_ITEMS.size(); ++i)
        column[i] = pick(SHOP_ITEMS[i]);
    return column;
}

}  // namespace

ShopLots GooglePlayLots() {
    return Column<ShopLots>([](const ShopItem& item) { return std::string(item.googlePlay); });
}

ShopLots AppStoreLots() {
    return Column<ShopLots>([](const ShopItem& item) { return std::string(item.appStore); });
}

ShopGold ShopItemGold() {
    return Column<ShopGold>([](const ShopItem& item) { return item.gold; });
}

ShopPrices ShopItemPrices() {
    return Column<ShopPrices>([](const ShopItem& item) { return item.price; });
}

}  // namespace core
