// The game's store products against the stand-in server's catalogue: each product that the game sells for a lot or
// a pack is one that the server credits to it, with the gold that the game reports to analytics.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "core/player/shop_items.h"
#include "server/config/server_config.h"
#include "shop/store/product_ids.h"

namespace {

TEST(ShopCatalogue, EveryProductIsCreditedByTheServerToItsLotOrPackWithTheGoldTheGameReports) {
    const char* content = std::getenv("THISTLEDOWN_CONTENT");
    ASSERT_NE(content, nullptr);
    const server::ServerConfig config = server::LoadServerConfig(std::filesystem::path(content) / "server.toml");
    for (const std::string& id : shop::AllProductIds()) {
        SCOPED_TRACE(id);
        const auto meaning = shop::MeaningOfProduct(id);
        ASSERT_TRUE(meaning);
        const std::string lot = meaning->lot
                                    ? std::string(core::SHOP_ITEMS[static_cast<std::size_t>(*meaning->lot)].googlePlay)
                                    : shop::PackName(meaning->pack);
        const auto grant = config.catalogue.ProductGrant(lot, id);
        ASSERT_TRUE(grant) << "the server does not credit it to " << lot;
        EXPECT_EQ(grant->gold, meaning->gold);
        // Bought under another lot, it is refused.
        const std::string other = meaning->lot == 0 ? "GooglePlay_gold_2" : "GooglePlay_gold_1";
        EXPECT_FALSE(config.catalogue.ProductGrant(other, id));
    }
}

}  // namespace
