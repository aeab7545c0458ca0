#pragma once
/// The app store's payment service: once ready it lists the products it sells with their localised prices, buys a
/// product by id in its own dialog, and reports each completed payment until the game says it is done with it. A
/// payment that the game never finished is reported again after the next start.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    /// The price as the store shows it, with its currency sign.
    std::string priceText;
};

struct Payment {
    std::string productId;
    std::string transactionId;
    /// The store's signed receipt, which the game server checks.
    std::string receipt;
    /// The price in the player's currency, and that currency's ISO code.
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string productType;
};

class Payments {
  public:
    struct Listener {
        /// The products that the store knows of those asked for.
        std::function<void(const std::vector<Product>&)> ready;
        /// A completed payment, new or left unfinished before; it comes again after a restart until Finish.
        std::function<void(const Payment&)> completed;
        /// The player cancelled, or the store could not sell the product.
        std::function<void(const std::string& productId)> failed;
    };

    virtual ~Payments() = default;
    /// Starts the service with the products to sell; nothing happens when it is starting or ready.
    virtual void Initialize(std::vector<std::string> productIds, Listener listener) = 0;
    virtual bool IsReady() const = 0;
    virtual void Buy(const std::string& productId) = 0;
    /// The game has what the payment gave; the store forgets it.
    virtual void Finish(const std::string& transactionId) = 0;
};

}  // namespace platform
