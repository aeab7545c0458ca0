/*
 * Turns pack numbers into names and back; PackByName tries PackName on every valid number, so both
 * directions share one spelling.
 */
#include "shop/offers/offer_types.h"

namespace shop {

std::string_view OfferNameText(OfferName offer) {
    return OFFER_NAMES.at(static_cast<std::size_t>(offer));
}

std::string PackName(Pack pack) {
    // Pack 10 is 8 × 1 + 2, which gives "XFree_3c".
    if (pack < 0 || pack >= PACK_COUNT) return "_unknown";
    return std::string(OfferNameText(OfferOfPack(pack))) + "_" + std::string(SLOT_NAMES[SlotOfPack(pack)]);
}

std::optional<Pack> PackByName(std::string_view name) {
    for (Pack pack = 0; pack < PACK_COUNT; ++pack)
        if (PackName(pack) == name) return pack;
    return std::nullopt;
}

}  // namespace shop
