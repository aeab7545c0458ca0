/*
 * Checks an authored level and returns the first fault as text. One forward pass over the cards
 * settles their order and what each may carry; the rules for the whole level follow. Each check
 * returns at once, so the later ones run only on a list already known to hold a pile card and a
 * stock card.
 */
#include "table/level_content.h"

#include <fmt/format.h>

#include <algorithm>

namespace table {
namespace {

// The index is the zero-based place in the card list, so the eighth card reads "cards[7]: ...".
std::string CardFault(std::size_t index, std::string_view fault) {
    return fmt::format("cards[{}]: {}", index, fault);
}

/// What a card off the grid may not carry; the deal would place it nowhere or never free it.
std::optional<std::string_view> OffGridFault(const ItemCard& card) {
    if (card.state != StateCard::Normal) return "only a grid card can carry an obstacle";
    if (card.under != UnderCard::None) return "only a grid card can hide a drop or a fairy";
    if (card.type == TypeCard::Blue) return "only a grid card can be blue, as its goal needs it played";
    return std::nullopt;
}

// The part switches once, at the first card off the grid. For grid, grid, RightOpen, CardBack the
// third card sets pile and the fourth sets stock; a grid card after the switch is refused.
std::optional<std::string> LayoutFault(const std::vector<ItemCard>& cards) {
    enum class Part { Grid, Stock };
    Part part = Part::Grid;
    bool pile = false;
    bool stock = false;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const ItemCard& card = cards[i];
        if (card.OnGrid()) {
            if (part != Part::Grid) return CardFault(i, "lies on the grid after the pile card; grid cards come first");
            if (!card.OnGridCell()) return CardFault(i, "a grid card needs both a row and a column");
            if (card.status == StatusCard::RightOpen) return CardFault(i, "a grid card cannot start on the pile");
            continue;
        }
        // Tested before the pile and stock cards part ways, so it binds both.
        if (const auto fault = OffGridFault(card)) return CardFault(i, *fault);
        if (part == Part::Grid) {
            if (card.status != StatusCard::RightOpen) {
                return CardFault(i, "the first card off the grid is the pile card, with status 3 (RightOpen)");
            }
            pile = true;
            part = Part::Stock;
            continue;
        }
        // A second RightOpen card ends here, which keeps the pile card unique.
        if (card.status != StatusCard::CardBack)
            return CardFault(i, "a stock card lies face down, with status 1 (CardBack)");
        stock = true;
    }
    // Reached without a pile card only when the list is empty or holds nothing but grid cards.
    if (!pile) return std::string("has no pile card, a card off the grid with status 3 (RightOpen)");
    if (!stock) return std::string("has no stock card, a face-down card after the pile card");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ContentFault(const LevelObject& level) {
    if (auto fault = LayoutFault(level.cards)) return fault;
    if (std::ranges::none_of(level.cards, [](const ItemCard& c) { return IsFairy(c.under); })) {
        return std::string("has no fairy card, so it could never be won");
    }
    // An empty span counts as all jokers too, so a level with no entry to copy is refused here.
    const auto copyable = std::span(level.cards).first(PickableStockEntries(level.cards.size()));
    if (std::ranges::all_of(copyable, [](const ItemCard& c) { return c.card == NameCard::CardJoker; })) {
        return std::string("has only jokers before its last two cards, so the extra-cards booster finds none to copy");
    }
    // Equal thresholds fail as well: 10, 10, 20 stops at the second comparison.
    if (level.progress1Star <= 0 || level.progress2Star <= level.progress1Star ||
        level.progress3Star <= level.progress2Star) {
        return fmt::format("star thresholds {}, {}, {} must be positive and strictly rising", level.progress1Star,
                           level.progress2Star, level.progress3Star);
    }
    if (level.combo < 0) return fmt::format("streak goal {} is negative", level.combo);
    return std::nullopt;
}

}  // namespace table
