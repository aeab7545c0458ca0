#pragma once
/// A stand-in for the app store's payment service: no money moves. A purchase asks the player, on a dialog that the
/// app supplies and that says plainly it is a test store, whether to pay; a paid purchase gets a transaction id and a
/// receipt signed with the stand-in's key, which the game server checks. Payments that the game has not finished are
/// kept in "payments.json" in the data folder, written before they are reported, so that they survive a kill and are
/// reported again after the next start. Answers are held until the next Poll, as a real store's come in a later frame.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/payments.h"

namespace platform {

class SandboxPayments : public Payments {
  public:
    static constexpr const char* FILE_NAME = "payments.json";
    static constexpr const char* CURRENCY = "USD";

    SandboxPayments(std::filesystem::path file, const WallClock& clock, std::string receiptKey);

    void Initialize(std::vector<std::string> productIds, Listener listener) override;
    bool IsReady() const override { return ready_; }
    void Buy(const std::string& productId) override;
    void Finish(const std::string& transactionId) override;

    /// Delivers the answers held since the last call, in order.
    void Poll();

    /// Shows the purchase dialog for a product and its price text; the dialog answers through Answer. Without one a
    /// purchase waits until Answer is called.
    std::function<void(const std::string& productId, const std::string& priceText)> askPurchase;
    bool Asking() const { return asking_.has_value(); }
    /// The player's answer on the dialog: pay, or cancel.
    void Answer(bool pay);

    /// The payments reported and not yet finished, oldest first.
    const std::vector<Payment>& Unfinished() const { return unfinished_; }

  private:
    void Later(std::function<void()> call);
    void Load();
    void Store() const;

    std::filesystem::path file_;
    const WallClock& clock_;
    std::string receiptKey_;
    Listener listener_;
    bool initialized_ = false;
    bool ready_ = false;
    std::vector<std::string> products_;
    std::vector<Payment> unfinished_;
    /// Numbers the transactions of this data folder, across runs.
    long long sequence_ = 0;
    std::optional<std::string> asking_;
    std::deque<std::function<void()>> held_;
};

}  // namespace platform
