/*
 * Carries a purchase from a buy call to a finished payment. Buy operations settle on a product id
 * and hand it to Ask, which notes it in asked_ and calls the payment service. The service answers
 * through the listener set in InitializePurchasing: OnPurchase turns the payment into a Credit in
 * pending_, SendCredit passes it to the server, and OnCreditSettled reports it, drops it and
 * finishes it with the store. Update sends the credits that had to wait for a login.
 */
#include "shop/store/purchaser.h"

#include <cmath>

#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "core/roles/offer_prices.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "online/network_api.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "shop/offers/offer.h"
#include "shop/window/buy_button_state.h"

namespace shop {
namespace {

constexpr std::string_view MORE_GOLD = "105";
constexpr std::string_view CHEAPER_ALL = "102";
constexpr std::string_view CHEAPER_FIRST_TWO = "104";
// Lots 0 and 1 are the two that get the lower price.
constexpr int CHEAPER_FIRST_TWO_LOTS = 2;
constexpr float PERCENT = 100;
constexpr int HUNDREDTHS = 100;

platform::Payments* Payments() {
    return platform::Services::Current().payments;
}

/// Round half to even, as the promotion's factors are meant.
int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// The prices belong to one run of the game.
const engine::StaticReset reset([] {
    Purchaser::allPrices.clear();
    Purchaser::Instance = nullptr;
});

}  // namespace

// The settlement handler is in place before the payment service starts, because the service may
// report payments kept from an earlier run as soon as it does. The handler holds a reference it
// checks at each call, so an answer that comes after this component is gone does nothing.
void Purchaser::Start() {
    Instance = this;
    online::NetworkApi::CreditSettled = [self = engine::RefTo(*this)](const std::string& transaction) {
        if (Purchaser* purchaser = self.TryGet()) purchaser->OnCreditSettled(transaction);
    };
    InitializePurchasing();
}

void Purchaser::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    online::NetworkApi::CreditSettled = nullptr;
}

// May be called repeatedly, as GetLocalPriceValue does for each missing price; once the service is
// ready it returns at once. The listener's callbacks can outlive this component and so check their
// reference before use.
void Purchaser::InitializePurchasing() {
    platform::Payments* payments = Payments();
    if (!payments || payments->IsReady()) return;
    const engine::Ref<Purchaser> self = engine::RefTo(*this);
    platform::Payments::Listener listener;
    listener.ready = [self](const std::vector<platform::Product>& products) {
        if (Purchaser* purchaser = self.TryGet()) purchaser->OnPricesReady(products);
    };
    listener.completed = [self](const platform::Payment& payment) {
        if (Purchaser* purchaser = self.TryGet()) purchaser->OnPurchase(payment);
    };
    listener.failed = [self](const std::string& product) {
        if (Purchaser* purchaser = self.TryGet()) purchaser->OnPurchaseFailed(product);
    };
    payments->Initialize(AllProductIds(), std::move(listener));
}

// Gives the base product unless the promotion of slot "0" names a variant that the lot really has.
// An unknown lot gives an empty string, which BuyLot takes as nothing to buy.
std::string Purchaser::ProductOfLot(int lotIndex) {
    const LotProducts* family = LotFamily(lotIndex);
    if (!family) return {};
    const std::string base(family->base);
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store || family->base == AD_REMOVAL_PRODUCT) return base;
    const auto slot = store->ActionData.find("0");
    if (slot == store->ActionData.end()) return base;
    const core::ActionData& promotion = slot->second;
    const float koef = promotion.Koefs[static_cast<std::size_t>(lotIndex)];
    if (promotion.Code == MORE_GOLD) {
        // Here koef multiplies the gold: 1.5 gives 150, which is 100 + BONUS_50, and so the
        // "_gold50" variant. Other factors than 1.2 and 1.5, rounded to whole percents, leave the
        // base product.
        const int bonus = RoundEven(koef * PERCENT);
        if (bonus == static_cast<int>(PERCENT) + BONUS_50) return BonusProduct(*family, BONUS_50);
        if (bonus == static_cast<int>(PERCENT) + BONUS_20) return BonusProduct(*family, BONUS_20);
        return base;
    }
    if (promotion.Code == CHEAPER_ALL || (promotion.Code == CHEAPER_FIRST_TWO && lotIndex < CHEAPER_FIRST_TWO_LOTS)) {
        // Here koef is the share of the price still paid. Storing the product in a float rounds it
        // before the cut to a whole number, so 0.7 gives 70 and thus 30 percent off, not 69 and
        // 31. Lot 11 then sells "newbie_set_price30", while lot 0 has no such variant and keeps
        // its base.
        const float hundredths = koef * PERCENT;
        const int percent = static_cast<int>(PERCENT) - static_cast<int>(hundredths);
        for (const int discount : family->discounts)
            if (discount == percent) return DiscountProduct(*family, percent);
    }
    return base;
}

