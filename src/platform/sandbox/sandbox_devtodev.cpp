/*
 * Turns each analytics call into one JSON object and passes it to the record, where "event" tells
 * the kinds apart. Lists of parameters and resources become nested objects keyed by name. Nothing
 * is kept between calls, so no order is enforced and an end may be written without its start.
 */
#include "platform/sandbox/sandbox_devtodev.h"

namespace platform {
namespace {

using Event = SandboxRecord::Event;

// Starts as an object rather than a null value, so a call without parameters still writes an empty
// object.
Event Parameters(const EventParameters& parameters) {
    Event object = Event::object();
    // The visit stores whichever alternative the parameter holds, so numbers and texts keep their
    // own JSON types. A name given twice keeps its last value.
    for (const auto& parameter : parameters)
        std::visit([&object, &parameter](const auto& v) { object[parameter.name] = v; }, parameter.value);
    return object;
}

// Two resources such as 5 of "gold" and 2 of "gems" become one object with the members "gold": 5
// and "gems": 2.
Event Resources(const ResourceAmounts& resources) {
    Event object = Event::object();
    for (const auto& [name, amount] : resources)
        object[name] = amount;
    return object;
}

}  // namespace

SandboxDevtodev::SandboxDevtodev(std::filesystem::path file, const WallClock& clock, std::uintmax_t capBytes)
    : record_(std::move(file), clock, capBytes) {}

void SandboxDevtodev::Initialize(std::string appKey, std::string secretKey) {
    // The app key is written in full, but of the secret only whether it was non-empty, which keeps
    // it out of the file.
    record_.Write({{"event", "initialize"}, {"appKey", appKey}, {"secretKeyGiven", !secretKey.empty()}});
}

void SandboxDevtodev::CustomEvent(std::string name, EventParameters parameters) {
    record_.Write({{"event", "custom"}, {"name", name}, {"parameters", Parameters(parameters)}});
}

void SandboxDevtodev::StartProgressionEvent(std::string name, int difficulty) {
    record_.Write({{"event", "progressionStart"}, {"name", name}, {"difficulty", difficulty}});
}

// The name is the only link to the matching start; what was spent and earned goes into separate
// objects, so one resource may appear in both.
void SandboxDevtodev::EndProgressionEvent(std::string name, bool successfulCompletion, ResourceAmounts spent,
                                          ResourceAmounts earned) {
    record_.Write({{"event", "progressionEnd"},
                   {"name", name},
                   {"successfulCompletion", successfulCompletion},
                   {"spent", Resources(spent)},
                   {"earned", Resources(earned)}});
}

// Any type other than Earned is written as "purchased", so a further enumerator would need a case
// of its own here.
void SandboxDevtodev::CurrencyAccrual(std::int32_t amount, std::string currencyName, AccrualType type) {
    record_.Write({{"event", "currencyAccrual"},
                   {"amount", amount},
                   {"currency", currencyName},
                   {"accrualType", type == AccrualType::Earned ? "earned" : "purchased"}});
}

void SandboxDevtodev::LevelUp(std::int32_t level, ResourceAmounts resources) {
    record_.Write({{"event", "levelUp"}, {"level", level}, {"resources", Resources(resources)}});
}

void SandboxDevtodev::InAppPurchase(std::string purchaseId, std::string purchaseType, std::int32_t purchaseAmount,
                                    std::int32_t purchasePrice, std::string purchaseCurrency) {
    record_.Write({{"event", "inAppPurchase"},
                   {"purchaseId", purchaseId},
                   {"purchaseType", purchaseType},
                   {"purchaseAmount", purchaseAmount},
                   {"purchasePrice", purchasePrice},
                   {"purchaseCurrency", purchaseCurrency}});
}

// Here the price is a float, while InAppPurchase takes whole numbers for its amount and price.
void SandboxDevtodev::RealPayment(std::string paymentId, float inAppPrice, std::string inAppName,
                                  std::string inAppCurrencyISOCode) {
    record_.Write({{"event", "realPayment"},
                   {"paymentId", paymentId},
                   {"inAppPrice", inAppPrice},
                   {"inAppName", inAppName},
                   {"inAppCurrencyISOCode", inAppCurrencyISOCode}});
}

}  // namespace platform
