/*
 * Works out which cards stand in the way of the goal and what an open card could set off.
 * NeedRemote seeds the target set with gold and blue cards, then widens it with covering cards,
 * machetes and keys. OpenCards and ChooseComboCards simulate play over slot lists and leave the
 * cards themselves untouched. The cover rule ties the two halves together, as both ask it which
 * listed cards lie over a slot.
 */
#include "table/rules/assist_search.h"

#include <algorithm>
#include <array>
#include <utility>

#include "table/rules/cover.h"
#include "table/rules/obstacles.h"
#include "table/rules/play_rule.h"

namespace table::rules {
namespace {

constexpr std::array<std::pair<StateCard, StateCard>, 5> LOCK_KEYS{{
    {StateCard::Lock, StateCard::Key},
    {StateCard::LockBlue, StateCard::KeyBlue},
    {StateCard::LockGreen, StateCard::KeyGreen},
    {StateCard::LockPink, StateCard::KeyPink},
    {StateCard::LockYellow, StateCard::KeyYellow},
}};

/// A bandaged card takes two taps to clear.
constexpr int BANDAGE_TAPS = 2;

bool Contains(const Slots& slots, std::size_t slot) {
    return std::ranges::find(slots, slot) != slots.end();
}

// New slots go to the end, which lets NeedRemote walk the collection while it grows.
void Add(std::size_t slot, Slots& collection) {
    if (!Contains(collection, slot)) collection.push_back(slot);
}

void AddWithCovering(std::span<const ItemCard> cards, const Slots& onField, std::size_t slot, Slots& collection) {
    Add(slot, collection);
    for (const std::size_t covering : SearchNuisanceCards(cards, onField, slot)) {
        Add(covering, collection);
    }
}

bool IsCoveredAmong(std::span<const ItemCard> cards, const Slots& among, std::size_t slot) {
    return std::ranges::any_of(among, [&](std::size_t other) { return Covers(cards[other], cards[slot]); });
}

// Folds both colours onto one rank, so that AreNeighbours compares ranks alone.
int Rank(NameCard face) {
    return Number(face) % RANKS_PER_COLOUR;
}

void FindMachete(std::span<const ItemCard> cards, const Slots& onField, Slots& needRemote) {
    for (const std::size_t slot : onField) {
        if (cards[slot].state == StateCard::Machete) AddWithCovering(cards, onField, slot, needRemote);
    }
}

void FindKey(std::span<const ItemCard> cards, const Slots& onField, StateCard key, Slots& needRemote) {
    // Points into onField, which stays unchanged during the walk; null means no such key has been
    // met.
    const std::size_t* best = nullptr;
    std::size_t fewest = 0;
    for (const std::size_t& slot : onField) {
        if (cards[slot].state != key) continue;
        const std::size_t covering = SearchNuisanceCards(cards, onField, slot).size();
        // On equal cover the key earlier in field order stays.
        if (best == nullptr || covering < fewest) {
            best = &slot;
            fewest = covering;
        }
    }
    if (best != nullptr) AddWithCovering(cards, onField, *best, needRemote);
}

}  // namespace

// The recursion ends because Covers demands a strictly higher layer, so each step climbs. The
// caller's `found` is shared by all levels of the recursion, which is what keeps a card reached by
// two routes from being listed twice.
void SearchNuisanceCards(std::span<const ItemCard> cards, const Slots& onField, std::size_t item, Slots& found) {
    for (const std::size_t upper : onField) {
        if (!Covers(cards[upper], cards[item])) continue;
        // What covers a card already found has been found with it.
        if (Contains(found, upper)) continue;
        found.push_back(upper);
        SearchNuisanceCards(cards, onField, upper, found);
    }
}

Slots SearchNuisanceCards(std::span<const ItemCard> cards, const Slots& onField, std::size_t item) {
    Slots found;
    SearchNuisanceCards(cards, onField, item, found);
    return found;
}

Slots NeedRemote(std::span<const ItemCard> cards, const Slots& onField) {
    Slots needRemote;
    for (const std::size_t slot : onField) {
        const TypeCard type = cards[slot].type;
        if (type == TypeCard::Gold || type == TypeCard::Blue) AddWithCovering(cards, onField, slot, needRemote);
    }
    bool vineFound = false;
    std::array<bool, LOCK_KEYS.size()> lockFound{};
    // Cards added while walking are walked too, so a lock under a machete's cover brings its key in as well.
    for (std::size_t i = 0; i < needRemote.size(); ++i) {
        const StateCard state = cards[needRemote[i]].state;
        // One call collects every machete on the field, so further vines have nothing to add.
        if (state == StateCard::Liana && !vineFound) {
            vineFound = true;
            FindMachete(cards, onField, needRemote);
        }
        for (std::size_t lock = 0; lock < LOCK_KEYS.size(); ++lock) {
            // A single key opens all locks of its colour, so one key per colour is enough.
            if (state != LOCK_KEYS[lock].first || lockFound[lock]) continue;
            lockFound[lock] = true;
            FindKey(cards, onField, LOCK_KEYS[lock].second, needRemote);
        }
    }
    return needRemote;
}

int CountCards(std::span<const ItemCard> cards, const Slots& onField) {
    int count = 0;
    for (const std::size_t slot : onField) {
        const ItemCard& card = cards[slot];
        // Two plain target cards and one bandaged one count as 4.
        if (card.isCardOnField && card.isNuisanceCards) count += card.state == StateCard::Bandage ? BANDAGE_TAPS : 1;
    }
    return count;
}

Slots OpenCards(std::span<const ItemCard> cards, const Slots& onField) {
    Slots open;
    for (const std::size_t slot : onField) {
        // The slot is tested against itself too, which is harmless as equal layers never cover.
        if (!IsCoveredAmong(cards, onField, slot) && !BlocksCard(cards[slot].state)) open.push_back(slot);
    }
    return open;
}

// `list` is taken by value because the simulated plays remove cards from it. Each round removes
// the card just played, so the loop runs out of cards at the latest when the list is empty.
Slots ChooseComboCards(std::span<const ItemCard> cards, std::size_t card, Slots list) {
    Slots result;
    for (;;) {
        Add(card, result);
        // Once off the list the card covers nothing, so cards beneath it can join the chain in the
        // same search.
        std::erase(list, card);
        const auto next = std::ranges::find_if(list, [&](std::size_t slot) {
            const ItemCard& candidate = cards[slot];
            return candidate.OnGrid() && candidate.card != NameCard::CardJoker && !IsCoveredAmong(cards, list, slot) &&
                   AreNeighbours(Rank(candidate.card), cards[card].value);
        });
        // The first fitting card decides: if it is bandaged the chain stops, even when a later
        // card would fit, because a tap would only take its bandage off.
        if (next == list.end() || cards[*next].state == StateCard::Bandage) return result;
        card = *next;
    }
}

// For value 5 the neighbours are 4 and 6: the first call gives 4, a second gives 6, a third 4
// again.
int SuitableRank(int value, int& pastSuitableCardValue) {
    // Adding RANKS_PER_COLOUR before the remainder keeps value 0 from going negative; it wraps to
    // the highest rank instead.
    const int below = (value + RANKS_PER_COLOUR - 1) % RANKS_PER_COLOUR;
    const int above = (value + 1) % RANKS_PER_COLOUR;
    const int lower = std::min(below, above);
    const int rank = lower == pastSuitableCardValue ? std::max(below, above) : lower;
    pastSuitableCardValue = rank;
    return rank;
}

}  // namespace table::rules
