#include "tools/campaign/move_choice.h"

#include <cstdlib>
#include <vector>

#include "table/rules/play_rule.h"

namespace campaign {
namespace {

/// Enough of the tree of runs for a table of twenty open cards, and a bound on the rest.
constexpr int SEARCH_BUDGET = 20000;

bool Covers(const SeenCard& upper, const SeenCard& lower) {
    return upper.layer > lower.layer && std::abs(upper.row - lower.row) <= 1 &&
           std::abs(upper.column - lower.column) <= 1;
}

struct Search {
    const std::vector<const SeenCard*>& open;
    int budget = SEARCH_BUDGET;

    /// The longest run of plays onto `pile` using the open cards not yet in `used`.
    int Longest(int pile, std::vector<bool>& used) {
        int best = 0;
        for (std::size_t i = 0; i < open.size() && budget > 0; ++i) {
            if (used[i] || !table::rules::CanPlay(*open[i]->rank, pile)) continue;
            --budget;
            used[i] = true;
            best = std::max(best, 1 + Longest(*open[i]->rank, used));
            used[i] = false;
        }
        return best;
    }
};

/// Cards the candidate lies on, which its play may turn up: more is better, a prize more still.
int Reveals(const SeenCard& card, const SeenTable& table) {
    int worth = 0;
    for (const SeenCard& other : table.grid)
        if (&other != &card && Covers(card, other)) worth += other.prize ? 3 : 1;
    return worth;
}

}  // namespace

Move ChooseMove(const SeenTable& table, const std::set<int>& refused) {
    std::vector<const SeenCard*> open;
    for (const SeenCard& card : table.grid)
        if (card.enabled && !card.bound && card.rank && !refused.contains(card.slot)) open.push_back(&card);
    if (table.pile) {
        Search search{open};
        std::vector<bool> used(open.size(), false);
        const SeenCard* best = nullptr;
        int bestRun = 0, bestWorth = -1;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!table::rules::CanPlay(*open[i]->rank, *table.pile)) continue;
            used[i] = true;
            // A joker is kept for last: it fits anything, so it ends a run rather than start one.
            const bool joker = *open[i]->rank == table::JOKER_VALUE;
            const int run = joker ? 1 : 1 + search.Longest(*open[i]->rank, used);
            used[i] = false;
            const int worth = Reveals(*open[i], table) + (open[i]->prize ? 2 : 0);
            if (run > bestRun || (run == bestRun && worth > bestWorth)) {
                best = open[i];
                bestRun = run;
                bestWorth = worth;
            }
        }
        if (best) return {Move::Kind::Card, best->slot};
    }
    if (table.stock > 0 && table.stockSlot >= 0 && !refused.contains(table.stockSlot))
        return {Move::Kind::Stock, table.stockSlot};
    if (table.bonus && !refused.contains(BonusKey(table.bonusSlot))) return {Move::Kind::Bonus, table.bonusSlot};
    for (const SeenCard& card : table.grid)
        if (card.enabled && !card.bound && !card.rank && !refused.contains(card.slot))
            return {Move::Kind::Card, card.slot};
    return {};
}

}  // namespace campaign
