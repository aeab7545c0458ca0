// What the client must share with the server without asking it: the gold prices that the game shows before a
// buy, and a log that keeps the secrets and the purchases to itself.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "client_fixture.h"

namespace online::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::filesystem::path ServerSettings() {
    // The variable is optional. Without it the path is relative to the working directory, so where
    // the test is started decides whether the settings are found.
    const char* content = std::getenv("THISTLEDOWN_CONTENT");
    return std::filesystem::path(content ? content : "content") / "server.toml";
}

TEST(PriceAgreement, TheGamesPricesAreTheOnesTheServerCharges) {
    const std::filesystem::path file = ServerSettings();
    // A tree without the server's settings has nothing to compare with, so the test is skipped and
    // not failed. The macro returns from the test here.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no server settings in this tree: " << file;
    const toml::table server = toml::parse_file(file.string());
    // as_table gives null for a missing or differently typed entry, and the result is dereferenced
    // at once, so the file must hold this table.
    const toml::table& instant = *server["prices"]["instant"].as_table();
    // A fresh store holds the prices the game shows until a login brings the server's.
    platform::MemoryStore secure;
    platform::Services services;
    services.secure = &secure;
    // Installed before the scene is made and, being declared earlier, removed after the scene is
    // destroyed. The store thus has its secure storage for its whole life.
    const platform::Services::Install installed(services);
    engine::PlainAssets assets;
    engine::Scene scene(assets);
    const core::SocialManager& store = scene.Create("SocialManager").Add<core::SocialManager>();

    // Each pair ties the server's name for a buy to the field the game shows. The loop checks only
    // what is listed, so a new price has to be added here by hand.
    const std::pair<const char*, int> buys[] = {{"buy_booster_cards", store.BUY_BOOSTER_CARDS},
                                                {"buy_booster_joker", store.BUY_BOOSTER_JOKER},
                                                {"buy_booster_bandage", store.BUY_BOOSTER_BANDAGE},
                                                {"buy_booster_lock", store.BUY_BOOSTER_LOCK},
                                                {"buy_booster_liana", store.BUY_BOOSTER_LIANA},
                                                {"buy_booster_branch", store.BUY_BOOSTER_BRANCH},
                                                {"buy_booster_chain", store.BUY_BOOSTER_CHAIN},
                                                {"buy_booster_pack_3", store.BUY_BOOSTER_PACK_3},
                                                {"buy_booster_pack_4", store.BUY_BOOSTER_PACK_4},
                                                {"buy_booster_pack_5", store.BUY_BOOSTER_PACK_5},
                                                {"GoOn_X5", store.GoOn_X5},
                                                {"GoOn_X10", store.GoOn_X10},
                                                {"GoOn_Joker", store.GoOn_Joker},
                                                {"GoOn_2Joker", store.GoOn_2Joker},
                                                {"GoOn_X5Joker", store.GoOn_X5Joker},
                                                {"GoOn_X5JokerFree", store.GoOn_X5JokerFree},
                                                {"buy_life", core::SocialManager::BUY_LIFE_PRICE}};
    // A name that the settings lack yields an empty optional, which equals no price, so the check
    // fails and prints the name.
    for (const auto& [target, price] : buys)
        EXPECT_EQ(instant[target].value<int>(), price) << target;
    EXPECT_EQ(server["prices"]["undo"].value<int>(), store.undo_move_price);
    EXPECT_EQ(server["prices"]["spin"].value<int>(), store.spin_price);

    const toml::array& magic = *server["magic"].as_array();
    // The sizes are asserted first because the loop indexes the store's lists by the server's
    // count. Entries are matched by position, so both sides must also keep the same order.
    ASSERT_EQ(magic.size(), store.magic_lot.size());
    for (std::size_t k = 0; k < magic.size(); ++k) {
        EXPECT_EQ(magic[k].at_path("lot").value<std::string>(), store.magic_lot[k]);
        EXPECT_EQ(magic[k].at_path("price").value<int>(), store.magic_price[k]);
    }
    const toml::array& lots = *server["lots"].as_array();
    ASSERT_EQ(lots.size(), store.itemsLot.size());
    for (std::size_t i = 0; i < lots.size(); ++i) {
        SCOPED_TRACE(store.itemsLot[i]);
        // The server's key is bare and the game's carries the shop's prefix: reliable_option there
        // is GooglePlay_reliable_option here.
        EXPECT_EQ("GooglePlay_" + lots[i].at_path("key").value_or(std::string()), store.itemsLot[i]);
        EXPECT_EQ(lots[i].at_path("gold").value<int>(), store.itemsGold[i]);
        // A missing price becomes -1, which matches no real one. The float comparison forgives the
        // last digits of rounding when a decimal is read.
        EXPECT_FLOAT_EQ(lots[i].at_path("price").value_or(-1.0f), store.itemsPrice[i]);
    }
}

class QuietLog : public ClientTest {};

TEST_F(QuietLog, NoLineHoldsASecretAnAuthKeyOrAPurchase) {
    constexpr std::string_view LOT = "GooglePlay_reliable_option", TRANSACTION = "GPA.3351-7730", SIG = "eyJzaWduZWQi";
    const Reply newAccount = With(LoginReply(), {{"uid", "5678"}, {"firstname", "Ann"}, {"lastname", "Lee"}});
    // Logging in first gives the client a session key, one of the secrets looked for at the end.
    Answered("login", Answer::Body(Body(newAccount)), client().Login({}));
    // Set by hand, since the login above went through the client and not through the store.
    store().isConnected = true;
    http.Give("gold", Answer::Body(Body(GoldReply())));
    // The second purchase gets a reply that isn't a proper body, so the lines logged on the
    // failing path are searched as well as those of a success.
    http.Give("gold", Answer::Body("version=1.27&gold"));
    store().BuyGold(std::string(LOT), std::string(TRANSACTION), std::string(SIG));
    store().BuyGold(std::string(LOT), std::string(TRANSACTION), std::string(SIG));
    Frames(2);
    http.Give("wheel", Answer::Body(Body(With(MagicReply(), {{"gold", "3"}}))));
    store().WheelData("wheel_gold_2");
    Answered("use", Answer::Body(Body(MagicReply())), client().UseData("buy_booster_back"));
    RunFor(1.2);
    // Without this check the search below would pass just as well if no purchase had been sent and
    // nothing about it logged.
    ASSERT_GE(http.UrlsOf("gold").size(), 2u) << "both purchases were sent";

    // Gathered after the calls, so that AuthKey is the one the client ended up with.
    const std::string secrets[] = {std::string(APP_SECRET),  std::string(KEY), std::string(IV),
                                   std::string(AUTH_KEY),    client().AuthKey, std::string(LOT),
                                   std::string(TRANSACTION), std::string(SIG)};
    for (const std::string& line : lines)
        for (const std::string& secret : secrets)
            EXPECT_THAT(line, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace online::testing
