// The test store: prices of the products it knows, receipts the server can check, and payments kept in the data
// folder until the game finishes them, across runs.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/sandbox/receipt.h"
#include "platform/sandbox/sandbox_payments.h"
#include "platform/sandbox/test_store_prices.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The private key the store signs with; the test derives the public key from it to check receipts.
constexpr const char* KEY = "ecvLCicD0rjG1ZWedYURx0A+GQuvLYF5dRnhjnppB44=";

// The folder and clock outlive each store, so a second Start within a test acts as a restart on
// the same data.
class TestStore : public ::testing::Test {
  protected:
    // The callbacks write into the fixture's lists: `ready` is replaced, while `completed` and
    // `failed` grow, so tests clear `completed` before a restart. In `store = Start()` the new
    // store is made before the old one is destroyed, so payments must already be on disk by then.
    std::unique_ptr<SandboxPayments> Start() {
        auto store = std::make_unique<SandboxPayments>(folder / SandboxPayments::FILE_NAME, clock, KEY);
        Payments::Listener listener;
        listener.ready = [this](const std::vector<Product>& products) { ready = products; };
        listener.completed = [this](const Payment& payment) { completed.push_back(payment); };
        listener.failed = [this](const std::string& product) { failed.push_back(product); };
        store->Initialize({"gold50", "gold50_price20", "gold_joke_free_60_8_8", "no_such_thing"}, listener);
        store->Poll();
        return store;
    }
    testing::TempFolder folder;
    ManualClock clock{1'798'761'600};
    std::vector<Product> ready;
    std::vector<Payment> completed;
    std::vector<std::string> failed;
};

TEST_F(TestStore, PricesTheProductsItKnowsAndDiscountsTheVariants) {
    auto store = Start();
    // Four products were asked for, and the unknown one is left out without an error.
    ASSERT_THAT(ready, SizeIs(3));
    EXPECT_EQ(ready[0].priceText, "$1.99");
    // 20 percent off $1.99 is 1.592, shown as $1.59.
    EXPECT_EQ(ready[1].priceText, "$1.59");
    EXPECT_EQ(ready[2].priceText, "$6.49");
    EXPECT_EQ(TestStorePrice("gold_joker_free_60_8_8_discount_50"), 3.25);
    // A price suffix without a number is not a known product, so there is no price.
    EXPECT_FALSE(TestStorePrice("gold50_price"));
}

TEST_F(TestStore, APaymentIsSignedKeptUntilFinishedAndReportedAgainAfterARestart) {
    auto store = Start();
    store->Buy("gold50");
    // Buy only puts the question; Answer settles it and Poll delivers the result to the listener.
    ASSERT_TRUE(store->Asking());
    store->Answer(true);
    store->Poll();
    ASSERT_THAT(completed, SizeIs(1));
    const Payment paid = completed[0];
    const auto receipt = VerifyReceipt(paid.receipt, ReceiptPublicKeyOf(KEY));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->productId, "gold50");
    EXPECT_EQ(receipt->transactionId, paid.transactionId);
    EXPECT_EQ(paid.isoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(paid.localizedPrice, 1.99);

    completed.clear();
    store = Start();
    // The payment was reported but not finished, so the new store reports it again under the same
    // transaction id.
    ASSERT_THAT(completed, SizeIs(1));
    EXPECT_EQ(completed[0].transactionId, paid.transactionId);
    store->Finish(paid.transactionId);
    // A later payment never reuses a transaction id, and a finished one stays gone.
    store->Buy("gold50");
    store->Answer(true);
    store->Poll();
    EXPECT_NE(completed.back().transactionId, paid.transactionId);
    store->Finish(completed.back().transactionId);
    completed.clear();
    store = Start();
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(TestStore, ACancelOrAnUnknownProductFailsAndADamagedFileIsSetAside) {
    auto store = Start();
    store->Buy("gold50");
    store->Answer(false);
    // No answer is given for this product: it fails without a question being needed.
    store->Buy("no_such_thing");
    store->Poll();
    EXPECT_THAT(failed, ElementsAre("gold50", "no_such_thing"));

    // The temporary stream closes at the end of the statement, so the broken text is in the file
    // before the store starts.
    std::ofstream(folder / SandboxPayments::FILE_NAME) << "{not json";
    completed.clear();
    store = Start();
    EXPECT_THAT(completed, IsEmpty());
    EXPECT_TRUE(store->IsReady());
    EXPECT_TRUE(std::filesystem::exists(folder / "payments.json.damaged"));
    // Payments made after it are kept where the next start looks.
    store->Buy("gold50");
    store->Answer(true);
    // There is no Poll between the answer and the restart, so the payment must be saved by the
    // time Answer returns, not when it is reported.
    store = Start();
    EXPECT_THAT(completed, SizeIs(1));
}

}  // namespace
}  // namespace platform
