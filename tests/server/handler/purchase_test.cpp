// Purchases credited on the store's signed receipt, each once, and gold videos within their daily limit.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Buys lots with receipts signed by the test's own key and checks what each one credits. The
// request names a lot and a transaction, the receipt names a product and a transaction, and gold
// is paid only when they agree. Videos take the same route with an empty receipt and are held back
// by a daily count instead. A transaction can be credited once, so tests that expect a payment
// need an id not used before, and the refusal tests check that a failed attempt leaves the id
// free.
class Purchase : public ServerFixture {};

TEST_F(Purchase, TheReceiptsProductDecidesWhatTheLotGives) {
    // One lot can be sold as several products: gold120 gives 60, gold120_gold20 gives a fifth
    // more, 72, and gold120_gold50 gives half more, 90, while gold120_price60 gives the plain 60.
    // A new player already holds one obstacle remover, so 13 means that 12 were added.
    const struct {
        const char* lot;
        const char* product;
        int gold;
        const char* result;
        const char* freeCards;  // obstacle removers held after
    } cases[] = {
        {"GooglePlay_gold_4", "gold120", 60, "gold", "1"},
        {"GooglePlay_gold_4", "gold120_gold20", 72, "gold", "1"},
        {"GooglePlay_gold_4", "gold120_gold50", 90, "gold", "1"},
        {"GooglePlay_gold_4", "gold120_price60", 60, "gold", "1"},
        {"AppStore_gold_1", "gold1600_gold50", 2250, "gold", "1"},
        {"GooglePlay_newbie_set", "newbie_set_gold50", 38, "booster", "2"},
        {"GooglePlay_ultimatum", "ultimatum_price70", 1350, "booster", "11"},
        {"GoldJokerFree_2p", "gold_joker_free_200_12_12", 200, "booster", "13"},
        {"GoldFree_3p", "goldf_free_600_20", 600, "booster", "21"},
        {"Gold_1c", "gold_20", 20, "gold", "1"},
    };
    int transaction = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        const Device device = NewPlayer();
        // Transactions are remembered across players, so a repeated id would credit nothing even
        // to a new device.
        const std::string id = "t-" + std::to_string(++transaction);
        const auto reply = Read(device.Buy(c.lot, id, StoreReceipt(c.product, id)));
        EXPECT_EQ(reply.at("gold"), std::to_string(30 + c.gold));
        EXPECT_EQ(reply.at("result"), c.result);
        EXPECT_EQ(reply.at("is_payment"), "1");
        if (std::string(c.result) == "booster") {
            EXPECT_EQ(reply.at("magic_c3"), c.freeCards);
        }
    }
}

TEST_F(Purchase, AReceiptThatDoesNotMatchCreditsNothing) {
    const Device device = NewPlayer();
    // A second key pair gives a receipt that is well formed and properly signed, just not by the
    // key the server expects.
    const platform::ReceiptKeys stranger = platform::GenerateReceiptKeys();
    std::string tampered = StoreReceipt("gold120", "t-1");
    // The fourth character becomes A, or B if it was A already, so the receipt is certain to
    // change.
    tampered[3] = tampered[3] == 'A' ? 'B' : 'A';
    // Each request is sent as transaction t-1. The receipts fail by signature, by transaction, by
    // a product that does not belong to the lot, or by not being receipts. Gold escapes the
    // receipt, so the text with &gold=9999 stays one value and adds no field to the query.
    const struct {
        const char* what;
        std::string lot;
        std::string receipt;
    } cases[] = {
        {"signed by another key", "GooglePlay_gold_4",
         platform::SignReceipt({"gold120", "t-1", START}, stranger.privateKey)},
        {"changed after signing", "GooglePlay_gold_4", tampered},
        {"for another transaction", "GooglePlay_gold_4", StoreReceipt("gold120", "t-2")},
        {"for a bigger lot", "GooglePlay_gold_4", StoreReceipt("gold1600", "t-1")},
        {"for a variant the lot lacks", "GooglePlay_gold_4", StoreReceipt("gold120_price30", "t-1")},
        {"for a pack under another name", "GoldMagic_1c", StoreReceipt("gold_magic_550_8", "t-1")},
        {"for a pack sold for gold", "XJoker_1c", StoreReceipt("gold_20", "t-1")},
        {"none", "GooglePlay_gold_4", ""},
        {"not a receipt", "GooglePlay_gold_4", "not.a=receipt&gold=9999"},
        {"for an unknown lot", "GooglePlay_gold_9", StoreReceipt("gold120", "t-1")},
    };
    // One device runs through the whole table, so gold credited wrongly in one case would also
    // show in the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = Read(device.Buy(c.lot, "t-1", c.receipt));
        EXPECT_EQ(reply.at("result"), "refused");
        EXPECT_EQ(reply.at("gold"), "30");
        EXPECT_EQ(reply.at("is_payment"), "0");
    }
    // None of them used the transaction up.
    EXPECT_EQ(Read(device.Buy("GooglePlay_gold_4", "t-1", StoreReceipt("gold120", "t-1")))["gold"], "90");
}

