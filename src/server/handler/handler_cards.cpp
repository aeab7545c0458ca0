// The give, use and wheel requests: magic cards and boosters granted, consumed and won.
#include "server/handler/handler.h"
#include "server/protocol/payload.h"
#include "server/protocol/query.h"
#include "server/protocol/reply.h"

#include <algorithm>

namespace server {
namespace {

// The lots by which the game uses an owned booster.
constexpr std::string_view EXTRA5_LOT = "buy_booster_cards";
constexpr std::string_view JOKER_LOT = "buy_booster_joker";
constexpr char TARGET_SEPARATOR = ',';

}  // namespace

std::string Handler::Give(Request& request) {
    Account& account = request.account;
    const auto kind = config_.catalogue.MagicIndex(request.query.Get("target"));
    // The magic card is one prize of the daily login bonus, so it shares the bonus's daily limit.
    if (!kind || !TakeDaily(request, DailyKind::DayBonus)) return Begin().Add("result", RESULT_REFUSED).Text();
    Grant card;
    card.cards[static_cast<std::size_t>(*kind)] = 1;
    account.Receive(card);
    ledger_.Update(account);
    Reply reply = Begin();
    reply.Add("result", RESULT_SUCCESS);
    AddCounts(reply, account);
    return reply.Text();
}

std::string Handler::Use(Request& request) {
    Account& account = request.account;
    std::string_view targets = request.query.Get("targets");
    const Reply refused = Begin().Add("result", RESULT_REFUSED);
    if (targets.empty()) return refused.Text();
    // All or nothing: the counts are changed on a copy and kept only when none went below zero.
    Account after = account;
    while (true) {
        const std::size_t end = targets.find(TARGET_SEPARATOR);
        const std::string_view lot = targets.substr(0, end);
        if (const auto kind = config_.catalogue.MagicIndex(lot)) {
            --after.cards[static_cast<std::size_t>(*kind)];
        } else if (lot == EXTRA5_LOT) {
            --after.extra5;
        } else if (lot == JOKER_LOT) {
            --after.joker;
        } else {
            return refused.Text();
        }
        if (end == std::string_view::npos) break;
        targets.remove_prefix(end + 1);
    }
    const auto negative = [](std::int64_t count) { return count < 0; };
    if (negative(after.extra5) || negative(after.joker) ||
        std::any_of(after.cards.begin(), after.cards.end(), negative)) {
        return refused.Text();
    }
    account = after;
    ledger_.Update(account);
    Reply reply = Begin();
    reply.Add("result", RESULT_SUCCESS);
    AddCounts(reply, account);
    return reply.Text();
}

std::string Handler::Wheel(Request& request) {
    Account& account = request.account;
    const auto refused = [&] { return Begin().AddInt("gold", account.gold).Add("result", RESULT_REFUSED).Text(); };
    const auto payload = ReadPayload(request.query.Get("data"), config_.key, config_.iv);
    if (!payload) return refused();
    const auto target = payload->find("target");
    const WheelPrize* prize = target == payload->end() ? nullptr : config_.catalogue.FindWheelPrize(target->second);
    // The free spin is the game's own prize and never comes here.
    if (!prize || prize->grant == Grant{}) return refused();
    if (!TakeDaily(request, DailyKind::FreeSpin)) {
        if (account.paidSpins <= 0) return refused();
        --account.paidSpins;
    }
    account.Receive(prize->grant);
    ledger_.Update(account);
    Reply reply = Begin();
    reply.AddInt("gold", account.gold);
    reply.Add("result", RESULT_SUCCESS);
    AddCounts(reply, account);
    return reply.Text();
}

}  // namespace server
