// Reports around gold: videos for gold, the daily-task reward, store purchases, the special offers and the
// promotion on show.
#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/services.h"

namespace online {
namespace {

constexpr const char* GOLD = "Gold";

}  // namespace

void DevtodevTarnwick::VideoGold() {
    const core::SocialManager* store = core::SocialManager::Instance;
    // Without a store the amount is 0, and the reports below are still sent.
    const std::int32_t amount = store ? store->itemsGold[VIDEO_ITEM] : 0;
    const std::string source = Source();
    int n = GetMaxLevel();
    if (source == GAME_SOURCE) {
        // On the game screen the level being played replaces the frontier, which stays as the
        // fallback when no level screen is found.
        n = LevelOnScreen().value_or(n);
        // Only a video watched during a level counts towards the attempt. Elsewhere the gold is
        // reported below but video_gold stays as it is, so it does not alter the gold spent that
        // EndLevel sends.
        AddVideoGold();
    }
    const platform::Services& services = platform::Services::Current();
    if (services.devtodev) {
        services.devtodev->CustomEvent("Video for gold", {{"Source", source}, {"Location", n}});
        services.devtodev->CurrencyAccrual(amount, GOLD, platform::AccrualType::Earned);
    }
    Design(fmt::format("Level_{}:VideoGold", n));
    Design(fmt::format("VideoGold:Level_{}", n));
}

void DevtodevTarnwick::DRGold(int gold, std::string weekDay) {
    const platform::Services& services = platform::Services::Current();
    // The weekday and the amount travel apart: this event and the design event carry the day,
    // while the resource event and the accrual carry the gold.
    if (services.devtodev) services.devtodev->CustomEvent("DaylyReward", {{"WeekDay", weekDay}});
    if (services.gameAnalytics)
        services.gameAnalytics->ResourceEvent(platform::ResourceFlow::Source, GOLD, static_cast<float>(gold),
                                              "EarnedGold", "DaylyReward");
    Design("DaylyReward:" + weekDay);
    if (services.devtodev) services.devtodev->CurrencyAccrual(gold, GOLD, platform::AccrualType::Earned);
}

void DevtodevTarnwick::Purchase(bool action, std::string item_name) {
    const int r = GetLevel();
    // `action` marks a purchase from a promotion. Only that report carries a reason, taken from
    // reasonBuyingSale, which therefore has to be up to date before the call.
    if (action) {
        Report("Special offer purchase", {{"Item", item_name}, {"Location", r}, {"Reason", reasonBuyingSale}},
               {fmt::format("Level_{}:Special_offer_discount_purchase:{}", r, item_name),
                fmt::format("Special_offer_discount_purchase:{}:Level_{}", item_name, r)});
    } else {
        Report("Purchase", {{"Item", item_name}, {"Location", r}},
               {fmt::format("Level_{}:Purchase:{}", r, item_name),
                fmt::format("Special_offer_purchase:{}:Level_{}", item_name, r)});
    }
}

void DevtodevTarnwick::ShowSpecialOffer(std::string idOffer, std::string idPack) {
    // Showing and buying share one path and differ only in these three texts. OfferWords holds
    // views, which is fine here because string literals outlive the call.
    SpecialOfferReports({"Shown new special offer", "Show", "fb_show_special_offer"}, idOffer, idPack);
}

void DevtodevTarnwick::BuySpecialOffer(std::string idOffer, std::string idPack) {
    SpecialOfferReports({"Buy special offer", "Buy", "fb_buy_special_offer"}, idOffer, idPack);
}

void DevtodevTarnwick::SpecialOfferReports(const OfferWords& words, const std::string& idOffer,
                                           const std::string& idPack) {
    const int r = GetLevel();
    // For offer "A", pack "B" and level 12, showing sends "Show_new_special_offer:B:Level_12",
    // "Level_12:Show_new_special_offer:B", "New_offers:A:Show_pack_B" and
    // "New_offers:Show_pack_B:Level_12".
    Report(std::string(words.customEvent), {{"ID offer", idOffer}, {"ID pack", idPack}, {"Location", r}},
           {fmt::format("{}_new_special_offer:{}:Level_{}", words.verb, idPack, r),
            fmt::format("Level_{}:{}_new_special_offer:{}", r, words.verb, idPack),
            fmt::format("New_offers:{}:{}_pack_{}", idOffer, words.verb, idPack),
            fmt::format("New_offers:{}_pack_{}:Level_{}", words.verb, idPack, r)});
    // The social network gets the two ids without the level, and is skipped when the platform
    // offers none.
    if (platform::SocialNetwork* social = platform::Services::Current().social)
        social->LogAppEvent(std::string(words.appEvent), {{"fb_id_offer", idOffer}, {"fb_id_pack", idPack}});
}

void DevtodevTarnwick::SpecialOfferDisplay(std::string reason) {
    // The item and the price are not arguments: goodsSale and priceSale are inherited fields, so
    // they must describe the promotion on show before this is called.
    const int r = GetLevel();
    Report("Special offer display", {{"Reason", reason}, {"Item", goodsSale}, {"Price", priceSale}, {"Level start", r}},
           {fmt::format("Level_{}:Special_offer_display_{}:Price_{}", r, goodsSale, priceSale),
            fmt::format("Special_offer_display:{}:Reason{}", goodsSale, reason),
            fmt::format("Special_offer_display:{}:Price_{}", goodsSale, priceSale)});
}

}  // namespace online