// The first purchase adds 200 gold for 230. Sent again by the buyer, it gets the normal "gold"
// result with the balance unchanged, so a device that missed the first reply can repeat the
// request without being paid twice. Another player sending the same receipt gets nothing.
TEST_F(Purchase, ATransactionIsCreditedOnceWhoeverSendsItAgain) {
    const Device buyer = NewPlayer();
    const std::string receipt = StoreReceipt("gold240", "t-7");
    EXPECT_EQ(Read(buyer.Buy("GooglePlay_gold_3", "t-7", receipt))["gold"], "230");
    const auto replay = Read(buyer.Buy("GooglePlay_gold_3", "t-7", receipt));
    EXPECT_EQ(replay.at("gold"), "230");
    EXPECT_EQ(replay.at("result"), "gold");
    const auto other = Read(NewPlayer().Buy("GooglePlay_gold_3", "t-7", receipt));
    EXPECT_EQ(other.at("gold"), "30");
    EXPECT_EQ(other.at("is_payment"), "0");
    // The server starts anew here, so the balance of 230 shows that used transactions outlive a
    // restart.
    Start();
    EXPECT_EQ(Read(buyer.Buy("GooglePlay_gold_3", "t-7", receipt))["gold"], "230");
}

TEST_F(Purchase, TheAdRemovalIsRememberedForTheNextLogin) {
    const Device device = NewPlayer();
    EXPECT_EQ(Read(device.Login())["ad"], "0");
    const auto reply = Read(device.Buy("GooglePlay_ad", "t-ad", StoreReceipt("addelete", "t-ad")));
    // This lot adds no gold, yet its result is "gold" like that of a plain gold purchase. What it
    // gives shows in the ad field of the next login.
    EXPECT_EQ(reply.at("gold"), "30");
    EXPECT_EQ(reply.at("result"), "gold");
    EXPECT_EQ(Read(device.Login())["ad"], "1");
}

TEST_F(Purchase, APayloadThatDoesNotDecipherIsRefused) {
    const Device device = NewPlayer();
    const std::string receipt = StoreReceipt("gold120", "t-1");
    // The receipt is a good one for gold120, so the payload is what fails: data that Data did not
    // encrypt, text that is not JSON, JSON broken by a stray quote, and JSON without a transaction
    // id.
    for (const std::string& query :
         {device.Query("gold", {{"target", "buy_gold"}, {"data", "bm90IGNpcGhlcg%3d%3d"}, {"sig", receipt}}),
          device.Gold("buy_gold", "not json", receipt),
          device.Gold("buy_gold", R"({"lot":"GooglePlay_gold_4","transactionID":"t"1","platform":""})", receipt),
          device.Gold("buy_gold", R"({"lot":"GooglePlay_gold_4","platform":"GooglePlay"})", receipt)}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Read(query)["result"], "refused");
    }
    EXPECT_EQ(Gold(device), 30);
}

TEST_F(Purchase, VideosPayTheVideoLotsGoldThreeTimesADay) {
    const Device device = NewPlayer();
    // Each video adds 2 gold without a receipt, so the balance goes 32, 34, 36 before the fourth
    // is refused.
    for (int video = 1; video <= 3; ++video)
        EXPECT_EQ(Read(device.Buy("GooglePlay_video", "video-1798761600-" + std::to_string(video), ""))["gold"],
                  std::to_string(30 + 2 * video));
    EXPECT_EQ(Read(device.Buy("GooglePlay_video", "video-1798761600-4", ""))["result"], "refused");
    EXPECT_EQ(Gold(device), 36);
    // A video of the same id is credited once, while another player's video may share it.
    clock.Advance(24 * HOUR);
    // A new day has room for videos again, so only the repeated id keeps the balance at 36. A
    // repeat is answered with "gold", not with a refusal.
    const auto replay = Read(device.Buy("GooglePlay_video", "video-1798761600-1", ""));
    EXPECT_EQ(replay.at("gold"), "36");
    EXPECT_EQ(replay.at("result"), "gold");
    EXPECT_EQ(Read(NewPlayer().Buy("GooglePlay_video", "video-1798761600-1", ""))["gold"], "32");
    // The transaction id must have the form of a video id. Without a receipt, any other id is
    // refused.
    EXPECT_EQ(Read(device.Buy("GooglePlay_video", "not-a-video", ""))["result"], "refused");
}

}  // namespace
}  // namespace server::testing
