// The gold request: spends and grants gold on a named target, and credits purchases and videos.
#include "platform/sandbox/receipt.h"
#include "server/handler/handler.h"
#include "server/protocol/payload.h"
#include "server/protocol/query.h"
#include "server/protocol/reply.h"

namespace server {
namespace {

constexpr std::string_view VIDEO_TRANSACTION_PREFIX = "video-";

}  // namespace

// Purchases and videos branch off to Credit; any other target must be in the table built from the
// settings. A refusal still reports the current gold through GoldReply.
std::string Handler::Gold(Request& request) {
    Account& account = request.account;
    const std::string& target = request.query.Get("target");
    if (target == CREDIT_TARGET) {
        const auto payload = ReadPayload(request.query.Get("data"), config_.key, config_.iv);
        if (!payload) return GoldReply(account, RESULT_REFUSED);
        // A missing member reads as an empty string, and Credit refuses an empty transaction id.
        const auto member = [&payload](std::string_view name) {
            const auto found = payload->find(name);
            return found == payload->end() ? std::string() : found->second;
        };
        return Credit(request, member("lot"), member("transactionID"), request.query.Get("sig"));
    }
    const auto found = targets_.find(target);
    if (found == targets_.end()) return GoldReply(account, RESULT_REFUSED);
    const GoldTarget& spend = found->second;
    if (account.gold < spend.price) return GoldReply(account, RESULT_REFUSED);
    // The daily count is taken last, so a request refused for lack of gold uses up none of the
    // day's limit.
    if (spend.daily && !TakeDaily(request, *spend.daily)) return GoldReply(account, RESULT_REFUSED);
    account.gold -= spend.price;
    account.Receive(spend.grant);
    if (spend.addsSpin) ++account.paidSpins;
    ledger_.Update(account);
    return GoldReply(account, spend.result);
}

// Video lots are settled first, under a daily limit and without a receipt. Everything else,
// including a lot that the catalogue does not list, goes on to the receipt check, and ProductGrant
// then decides whether the lot and product match.
std::string Handler::Credit(Request& request, std::string_view lot, std::string_view transactionId,
                            std::string_view sig) {
    Account& account = request.account;
    if (transactionId.empty()) return GoldReply(account, RESULT_REFUSED);
    const Catalogue& catalogue = config_.catalogue;
    const auto index = catalogue.LotIndex(lot);

    if (index && catalogue.lots[*index].kind == LotKind::Video) {
        if (!transactionId.starts_with(VIDEO_TRANSACTION_PREFIX)) return GoldReply(account, RESULT_REFUSED);
        // When the credit is not newly recorded, nothing is granted, yet the reply is RESULT_GOLD
        // with the current balance. This comes before TakeDaily, so a repeat does not use up
        // another of the day's videos.
        if (!ledger_.RecordCredit(CreditKind::Video, transactionId, account.id, lot, request.now))
            return GoldReply(account, RESULT_GOLD);
        if (!TakeDaily(request, DailyKind::Video)) return GoldReply(account, RESULT_REFUSED);
        Grant grant;
        grant.gold = catalogue.lots[*index].gold;
        account.Receive(grant);
        ledger_.Update(account);
        return GoldReply(account, RESULT_GOLD);
    }

    // Anything paid for needs the store's signed receipt, for this transaction and a product of this lot.
    const auto receipt = platform::VerifyReceipt(sig, config_.receiptPublicKey);
    if (!receipt || receipt->transactionId != transactionId) return GoldReply(account, RESULT_REFUSED);
    const auto grant = catalogue.ProductGrant(lot, receipt->productId);
    if (!grant) return GoldReply(account, RESULT_REFUSED);
    // Recording waits until receipt and product have passed, so a refused purchase leaves no
    // record. Record and account update share the transaction of Answer: if the update throws, the
    // record goes too and the same purchase can be sent again.
    if (!ledger_.RecordCredit(CreditKind::StorePurchase, transactionId, account.id, lot, request.now))
        return GoldReply(account, RESULT_GOLD);
    account.Receive(*grant);
    account.isPayment = 1;
    // The index may be empty here, as the grant was found by lot and product, so it is tested
    // before use.
    if (index && catalogue.lots[*index].kind == LotKind::AdRemoval) account.ad = 1;
    ledger_.Update(account);
    // RESULT_BOOSTER makes GoldReply add the card and booster counts, which a grant of gold alone
    // leaves as they were.
    return GoldReply(account, grant->ChangesCounts() ? RESULT_BOOSTER : RESULT_GOLD);
}

std::string Handler::GoldReply(const Account& account, std::string_view result) const {
    Reply reply = Begin();
    // Gifts of the server's own choosing would set it to 1; this one makes none.
    reply.AddInt("give_gold", 0);
    reply.AddInt("gold", account.gold);
    reply.AddInt("is_payment", account.isPayment);
    reply.Add("result", result);
    if (result == RESULT_BOOSTER) AddCounts(reply, account);
    return reply.Text();
}

}  // namespace server
