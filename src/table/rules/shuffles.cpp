/*
 * Reorders faces and plants surprise cards in place, addressing the slots of one span by index.
 * MixCards swaps faces alone, so it belongs before values are set, while MixCardsByEnemy works on
 * a dealt table and swaps the value with the face. PlaceSurprises shuffles a list of indices once
 * and lets ApplyRule walk it for each placing rule. IsMixable is the test of a plain grid card
 * that both kinds of work share.
 */
#include "table/rules/shuffles.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace table::rules {
namespace {

constexpr int PERCENT = 100;

bool IsJoker(const ItemCard& card) {
    return card.card == NameCard::CardJoker;
}

/// A partner index is drawn from all slots but the last, which a level keeps off the grid.
int PartnerEnd(std::size_t size) {
    return static_cast<int>(size) - 1;
}

// The clamp keeps the index in range whether or not the source can return its upper bound: with 5
// slots the result is 0 to 3, with one slot 0.
std::size_t DrawPartner(const RandomRange& random, std::size_t size) {
    const int end = PartnerEnd(size);
    return static_cast<std::size_t>(std::clamp(random(0, end), 0, std::max(end - 1, 0)));
}

bool CanBecomeSurprise(const ItemCard& card) {
    return card.surprise == SurpriseCard::None && IsMixable(card);
}

// `count` limits examinations, not conversions. A card that failed its roll stays eligible for the
// next pass, a converted one does not: with count 3 and two plain cards, the first pass examines
// both and the second rolls once more for one that is still plain.
void ApplyRule(std::span<ItemCard> cards, const std::vector<std::size_t>& order, const SurpriseObject& rule,
               const RandomRange& random) {
    int examined = 0;
    for (int pass = 0; pass < rule.count && examined < rule.count; ++pass) {
        // A pass that finds no card to examine ends the rule: a card that could not be examined never can be.
        const int before = examined;
        for (const std::size_t i : order) {
            if (examined == rule.count) break;
            ItemCard& card = cards[i];
            if (!CanBecomeSurprise(card)) continue;
            ++examined;
            if (random(0, PERCENT) >= rule.persentEmergence) continue;
            card.surprise = rule.surprise;
            card.card = NameCard::CardJoker;
            card.value = JOKER_VALUE;
        }
        if (examined == before) break;
    }
}

}  // namespace

void MixCards(std::span<ItemCard> cards, const RandomRange& random) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::size_t j = DrawPartner(random, cards.size());
        if (!IsJoker(cards[i]) && !IsJoker(cards[j])) std::swap(cards[i].card, cards[j].card);
    }
}

void PlaceSurprises(std::span<ItemCard> cards, std::span<const PackObject> packs, int curLevel,
                    const RandomRange& random) {
    if (packs.empty()) return;
    std::vector<std::size_t> order(cards.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t p = 0; p < order.size(); ++p) {
        std::swap(order[p], order[DrawPartner(random, order.size())]);
    }
    const PackObject* pack = PackFor(packs, curLevel);
    if (pack == nullptr) return;
    for (const SurpriseObject& rule : pack->cards) {
        const bool placing = rule.surprise == SurpriseCard::Mix || rule.surprise == SurpriseCard::Steal;
        if (rule.count >= 1 && placing) ApplyRule(cards, order, rule, random);
    }
}

bool IsMixable(const ItemCard& card) {
    return !IsJoker(card) && card.OnGridCell() && card.type != TypeCard::Gold && card.type != TypeCard::Blue;
}

std::vector<std::pair<std::size_t, std::size_t>> MixCardsByEnemy(std::span<ItemCard> cards, const RandomRange& random) {
    std::vector<std::pair<std::size_t, std::size_t>> swaps;
    if (std::ranges::count_if(cards, IsMixable) < 2) return swaps;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!IsMixable(cards[i])) continue;
        const auto isPartner = [&](std::size_t j) { return j != i && IsMixable(cards[j]); };
        // Drawing until a partner turns up would never end if none can be drawn.
        bool partnerExists = false;
        // The last slot is never drawn as a partner but may be `i`: with five slots of which 2 and
        // 4 are mixable, slot 2 finds no partner and is skipped, then slot 4 swaps with 2.
        for (std::size_t j = 0; j + 1 < cards.size() && !partnerExists; ++j)
            partnerExists = isPartner(j);
        if (!partnerExists) continue;
        std::size_t j = DrawPartner(random, cards.size());
        while (!isPartner(j))
            j = DrawPartner(random, cards.size());
        std::swap(cards[i].card, cards[j].card);
        std::swap(cards[i].value, cards[j].value);
        // A slot may appear in several pairs, so they lead to the final layout only when replayed
        // in this order.
        swaps.emplace_back(i, j);
    }
    return swaps;
}

}  // namespace table::rules
