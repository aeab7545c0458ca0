#pragma once
/// The catalogue of the nine offers and their 72 packs: what each pack holds, what it costs (gold, or a store
/// product's price text) and the discount it advertises. It is rebuilt in code from the tables here whenever the
/// store's prices arrive or the language changes; a rebuild that finds a price missing keeps the previous list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/offers/offer.h"

namespace shop {

enum class ItemName { Aside = 0, Extra = 1, Free = 2, Gold = 3, Joker = 4, Next = 5, Up = 6, Zero = 7 };

struct StoreItem {
    ItemName item = ItemName::Zero;
    std::string spriteName;
    int number = 0;
};

struct PackData {
    std::string packName = "_unknown";
    std::vector<StoreItem> storeItemsList;
    int gold = 0;
    std::string price;
    std::string fullPrice;
    int discount = 0;

    /// The count of one kind among the contents, 0 when absent.
    int Count(ItemName item) const;
};

class OffersConfig {
  public:
    struct OfferSummInfo {
        std::string namePackInfo;
        std::shared_ptr<Offer> theOffer;
        std::vector<PackData> packDatas;
    };

    static constexpr const char* extraSprite = "booster_icon_cards";
    static constexpr const char* jokerSprite = "booster_icon_joker";
    static constexpr const char* goldSprite = "icon_gold_bonus";
    static constexpr const char* asideSprite = "magic_card_0";
    static constexpr const char* nextSprite = "magic_card_1";
    static constexpr const char* upSprite = "magic_card_2";
    static constexpr const char* freeSprite = "magic_card_3";

    std::vector<OfferSummInfo> offerTotalDataList;
    const bool toLocalizePrices = true;

    /// Rebuilds the list; false, with an error line, when a store price is missing, and the list stays.
    bool FillTotalInfo();
    /// The first pack of that name, in catalogue order.
    const PackData* FindPack(Pack pack) const;

    /// The offer of the catalogue with its limits, tiers and condition, and counters of a new offer.
    static std::shared_ptr<Offer> BuildOffer(OfferName offer);
    /// The eight packs of an offer; throws MissingPrice for a store pack without a price text.
    static std::vector<PackData> BuildPacks(OfferName offer, bool withPrices = true);
    /// The catalogue as the game ships it, before the store has given any price: store packs without price texts.
    static std::shared_ptr<OffersConfig> Stored();
    static std::string SpriteOf(ItemName item);
};

/// A store pack whose product has no price text yet.
class MissingPrice : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace shop
