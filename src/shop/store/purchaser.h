#pragma once
/// The store side of the shop, one component on the object "GameManager": it picks the product that a shop lot or
/// an offer pack is sold as (a running promotion of slot "0" picks a variant), asks the payment service to sell it,
/// and has every completed payment credited by the game server. The lot credited follows from the product paid
/// for. A payment is finished with the store only once the server has answered its credit with a balance; until
/// then the store keeps it and reports it again at the next start, where its credit waits for a login. Each
/// payment is counted and reported to analytics once, when its credit is answered.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/payments.h"
#include "shop/store/product_ids.h"

namespace shop {

class Purchaser : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "GameManager";
    static constexpr const char* AD_REMOVAL_BUTTON = "BuyButton7";
    static constexpr const char* AD_DELETE_KEY = "ad_delete";

    /// Product id to the store's localised price text; empty until the store is ready.
    static inline std::map<std::string, std::string> allPrices;
    /// The purchaser of the scene, which the buy buttons and the price texts use; set when it starts.
    static inline Purchaser* Instance = nullptr;

    /// The lot of the purchase last started, as the buy operations remember it.
    std::string lot;
    std::string transactionID;

    /// Starts the payment service when it is neither starting nor ready.
    void InitializePurchasing();

    void BuyGold1600(const std::string& lotName) { BuyLot(0, lotName); }
    void BuyGold760(const std::string& lotName) { BuyLot(1, lotName); }
    void BuyGold240(const std::string& lotName) { BuyLot(2, lotName); }
    void BuyGold120(const std::string& lotName) { BuyLot(3, lotName); }
    void BuyGold50(const std::string& lotName) { BuyLot(4, lotName); }
    void BuyAdDelete(const std::string& lotName);
    void BuyUltimatum(const std::string& lotName) { BuyLot(7, lotName); }
    void BuyReliableOption(const std::string& lotName) { BuyLot(8, lotName); }
    void BuySensibleApproach(const std::string& lotName) { BuyLot(9, lotName); }
    void BuyStandardSet(const std::string& lotName) { BuyLot(10, lotName); }
    void BuyNewbieSet(const std::string& lotName) { BuyLot(11, lotName); }
    /// A real-money offer pack by its name, as "GoldMagic_3c".
    void BuyOffer(const std::string& packName);
    /// The buy operation of a shop lot, by its index.
    void BuyLot(int lotIndex, const std::string& lotName);

    /// The product that lot i is sold as under the promotion of slot "0".
    static std::string ProductOfLot(int lotIndex);

    /// Called by the payment service.
    void OnPricesReady(const std::vector<platform::Product>& products);
    void OnPurchase(const platform::Payment& payment);
    void OnPurchaseFailed(const std::string& productId);
    /// The server answered the credit of a transaction with a balance.
    void OnCreditSettled(const std::string& transactionId);

    /// Payments reported by the store and not yet finished, by transaction id.
    std::size_t PendingCount() const { return pending_.size(); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Credit {
        platform::Payment payment;
        ProductMeaning meaning;
        std::string lot;
        /// Sent to the server in this run.
        bool sent = false;
    };

    void Ask(const std::string& product);
    /// Sends the credit now, or leaves it for a login when it came back from an earlier run.
    void SendWhenLoggedIn(Credit& credit, bool fresh);
    void SendCredit(Credit& credit);
    void PurchaseAnalytics(const Credit& credit) const;

    std::map<std::string, Credit> pending_;
    /// Products asked for in this run and not yet paid or failed.
    std::multiset<std::string> asked_;
};

}  // namespace shop
