#pragma once
/// The two analytics services that the game reports to. The first counts custom events with ordered parameters,
/// level progressions with the resources spent and earned, currency accruals and level-ups; the second counts
/// design events (with or without a value), progression events and resource flows. Neither answers: a report is
/// sent, or queued by the service, and the caller goes on.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A parameter of a custom event: a text or a whole number, kept in the order given.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int32_t> value;
};
using EventParameters = std::vector<EventParameter>;
/// Resources by name, in the order given.
using ResourceAmounts = std::vector<std::pair<std::string, std::int32_t>>;

enum class AccrualType { Earned, Purchased };

class DevtodevService {
  public:
    virtual ~DevtodevService() = default;
    /// The secret key is a credential: a backend never writes it out in the clear.
    virtual void Initialize(std::string appKey, std::string secretKey) = 0;
    virtual void CustomEvent(std::string name, EventParameters parameters) = 0;
    virtual void StartProgressionEvent(std::string name, int difficulty) = 0;
    virtual void EndProgressionEvent(std::string name, bool successfulCompletion, ResourceAmounts spent,
                                     ResourceAmounts earned) = 0;
    virtual void CurrencyAccrual(std::int32_t amount, std::string currencyName, AccrualType type) = 0;
    virtual void LevelUp(std::int32_t level, ResourceAmounts resources) = 0;
    /// Something bought with a game currency (gold) or earned for one (a video).
    virtual void InAppPurchase(std::string purchaseId, std::string purchaseType, std::int32_t purchaseAmount,
                               std::int32_t purchasePrice, std::string purchaseCurrency) = 0;
    /// A payment of real money in the store.
    virtual void RealPayment(std::string paymentId, float inAppPrice, std::string inAppName,
                             std::string inAppCurrencyISOCode) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;
    /// The service's keys come with its own settings.
    virtual void Initialize() = 0;
    virtual void DesignEvent(std::string name) = 0;
    virtual void DesignEvent(std::string name, double value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string progression) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string currency, float amount, std::string itemType,
                               std::string itemId) = 0;
    /// A payment of real money, `amount` in hundredths of the currency.
    virtual void BusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                               std::string cartType) = 0;
};

}  // namespace platform
