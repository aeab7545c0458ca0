/*
 * Adds a grant to an account count by count, holding each sum between 0 and MOST_HELD.
 */
#include "server/accounts/account.h"

#include <algorithm>

namespace server {
namespace {

void AddCapped(std::int64_t& count, int more) {
    // The sum is taken in 64 bits, so 2'147'483'647 + 10 is cut back, not wrapped.
    count = std::clamp<std::int64_t>(count + more, 0, MOST_HELD);
}

}  // namespace

void Account::Receive(const Grant& grant) {
    AddCapped(gold, grant.gold);
    for (std::size_t kind = 0; kind < cards.size(); ++kind)
        AddCapped(cards[kind], grant.cards[kind]);
    AddCapped(extra5, grant.extra5);
    AddCapped(joker, grant.joker);
}

}  // namespace server
