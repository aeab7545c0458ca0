/*
 * Attaches the shop's components to the running scene and passes them their settings, catalogue
 * and window templates. The manager object must exist beforehand: without it nothing is set up,
 * neither the offers nor the undo button's shop window.
 */
#include "scene/shop/shop_scene.h"

#include "scene/shop/shop_templates.h"
#include "shop/ads/ad_manager.h"
#include "shop/offers/offer_controller.h"
#include "shop/store/local_price_string.h"
#include "shop/store/purchaser.h"
#include "table/undo_move.h"

namespace scene {

void BuildShop(engine::Scene& scene, const core::Settings& settings, core::SocialManager& store, table::Level& level) {
    engine::Object* manager = scene.Find(shop::Purchaser::OBJECT_NAME);
    if (!manager) return;
    manager->Add<shop::Purchaser>();
    auto& ads = manager->Add<shop::AdManager>();
    ads.androidGameId = settings.String("ads.game_id");
    ads.iosGameId = settings.String("ads.game_id");
    store.priceTexts = engine::RefTo<core::PriceTexts>(manager->Add<shop::ShopPriceTexts>());

    // The catalogue as shipped, until the store's prices rebuild it.
    const auto catalogue = shop::OffersConfig::Stored();
    engine::Object& offers = scene.Create("OfferController");
    // Inactive while it is filled, so that nothing run on activation finds the catalogue or the
    // popup template unset. Both components share one catalogue.
    offers.SetActive(false);
    auto& controller = offers.Add<shop::OfferController>();
    controller.offersConfig = catalogue;
    controller.popupTemplate = OfferPopupTemplate();
    offers.Add<shop::PriceLocalizeUpdate>().offersConfig = catalogue;
    offers.SetActive(true);

    if (auto* undo = level.object().Get<table::UndoMove>()) undo->wndShop = ShopWindowTemplate();
}

}  // namespace scene
