#pragma once
/// The twelve shop items as the store ships them: their item names in the Android and in the Apple store, the
/// gold each gives and its reference price. The index is the shop item's number everywhere in the game.
#include <array>
#include <string>
#include <string_view>

namespace core {

struct ShopItem {
    std::string_view googlePlay, appStore;
    int gold;
    float price;
};

inline constexpr int SHOP_ITEM_COUNT = 12;
/// Items 0 to 4 are gold packs, 5 the gold of a rewarded video, 6 the removal of adverts, 7 to 11 sets.
inline constexpr int VIDEO_GOLD_ITEM = 5;
inline constexpr int AD_REMOVAL_ITEM = 6;
inline constexpr int FIRST_SET_ITEM = 7;

inline constexpr std::array<ShopItem, SHOP_ITEM_COUNT> SHOP_ITEMS{{
    {"GooglePlay_gold_1", "AppStore_gold_1", 1500, 49.99f},
    {"GooglePlay_gold_2", "AppStore_gold_2", 600, 19.99f},
    {"GooglePlay_gold_3", "AppStore_gold_3", 200, 9.99f},
    {"GooglePlay_gold_4", "AppStore_gold_4", 60, 4.99f},
    {"GooglePlay_gold_5", "AppStore_gold_5", 20, 1.99f},
    {"GooglePlay_video", "AppStore_video", 2, 0},
    {"GooglePlay_ad", "AppStore_ad", 0, 0.99f},
    {"GooglePlay_ultimatum", "AppStore_ultimatum", 1350, 59.99f},
    {"GooglePlay_reliable_option", "AppStore_reliable_option", 550, 24.99f},
    {"GooglePlay_sensible_approach", "AppStore_sensible_approach", 150, 12.99f},
    {"GooglePlay_standard_set", "AppStore_standard_set", 50, 6.99f},
    {"GooglePlay_newbie_set", "AppStore_newbie_set", 25, 3.99f},
}};

using ShopLots = std::array<std::string, SHOP_ITEM_COUNT>;
using ShopGold = std::array<int, SHOP_ITEM_COUNT>;
using ShopPrices = std::array<float, SHOP_ITEM_COUNT>;

ShopLots GooglePlayLots();
ShopLots AppStoreLots();
ShopGold ShopItemGold();
ShopPrices ShopItemPrices();

}  // namespace core