void Purchaser::Ask(const std::string& product) {
    platform::Payments* payments = Payments();
    if (!payments) {
        engine::Log::Warning("Purchaser: no payment service");
        return;
    }
    // Noted before Buy, so that an answer given during the call already counts as a purchase of
    // this run.
    asked_.insert(product);
    payments->Buy(product);
}

void Purchaser::BuyLot(int lotIndex, const std::string& lotName) {
    lot = lotName;
    const std::string product = ProductOfLot(lotIndex);
    if (!product.empty()) Ask(product);
}

void Purchaser::BuyAdDelete(const std::string& lotName) {
    lot = lotName;
    Ask(std::string(AD_REMOVAL_PRODUCT));
}

void Purchaser::BuyOffer(const std::string& packName) {
    lot = packName;
    // "GoldMagic_3c" is cut at its last underscore to "GoldMagic", which has to be the name of a
    // store offer. A name without an underscore is compared whole.
    const std::size_t cut = packName.rfind('_');
    const std::string prefix = packName.substr(0, cut);
    bool storeOffer = false;
    for (int offer = FIRST_STORE_OFFER; offer < OFFER_COUNT; ++offer)
        storeOffer = storeOffer || OfferNameText(static_cast<OfferName>(offer)) == prefix;
    if (!storeOffer) {
        engine::Log::Error("### Unable Purchase Offer - Wrong PackName!");
        return;
    }
    const auto pack = PackByName(packName);
    if (!pack) return;
    // Relies on PackByName giving a pack of the offer just matched, since PackProduct has no value
    // for offers below the store offers.
    Ask(std::string(*PackProduct(*pack)));
}

void Purchaser::OnPricesReady(const std::vector<platform::Product>& products) {
    for (const platform::Product& product : products)
        allPrices[product.id] = product.priceText;
    engine::Log::Info("Purchaser: {} price texts", products.size());
    // Called after the texts are stored, so that whatever is rebuilt reads the new prices.
    if (auto* prices = scene().FindOfType<core::OfferPrices>()) prices->PriceUpdate();
}

void Purchaser::OnPurchaseFailed(const std::string& productId) {
    // Erases one entry through its iterator; erasing by value would also drop other requests for
    // the same product.
    if (const auto asked = asked_.find(productId); asked != asked_.end()) asked_.erase(asked);
    engine::Log::Info("Purchaser: a purchase was cancelled or failed");
}

void Purchaser::OnPurchase(const platform::Payment& payment) {
    transactionID = payment.transactionId;
    const auto asked = asked_.find(payment.productId);
    // A payment is fresh when its product was asked for in this run. One that the store reports
    // again from an earlier run finds no request here and has to wait for a login.
    const bool fresh = asked != asked_.end();
    if (fresh) asked_.erase(asked);
    // A repeated report of a payment still awaiting its credit stops here, so it is neither stored
    // nor sent twice.
    if (pending_.count(payment.transactionId)) return;

    const auto meaning = MeaningOfProduct(payment.productId);
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!meaning || !store) {
        // Nothing of the game's: it can never be credited, so the store may forget it.
        engine::Log::Error("Purchaser: a payment of an unknown product is finished without credit");
        // A known product that arrives while there is no SocialManager is not finished, so the
        // store keeps the payment and can report it again.
        if (meaning == std::nullopt && Payments()) Payments()->Finish(payment.transactionId);
        return;
    }
    Credit credit{payment, *meaning, {}, false};
    credit.lot = meaning->lot ? store->itemsLot[static_cast<std::size_t>(*meaning->lot)] : PackName(meaning->pack);
    if (payment.productId == AD_REMOVAL_PRODUCT) {
        // Ads are marked as removed at payment, ahead of the server's answer. BuyGold::Start reads
        // the same key to keep the button disabled later.
        core::SocialManager::Secure().SetInt(AD_DELETE_KEY, 1);
        if (engine::Object* button = scene().Find(AD_REMOVAL_BUTTON)) SetBuyButtonState(*button, false);
    }
    // Stored before it is sent, because OnCreditSettled looks the transaction up in pending_. A
    // map's elements stay in place when others are added, so the reference holds.
    Credit& kept = pending_.emplace(payment.transactionId, std::move(credit)).first->second;
    SendWhenLoggedIn(kept, fresh);
}

