/*
 * Builds the offer catalogue from fixed tables of contents, discounts and gold prices, joined with
 * price texts from the store. BuildOffer and BuildPacks make one offer's parts, and Stored and
 * FillTotalInfo run them over all nine offers. Stored leaves store prices blank, while
 * FillTotalInfo needs every one of them and gives up at the first that is missing. The tables are
 * indexed by offer and slot numbers, so their order must match OfferName and SLOT_NAMES.
 */
#include "shop/offers/offers_config.h"

#include <array>

#include "engine/log.h"
#include "shop/store/product_ids.h"
#include "shop/store/purchaser.h"

namespace shop {
namespace {

// The two tier counts together fill the eight slots: conversion takes slots 0 to 4, progressive 5
// to 7.
constexpr int CONVERSION_TIERS = 5;
constexpr int PROGRESSIVE_TIERS = 3;
constexpr const char* MESSAGE_TERM = "Store/Offer_";

/// The content set of each slot, and the discount it advertises.
constexpr std::array<int, SLOT_COUNT> SLOT_SET{0, 0, 0, 1, 1, 1, 2, 3};
// In percent, and only advertised: no price is computed from it here. XJoker_4c costs 18 gold
// against 24 for XJoker_1p with the same contents, which is the 25 listed.
constexpr std::array<int, SLOT_COUNT> SLOT_DISCOUNT{0, 30, 60, 25, 50, 0, 0, 0};
/// The undiscounted slot of each discounted one: 1c for 2c and 3c, 1p for 4c and 5c.
constexpr std::array<int, SLOT_COUNT> FULL_PRICE_SLOT{0, 0, 0, 5, 5, 5, 6, 7};

struct Line {
    ItemName item;
    int number;
};
using ContentSet = std::vector<Line>;

// The second index is a content set, not a slot, so go through SLOT_SET. GoldFree_4c is offer 6,
// slot 3, set 1: 60 gold and 8 free cards.
const std::array<std::array<ContentSet, 4>, OFFER_COUNT>& Contents() {
    using I = ItemName;
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::array<std::array<ContentSet, 4>, OFFER_COUNT> CONTENTS{{
        {{{{I::Extra, 1}, {I::Joker, 1}},
          {{I::Extra, 2}, {I::Joker, 2}},
          {{I::Extra, 3}, {I::Joker, 4}},
          {{I::Extra, 4}, {I::Joker, 6}}}},
        {{{{I::Extra, 1}, {I::Free, 1}},
          {{I::Extra, 2}, {I::Free, 2}},
          {{I::Extra, 3}, {I::Free, 4}},
          {{I::Extra, 4}, {I::Free, 6}}}},
        {{{{I::Joker, 1}, {I::Free, 1}},
          {{I::Joker, 2}, {I::Free, 2}},
          {{I::Joker, 4}, {I::Free, 4}},
          {{I::Joker, 6}, {I::Free, 6}}}},
        {{{{I::Extra, 1}, {I::Joker, 1}, {I::Free, 1}},
          {{I::Extra, 2}, {I::Joker, 2}, {I::Free, 2}},
          {{I::Extra, 3}, {I::Joker, 4}, {I::Free, 4}},
          {{I::Extra, 4}, {I::Joker, 6}, {I::Free, 6}}}},
        {{{{I::Aside, 1}, {I::Next, 1}, {I::Up, 1}, {I::Free, 1}, {I::Gold, 25}},
          {{I::Aside, 3}, {I::Next, 3}, {I::Up, 3}, {I::Free, 3}, {I::Gold, 50}},
          {{I::Aside, 5}, {I::Next, 5}, {I::Up, 5}, {I::Free, 5}, {I::Gold, 150}},
          {{I::Aside, 8}, {I::Next, 8}, {I::Up, 8}, {I::Free, 8}, {I::Gold, 550}}}},
        {{{{I::Gold, 20}}, {{I::Gold, 60}}, {{I::Gold, 200}}, {{I::Gold, 600}}}},
        {{{{I::Gold, 20}, {I::Free, 4}},
          {{I::Gold, 60}, {I::Free, 8}},
          {{I::Gold, 200}, {I::Free, 12}},
          {{I::Gold, 600}, {I::Free, 20}}}},
        {{{{I::Gold, 20}, {I::Joker, 4}},
          {{I::Gold, 60}, {I::Joker, 8}},
          {{I::Gold, 200}, {I::Joker, 12}},
          {{I::Gold, 600}, {I::Joker, 20}}}},
        {{{{I::Gold, 20}, {I::Joker, 4}, {I::Free, 4}},
          {{I::Gold, 60}, {I::Joker, 8}, {I::Free, 8}},
          {{I::Gold, 200}, {I::Joker, 12}, {I::Free, 12}},
          {{I::Gold, 600}, {I::Joker, 20}, {I::Free, 20}}}},
    }};
    return CONTENTS;
}

/// Gold prices of the four gold offers by slot.
constexpr std::array<std::array<int, SLOT_COUNT>, FIRST_STORE_OFFER> GOLD_PRICES{{
    {12, 8, 5, 18, 12, 24, 39, 55},
    {14, 10, 6, 21, 14, 28, 39, 55},
    {16, 11, 6, 22, 15, 29, 44, 59},
    {19, 13, 8, 26, 17, 34, 49, 64},
}};

// Throws instead of returning a blank text, which lets FillTotalInfo abandon the whole rebuild.
std::string StorePrice(std::string_view product) {
    const auto found = Purchaser::allPrices.find(std::string(product));
    if (found == Purchaser::allPrices.end()) throw MissingPrice("no price of " + std::string(product));
    return found->second;
}

/// The undiscounted product of a discounted store pack.
std::string_view FullPriceProduct(int offer, int slot) {
    // The product table starts at the first store offer, so offer 4 is row 0. A gold offer would
    // give a negative row and must not come here.
    const std::size_t table = static_cast<std::size_t>(offer - FIRST_STORE_OFFER);
    return OfferPackProducts()[table][static_cast<std::size_t>(FULL_PRICE_SLOT[slot])];
}

}  // namespace

int PackData::Count(ItemName item) const {
    // The first match is the full count, because no content set lists a kind twice.
    for (const StoreItem& line : storeItemsList)
        if (line.item == item) return line.number;
    return 0;
}

std::string OffersConfig::SpriteOf(ItemName item) {
    // Ordered by the value of ItemName; a value past the end makes at() throw.
    static constexpr std::array<const char*, 8> SPRITES{asideSprite, extraSprite, freeSprite, goldSprite,
                                                        jokerSprite, nextSprite,  upSprite,   ""};
    return SPRITES.at(static_cast<std::size_t>(item));
}

std::shared_ptr<Offer> OffersConfig::BuildOffer(OfferName name) {
    auto offer = std::make_shared<Offer>();
    offer->idOffer = offer->groupProgressive = std::string(OfferNameText(name));
    offer->keyLocalizeMessage = MESSAGE_TERM;
    offer->condition = name;
    // Tiers count from 1 and slots from 0. For XFree, conversion tier 1 is pack 8 and progressive
    // tier 1 is pack 8 + 5 = 13.
    for (int tier = 0; tier < CONVERSION_TIERS; ++tier)
        offer->tiersConvert.push_back({tier + 1, PackOf(name, tier)});
    for (int tier = 0; tier < PROGRESSIVE_TIERS; ++tier)
        offer->tiersProgress.push_back({tier + 1, PackOf(name, CONVERSION_TIERS + tier)});
    return offer;
}

std::vector<PackData> OffersConfig::BuildPacks(OfferName name, bool withPrices) {
    const int offer = static_cast<int>(name);
    std::vector<PackData> packs;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        PackData pack;
        pack.packName = PackName(PackOf(name, slot));
        for (const Line& line : Contents()[static_cast<std::size_t>(offer)][static_cast<std::size_t>(SLOT_SET[slot])])
            pack.storeItemsList.push_back({line.item, SpriteOf(line.item), line.number});
        pack.discount = SLOT_DISCOUNT[slot];
        // Gold offers take their price from the table and never ask the store, so they cannot
        // raise MissingPrice. Their price must stay above zero, as the popup tells the two kinds
        // apart by it.
        if (offer < FIRST_STORE_OFFER) {
            pack.gold = GOLD_PRICES[static_cast<std::size_t>(offer)][static_cast<std::size_t>(slot)];
        } else if (withPrices) {
            // The result is dereferenced untested, so each pack from FIRST_STORE_OFFER on needs a
            // product.
            const std::string_view product = *PackProduct(PackOf(name, slot));
            pack.price = StorePrice(product);
            // A discounted pack needs two store prices, its own and that of its undiscounted slot:
            // for 5c, slot 4, that is 1p, slot 5.
            if (pack.discount > 0) pack.fullPrice = StorePrice(FullPriceProduct(offer, slot));
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::shared_ptr<OffersConfig> OffersConfig::Stored() {
    auto config = std::make_shared<OffersConfig>();
    for (int offer = 0; offer < OFFER_COUNT; ++offer) {
        const auto name = static_cast<OfferName>(offer);
        // Without prices the store is not consulted, so this works before any price has arrived.
        config->offerTotalDataList.push_back(
            {std::string(OfferNameText(name)), BuildOffer(name), BuildPacks(name, false)});
    }
    return config;
}

bool OffersConfig::FillTotalInfo() {
    // Collected aside and moved in only when complete, so a throw midway leaves the old list
    // whole. A successful move ends the life of the old packs, and pointers from FindPack with
    // them. The offers are new objects too: whoever holds a shared pointer to an old one keeps the
    // old one.
    std::vector<OfferSummInfo> built;
    try {
        for (int offer = 0; offer < OFFER_COUNT; ++offer) {
            const auto name = static_cast<OfferName>(offer);
            built.push_back({std::string(OfferNameText(name)), BuildOffer(name), BuildPacks(name)});
        }
    } catch (const MissingPrice& missing) {
        engine::Log::Error("OffersConfig.FillTotalInfo: {}", missing.what());
        return false;
    }
    offerTotalDataList = std::move(built);
    return true;
}

// Compares names, not numbers. UNKNOWN_PACK becomes "_unknown", which BuildPacks gives to no pack,
// so the result is null.
const PackData* OffersConfig::FindPack(Pack pack) const {
    const std::string name = PackName(pack);
    for (const OfferSummInfo& entry : offerTotalDataList)
        for (const PackData& data : entry.packDatas)
            if (data.packName == name) return &data;
    return nullptr;
}

}  // namespace shop
