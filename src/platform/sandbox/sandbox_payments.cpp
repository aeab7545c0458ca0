/*
 * Runs a purchase in steps whose results reach the listener only through Poll. Initialize queues
 * the ready report, Buy opens one question at a time, Answer turns a yes into a kept payment, and
 * Finish removes it. Store saves the unfinished payments together with the transaction counter,
 * and the constructor reads both back. The app has to go on calling Poll, or the listener hears
 * nothing.
 */
#include "platform/sandbox/sandbox_payments.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/sandbox/receipt.h"
#include "platform/sandbox/test_store_prices.h"

namespace platform {
namespace {

constexpr const char* AD_REMOVAL_PRODUCT = "addelete";
constexpr const char* CONSUMABLE = "Consumable";
constexpr const char* NON_CONSUMABLE = "NonConsumable";

nlohmann::json ToJson(const Payment& payment) {
    return {{"productId", payment.productId},
            {"transactionId", payment.transactionId},
            {"receipt", payment.receipt},
            {"localizedPrice", payment.localizedPrice},
            {"isoCurrencyCode", payment.isoCurrencyCode},
            {"productType", payment.productType}};
}

// Throws when a member is missing or has the wrong type; Load catches that and treats the whole
// file as damaged.
Payment FromJson(const nlohmann::json& json) {
    Payment payment;
    payment.productId = json.at("productId").get<std::string>();
    payment.transactionId = json.at("transactionId").get<std::string>();
    payment.receipt = json.at("receipt").get<std::string>();
    payment.localizedPrice = json.at("localizedPrice").get<double>();
    payment.isoCurrencyCode = json.at("isoCurrencyCode").get<std::string>();
    payment.productType = json.at("productType").get<std::string>();
    return payment;
}

}  // namespace

SandboxPayments::SandboxPayments(std::filesystem::path file, const WallClock& clock, std::string receiptKey)
    : file_(std::move(file)), clock_(clock), receiptKey_(std::move(receiptKey)) {
    Load();
}

void SandboxPayments::Load() {
    std::ifstream in(file_);
    // A file that cannot be opened leaves the counter at 0 and nothing unfinished.
    if (!in) return;
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        sequence_ = json.at("sequence").get<long long>();
        for (const auto& payment : json.at("unfinished"))
            unfinished_.push_back(FromJson(payment));
    } catch (const std::exception& failure) {
        // The damaged file is moved aside for a person to read, and the store starts afresh beside it.
        engine::Log::Error("Test store: {} cannot be read: {}", file_.string(), failure.what());
        // The loop may have added some payments before a later one failed, so the partial list is
        // dropped.
        unfinished_.clear();
        std::filesystem::path aside = file_;
        aside += ".damaged";
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
    }
}

void SandboxPayments::Store() const {
    nlohmann::json json = {{"sequence", sequence_}, {"unfinished", nlohmann::json::array()}};
    for (const Payment& payment : unfinished_)
        json["unfinished"].push_back(ToJson(payment));
    // Written beside and then moved over, so that a kill leaves the old file or the new one, never half of one.
    std::filesystem::path next = file_;
    next += ".next";
    {
        std::ofstream out(next, std::ios::trunc);
        out << json.dump();
        out.flush();
        // After a failed write the rename is skipped, and the previous file stays as it was.
        if (!out) {
            engine::Log::Error("Test store: {} cannot be written", next.string());
            return;
        }
    }
    std::error_code failed;
    std::filesystem::rename(next, file_, failed);
    if (failed) engine::Log::Error("Test store: {} cannot be written: {}", file_.string(), failed.message());
}

void SandboxPayments::Later(std::function<void()> call) {
    held_.push_back(std::move(call));
}

void SandboxPayments::Poll() {
    std::deque<std::function<void()>> due;
    // The calls are taken out first, because a listener may call Buy and so queue another; that
    // one lands in the emptied queue and waits for the next Poll.
    due.swap(held_);
    for (auto& call : due)
        call();
}

void SandboxPayments::Initialize(std::vector<std::string> productIds, Listener listener) {
    // A second call is ignored whole, its products and listener included.
    if (initialized_) return;
    initialized_ = true;
    listener_ = std::move(listener);
    products_ = std::move(productIds);
    // Products without a price are left out of the report. The unfinished payments are walked as a
    // copy, since the listener may call Finish, which erases from unfinished_.
    Later([this] {
        std::vector<Product> known;
        for (const std::string& id : products_)
            if (const auto price = TestStorePrice(id)) known.push_back({id, TestStorePriceText(*price)});
        // Set before the listener is told, so that a Buy made from inside the ready call is
        // accepted.
        ready_ = true;
        if (listener_.ready) listener_.ready(known);
        // What was paid and never finished comes again, as a store does after a restart.
        for (const Payment& payment : std::vector<Payment>(unfinished_))
            if (listener_.completed) listener_.completed(payment);
    });
}

void SandboxPayments::Buy(const std::string& productId) {
    const bool known = std::find(products_.begin(), products_.end(), productId) != products_.end();
    // A refused purchase reports its failure at the next Poll and leaves a question that is
    // already open untouched.
    if (!ready_ || !known || !TestStorePrice(productId) || asking_) {
        Later([this, productId] {
            if (listener_.failed) listener_.failed(productId);
        });
        return;
    }
    // Set before the dialog is asked for, so that askPurchase may call Answer at once.
    asking_ = productId;
    if (askPurchase) askPurchase(productId, TestStorePriceText(*TestStorePrice(productId)));
}

void SandboxPayments::Answer(bool pay) {
    if (!asking_) return;
    // Takes the product and closes the question in one step, so a second Answer does nothing and a
    // new Buy can open.
    const std::string productId = *std::exchange(asking_, std::nullopt);
    if (!pay) {
        Later([this, productId] {
            if (listener_.failed) listener_.failed(productId);
        });
        return;
    }
    Payment payment;
    payment.productId = productId;
    // The counter keeps ids apart within one second: at 1700000000 with sequence_ at 4 this gives
    // "test-1700000000-5", and Store then saves the 5.
    payment.transactionId = fmt::format("test-{}-{}", clock_.UnixSeconds(), ++sequence_);
    payment.receipt = SignReceipt({productId, payment.transactionId, clock_.UnixSeconds()}, receiptKey_);
    payment.localizedPrice = *TestStorePrice(productId);
    payment.isoCurrencyCode = CURRENCY;
    payment.productType = productId == AD_REMOVAL_PRODUCT ? NON_CONSUMABLE : CONSUMABLE;
    unfinished_.push_back(payment);
    // Kept before it is reported: a kill from here on still finds it at the next start.
    Store();
    Later([this, payment] {
        if (listener_.completed) listener_.completed(payment);
    });
}

void SandboxPayments::Finish(const std::string& transactionId) {
    const auto found = std::find_if(unfinished_.begin(), unfinished_.end(),
                                    [&](const Payment& payment) { return payment.transactionId == transactionId; });
    // An unknown or already finished id changes nothing, and the file is not written again.
    if (found == unfinished_.end()) return;
    unfinished_.erase(found);
    Store();
}

}  // namespace platform
