#pragma once
/// A stand-in for the first analytics service: it sends nothing, and writes each report as a JSON line to
/// "devtodev.jsonl" in the data folder, bounded in size. The secret key is only noted as given.
#include "platform/analytics_service.h"
#include "platform/sandbox/sandbox_record.h"

namespace platform {

class SandboxDevtodev : public DevtodevService {
  public:
    static constexpr const char* FILE_NAME = "devtodev.jsonl";

    SandboxDevtodev(std::filesystem::path file, const WallClock& clock,
                    std::uintmax_t capBytes = JsonLinesFile::DEFAULT_CAP_BYTES);

    void Initialize(std::string appKey, std::string secretKey) override;
    void CustomEvent(std::string name, EventParameters parameters) override;
    void StartProgressionEvent(std::string name, int difficulty) override;
    void EndProgressionEvent(std::string name, bool successfulCompletion, ResourceAmounts spent,
                             ResourceAmounts earned) override;
    void CurrencyAccrual(std::int32_t amount, std::string currencyName, AccrualType type) override;
    void LevelUp(std::int32_t level, ResourceAmounts resources) override;
    void InAppPurchase(std::string purchaseId, std::string purchaseType, std::int32_t purchaseAmount,
                       std::int32_t purchasePrice, std::string purchaseCurrency) override;
    void RealPayment(std::string paymentId, float inAppPrice, std::string inAppName,
                     std::string inAppCurrencyISOCode) override;

    const SandboxRecord& record() const { return record_; }

  private:
    SandboxRecord record_;
};

}  // namespace platform
