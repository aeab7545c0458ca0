#pragma once
/// The shop's windows as templates, for the screens that open them: the shop window with its three tabs, the offer
/// popup and the offer card of the shop's offer page, the magic-card window and the life window.
#include <memory>

#include "engine/template.h"

namespace shop {
class OffersConfig;
}

namespace scene {

inline constexpr const char* SHOP_WINDOW = "ShopGoldWindow";
inline constexpr const char* OFFER_POPUP = "OfferPopupWindow";
inline constexpr const char* OFFER_CARD = "OfferCard";
inline constexpr const char* BUY_MAGIC_CARD_WINDOW = "BuyMagicCardWindow";
inline constexpr const char* BUY_LIFE_WINDOW = "BuyLifeWindow";

engine::Template ShopWindowTemplate();
/// The popup over the level screen, and the card of the shop's offer page; both open the shop when gold is short.
engine::Template OfferPopupTemplate();
engine::Template OfferCardTemplate();
engine::Template BuyMagicCardWindowTemplate();
engine::Template BuyLifeWindowTemplate();

}  // namespace scene