void Purchaser::SendWhenLoggedIn(Credit& credit, bool fresh) {
    const core::SocialManager* store = core::SocialManager::Instance;
    // A payment of this run goes at once, by the store's request rule; one from an earlier run waits for a login of
    // this one, so that it is neither sent ahead of the start-up login nor dropped by an offline branch.
    if (fresh || (store && store->isConnected && core::GameServer::IsLoggedIn)) SendCredit(credit);
}

// Checks on every update for a login and sends whatever is still unsent.
void Purchaser::Update() {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (pending_.empty() || !store || !store->isConnected || !core::GameServer::IsLoggedIn) return;
    for (auto& [transaction, credit] : pending_)
        if (!credit.sent) SendCredit(credit);
}

void Purchaser::SendCredit(Credit& credit) {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    // Marked before the request so that Update does not send it again while the answer is awaited.
    // The mark is not cleared in this run, so an unanswered credit stays pending and its payment
    // unfinished.
    credit.sent = true;
    store->BuyGold(credit.lot, credit.payment.transactionId, credit.payment.receipt);
}

void Purchaser::OnCreditSettled(const std::string& transactionId) {
    const auto found = pending_.find(transactionId);
    // A second answer for the same transaction finds nothing and is not counted again.
    if (found == pending_.end()) return;
    // Reported before the erase, which destroys the credit that the report reads.
    PurchaseAnalytics(found->second);
    pending_.erase(found);
    if (platform::Payments* payments = Payments()) payments->Finish(transactionId);
}

void Purchaser::PurchaseAnalytics(const Credit& credit) const {
    const platform::Payment& payment = credit.payment;
    const std::string& name = credit.meaning.itemName;
    const int gold = credit.meaning.gold;
    // The fraction is cut before scaling, so a price of 4.99 counts as 400 here and in the saved
    // totals, while `price` below keeps it.
    const int amount = static_cast<int>(std::trunc(payment.localizedPrice)) * HUNDREDTHS;
    if (static_cast<float>(amount) > Offer::MostExpensivePurchase())
        Offer::SetMostExpensivePurchase(static_cast<float>(amount));
    const float total = Offer::TotalAmountPaid() + static_cast<float>(amount);
    Offer::SetTotalAmountPaid(total);

    // Each service may be absent, so each is checked by itself and the others still get their
    // report.
    const platform::Services& services = platform::Services::Current();
    const float price = static_cast<float>(payment.localizedPrice);
    if (auto* ga = services.gameAnalytics)
        ga->ResourceEvent(platform::ResourceFlow::Sink, payment.isoCurrencyCode, total, "IAP", "TotalAmountPaid");
    if (auto* dd = services.devtodev) dd->RealPayment(payment.transactionId, price, name, payment.isoCurrencyCode);
    if (auto* analytics = online::DevtodevTarnwick::_instance) analytics->Purchase(credit.meaning.sale, name);
    if (auto* ga = services.gameAnalytics) {
        ga->BusinessEvent(payment.isoCurrencyCode, amount, payment.productType, name, payment.transactionId);
        if (gold > 0) ga->ResourceEvent(platform::ResourceFlow::Source, "Gold", static_cast<float>(gold), "IAP", name);
    }
    // The text has to equal the ad removal's itemName in LotFamilies; that product brings no gold
    // to accrue.
    if (auto* dd = services.devtodev; dd && name != "Ads Delete")
        dd->CurrencyAccrual(gold, "Gold", platform::AccrualType::Purchased);
    if (auto* social = services.social)
        social->LogPurchase(price, payment.isoCurrencyCode, {{name, name}, {"transactionID", payment.transactionId}});
}

}  // namespace shop
