// The shipped server settings: what they hold, that they agree with the game's, and how overrides are checked.
#include "server/config/server_config.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/crypto/base64.h"
#include "core/player/shop_items.h"
#include "core/player/social_manager.h"
#include "server/server_fixture.h"

namespace server::testing {
namespace {

// The daily task's reward, which the game's window shows as a fixed number.
constexpr int DAILY_TASK_GOLD = 9;

// Loads the file on the first call and hands the same constant object to every later one. If
// loading throws, the calling test fails and the next call tries again.
const ServerConfig& Shipped() {
    static const ServerConfig config = LoadServerConfig(SourceContent() / "server.toml");
    return config;
}

// Lays the overrides over the shipped settings and returns the refusal's message. Overrides that
// are accepted give "no error", so a case that should have failed shows up as a plain mismatch.
std::string ErrorOf(const std::string& overrides) {
    try {
        ServerConfigFromText(ShippedServerSettings(), overrides);
    } catch (const ServerConfigError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ServerConfig, SharesTheGamesSecretsAndTheStoresReceiptKey) {
    const core::Settings& game = GameSettings();
    EXPECT_EQ(Shipped().appSecret, game.String("server.app_secret"));
    EXPECT_EQ(Shipped().key, game.String("server.key"));
    EXPECT_EQ(Shipped().iv, game.String("server.iv"));
    // The server's setting is the public half, so it is derived from the game's receipt key before
    // the two are compared.
    EXPECT_EQ(Shipped().receiptPublicKey, platform::ReceiptPublicKeyOf(game.String("payments.receipt_key")));
}

TEST(ServerConfig, ChargesWhatTheGameShowsForEveryGoldBuy) {
    // The player-state store as the game creates it holds the prices it shows and checks gold against.
    const core::SocialManager game;
    // The server's names for the instant buys, each with the price the game holds for it. A new
    // instant buy needs a line here as well as in both sets of prices.
    const std::map<std::string, int> shown = {
        {"buy_booster_cards", game.BUY_BOOSTER_CARDS},
        {"buy_booster_joker", game.BUY_BOOSTER_JOKER},
        {"buy_booster_bandage", game.BUY_BOOSTER_BANDAGE},
        {"buy_booster_lock", game.BUY_BOOSTER_LOCK},
        {"buy_booster_liana", game.BUY_BOOSTER_LIANA},
        {"buy_booster_branch", game.BUY_BOOSTER_BRANCH},
        {"buy_booster_chain", game.BUY_BOOSTER_CHAIN},
        {"buy_booster_pack_3", game.BUY_BOOSTER_PACK_3},
        {"buy_booster_pack_4", game.BUY_BOOSTER_PACK_4},
        {"buy_booster_pack_5", game.BUY_BOOSTER_PACK_5},
        {"GoOn_X5", game.GoOn_X5},
        {"GoOn_X10", game.GoOn_X10},
        {"GoOn_Joker", game.GoOn_Joker},
        {"GoOn_2Joker", game.GoOn_2Joker},
        {"GoOn_X5Joker", game.GoOn_X5Joker},
        {"GoOn_X5JokerFree", game.GoOn_X5JokerFree},
        {"buy_life", core::SocialManager::BUY_LIFE_PRICE},
    };
    const Catalogue& catalogue = Shipped().catalogue;
    // Copied into the same type as shown, so that one comparison also catches a name that only one
    // side has.
    const std::map<std::string, int> charged(catalogue.instantPrices.begin(), catalogue.instantPrices.end());
    EXPECT_EQ(charged, shown);
    EXPECT_EQ(catalogue.undoPrice, game.undo_move_price);
    EXPECT_EQ(catalogue.spinPrice, game.spin_price);
    // One index stands for the same card in the catalogue, in the game's lots and prices, and in
    // the cards a new player starts with.
    for (std::size_t kind = 0; kind < catalogue.magic.size(); ++kind) {
        EXPECT_EQ(catalogue.magic[kind].lot, game.magic_lot[kind]);
        EXPECT_EQ(catalogue.magic[kind].price, game.magic_price[kind]);
        EXPECT_EQ(Shipped().start.cards[kind], game.magic_cards[kind]);
    }
    for (std::size_t lot = 0; lot < catalogue.lots.size(); ++lot) {
        SCOPED_TRACE(lot);
        // Both stores' names for an item must lead to the same lot, at the item's own place in
        // SHOP_ITEMS, so the two lists have to keep one order.
        EXPECT_EQ(catalogue.LotIndex(core::SHOP_ITEMS[lot].googlePlay), static_cast<int>(lot));
        EXPECT_EQ(catalogue.LotIndex(core::SHOP_ITEMS[lot].appStore), static_cast<int>(lot));
        EXPECT_EQ(catalogue.lots[lot].gold, core::SHOP_ITEMS[lot].gold);
        // Compared as floats with a few units of leeway in the last place, since a decimal price
        // is rarely exact in binary.
        EXPECT_FLOAT_EQ(static_cast<float>(catalogue.lots[lot].price), core::SHOP_ITEMS[lot].price);
    }
    for (std::size_t sector = 0; sector < catalogue.wheel.size(); ++sector)
        EXPECT_EQ(catalogue.wheel[sector].lot, game.wheel_lot[sector]);
    EXPECT_EQ(Shipped().daily.videos, game.NUM_REWARDED_VIDEO);
    EXPECT_EQ(Shipped().daily.dayBonus, game.NUM_COUNT_DAY_BONUS);
    EXPECT_EQ(Shipped().daily.freeSpins, game.NUM_SPIN_WHEEL);
    EXPECT_EQ(Shipped().taskRewardGold, DAILY_TASK_GOLD);
}

TEST(ServerConfig, HoldsTheSeventyTwoPacksAtTheOfferPrices) {
    // Each row gives an offer's gold prices in the order of PACK_SLOTS: the first 12 is the price
    // of the pack named "XJoker_" plus the first slot.
    const struct {
        const char* offer;
        int gold[PACKS_PER_OFFER];
    } goldOffers[] = {{"XJoker", {12, 8, 5, 18, 12, 24, 39, 55}},
                      {"XFree", {14, 10, 6, 21, 14, 28, 39, 55}},
                      {"JokerFree", {16, 11, 6, 22, 15, 29, 44, 59}},
                      {"XJokerFree", {19, 13, 8, 26, 17, 34, 49, 64}}};
    const Catalogue& catalogue = Shipped().catalogue;
    EXPECT_EQ(catalogue.packs.size(), 72u);
    for (const auto& offer : goldOffers) {
        for (std::size_t slot = 0; slot < PACKS_PER_OFFER; ++slot) {
            const std::string name = std::string(offer.offer) + "_" + std::string(PACK_SLOTS[slot]);
            SCOPED_TRACE(name);
            // Asserted because the next line dereferences the pack; one missing name therefore
            // ends the whole test.
            ASSERT_NE(catalogue.FindPack(name), nullptr);
            EXPECT_EQ(catalogue.FindPack(name)->gold, offer.gold[slot]);
        }
    }
    // The 4c, 5c and 1p packs share a content set; the store packs are named as the store names them.
    EXPECT_EQ(catalogue.FindPack("XJoker_5c")->contents, catalogue.FindPack("XJoker_1p")->contents);
    // The uneven spelling is part of these identifiers: tidying it on one side alone would break
    // the match.
    EXPECT_EQ(catalogue.FindPack("GoldJokerFree_1p")->product, "gold_joke_free_60_8_8");
    EXPECT_EQ(catalogue.FindPack("GoldFree_3p")->product, "goldf_free_600_20");
    EXPECT_EQ(catalogue.FindPack("GoldMagic_3p")->contents.cards, (std::array<int, 4>{8, 8, 8, 8}));
}

TEST(ServerConfig, EveryLotProductGivesTheGoldTheShopReports) {
    // Gold for the plain product, then with a fifth and with a half more: 1500 gives 1800 and
    // 2250. Halves round up, as 25 and a half more is 37.5 and 38 is expected. The number in a
    // product's name is not its gold: gold1600 gives 1500.
    const struct {
        const char* lot;
        const char* product;
        int base, twenty, fifty;
    } lots[] = {
        {"GooglePlay_gold_1", "gold1600", 1500, 1800, 2250},
        {"GooglePlay_gold_2", "gold760", 600, 720, 900},
        {"GooglePlay_gold_3", "gold240", 200, 240, 300},
        {"GooglePlay_gold_4", "gold120", 60, 72, 90},
        {"GooglePlay_gold_5", "gold50", 20, 24, 30},
        {"GooglePlay_ultimatum", "ultimatum", 1350, 1620, 2025},
        {"GooglePlay_reliable_option", "reliable_option", 550, 660, 825},
        {"GooglePlay_sensible_approach", "sensible_approach", 150, 180, 225},
        {"GooglePlay_standard_set", "standard_set", 50, 60, 75},
        {"GooglePlay_newbie_set", "newbie_set", 25, 30, 38},
    };
    const Catalogue& catalogue = Shipped().catalogue;
    for (const auto& lot : lots) {
        SCOPED_TRACE(lot.product);
        const std::string base = lot.product;
        EXPECT_EQ(catalogue.ProductGrant(lot.lot, base)->gold, lot.base);
        EXPECT_EQ(catalogue.ProductGrant(lot.lot, base + "_gold20")->gold, lot.twenty);
        EXPECT_EQ(catalogue.ProductGrant(lot.lot, base + "_gold50")->gold, lot.fifty);
        // A "_price" suffix lowers what is paid, not what is given, so the gold stays at the base.
        EXPECT_EQ(catalogue.ProductGrant(lot.lot, base + "_price20")->gold, lot.base);
        // Refused even for newbie_set, which has 30 among its discounts below, so that list does
        // not decide which "_gold" suffixes exist.
        EXPECT_FALSE(catalogue.ProductGrant(lot.lot, base + "_gold30"));
    }
    // Each lot has the discount products of the store catalogue, and only those.
    const std::pair<const char*, std::vector<int>> discounts[] = {
        {"gold120", {20, 50, 60, 80}},  {"ultimatum", {20, 50, 70}},  {"reliable_option", {20, 50, 60}},
        {"standard_set", {20, 40, 50}}, {"newbie_set", {20, 30, 50}}, {"gold1600", {20, 50}}};
    for (const auto& discount : discounts) {
        const std::string product = discount.first;
        // Found by product, so the table above need not follow the catalogue's order. The
        // discounts themselves are compared in order, smallest first.
        const auto& lot = *std::find_if(catalogue.lots.begin(), catalogue.lots.end(),
                                        [&product](const ShopLot& each) { return each.product == product; });
        EXPECT_EQ(lot.discounts, discount.second) << product;
    }
    // Removing the ads is a known product that grants nothing, so its grant is there but empty.
    // The video has no product and gets no grant at all.
    EXPECT_EQ(catalogue.ProductGrant("GooglePlay_ad", "addelete"), Grant{});
    EXPECT_FALSE(catalogue.ProductGrant("GooglePlay_video", ""));
}

TEST(ServerConfig, RunsNoPromotionButShowsAnExampleOfEachCode) {
    EXPECT_TRUE(Shipped().promotions.empty());
    // The commented examples, taken out of their comments, load as they stand.
    std::istringstream shipped(ShippedServerSettings());
    // Only lines that begin with a hash and three spaces are examples. Those four characters are
    // cut off, and ordinary comments, with fewer spaces, are passed over.
    std::string examples;
    for (std::string line; std::getline(shipped, line);)
        if (line.rfind("#   ", 0) == 0) examples += line.substr(4) + "\n";
    const ServerConfig config = ServerConfigFromText(ShippedServerSettings(), examples);
    std::vector<std::string> codes;
    for (const Promotion& promotion : config.promotions)
        codes.push_back(promotion.code);
    // The codes come back in the order the examples stand in the file, so moving one there means
    // changing this list.
    EXPECT_EQ(codes, (std::vector<std::string>{"105", "102", "104", "103"}));
}

TEST(ServerConfig, AnOverrideThatCannotBeUsedNamesItsFileAndKey) {
    // Each case pairs overrides with the start of the message they must give. Entries of a list
    // are named by their index from 0, as in promotions[0]. Text that does not parse is placed by
    // line and column: "version = " is ten characters long, so its missing value is reported at
    // 1:11.
    const struct {
        const char* overrides;
        const char* error;
    } cases[] = {
        {"versoin = \"2.0\"", "overrides: unknown setting versoin"},
        {"version = 2", "overrides: version must be a text"},
        {"version = \"two\"", "overrides: version must be a decimal number, as 1.0"},
        {"[daily]\nvideos = -1", "overrides: daily.videos must be a whole number from 0 to 10000"},
        {"[protocol]\nkey = \"c2hvcnQ=\"", "overrides: protocol.key must be base64 of 32 bytes"},
        {"[[promotions]]\nslot = 0\ncode = \"101\"\nkoef = 1\nstarts = 2027-01-01T00:00:00Z\nends = "
         "2027-01-02T00:00:00Z",
         "overrides: promotions[0].code must be one of \"102\", \"103\", \"104\" and \"105\""},
        {"[[promotions]]\nslot = 0\ncode = \"105\"\nkoef = 1\nstarts = 2027-01-01T00:00:00\nends = "
         "2027-01-02T00:00:00Z",
         "overrides: promotions[0].starts must be a date and time with its zone, as 2027-01-01T00:00:00Z"},
        {"[[promotions]]\nslot = 0\ncode = \"105\"\nkoef = 1\nimgae = \"x.png\"\nstarts = "
         "2027-01-01T00:00:00Z\nends = 2027-01-02T00:00:00Z",
         "overrides: unknown setting promotions[0].imgae"},
        {"version = ", "overrides:1:11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overrides);
        // Searching backwards from position 0 finds only a match at the very start, so a message
        // may go on after the expected part, as with a parser's own words.
        EXPECT_EQ(ErrorOf(c.overrides).rfind(c.error, 0), 0u) << ErrorOf(c.overrides);
    }
    // Shows the other side: a well-formed override is accepted and replaces the shipped value.
    EXPECT_EQ(ServerConfigFromText(ShippedServerSettings(), "version = \"1.27\"\nblocked = [\"x\"]").version, "1.27");
}

}  // namespace
}  // namespace server::testing
