/*
 * Reduces a table answer to what its pictures tell. ReadTable passes the sprite names of the pile,
 * the bonus card and the grid through ShownRank, which gives a rank or nothing, and collects the
 * results in a SeenTable that Describe can print. Nothing is kept between calls, so each answer is
 * read afresh.
 */
#include "tools/campaign/seen_table.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

#include "table/card_vocabulary.h"
#include "table/rules/obstacles.h"

namespace campaign {
namespace {

constexpr std::string_view FACE_PREFIX = "Card";
constexpr std::string_view JOKER_WORD = "Joker";
/// The enemies' pictures: a surprise card plays as a joker, as the game teaches.
constexpr std::array<std::string_view, 2> SURPRISE_WORDS{"Mix", "Thief"};
// No word here begins another, so the order of the entries does not affect the match.
constexpr std::array<std::pair<std::string_view, int>, 13> RANK_WORDS{{{"10", 8},
                                                                       {"2", 0},
                                                                       {"3", 1},
                                                                       {"4", 2},
                                                                       {"5", 3},
                                                                       {"6", 4},
                                                                       {"7", 5},
                                                                       {"8", 6},
                                                                       {"9", 7},
                                                                       {"J", 9},
                                                                       {"Q", 10},
                                                                       {"K", 11},
                                                                       {"A", 12}}};
constexpr std::array<std::string_view, 2> COLOURS{"Red", "Black"};
constexpr std::array<std::string_view, 2> PRIZE_LOOKS{"Gold", "Blue"};

}  // namespace

std::optional<int> ShownRank(std::string_view sprite) {
    if (!sprite.starts_with(FACE_PREFIX)) return std::nullopt;
    sprite.remove_prefix(FACE_PREFIX.size());
    // Must come before the rank words: "Joker" also begins with "J", and the text after that
    // letter is no colour, so the card would be taken for one without a face.
    if (sprite.starts_with(JOKER_WORD)) return table::JOKER_VALUE;
    for (const std::string_view surprise : SURPRISE_WORDS)
        if (sprite.starts_with(surprise)) return table::JOKER_VALUE;
    for (const auto& [word, rank] : RANK_WORDS) {
        if (!sprite.starts_with(word)) continue;
        // A colour has to follow the rank: "CardQRed" leaves "QRed", matches "Q" and then "Red",
        // and gives 10, while "CardQ" alone gives nothing. Text after the colour is ignored, so a
        // prize ending does not hide the rank.
        const std::string_view rest = sprite.substr(word.size());
        for (const std::string_view colour : COLOURS)
            if (rest.starts_with(colour)) return rank;
        return std::nullopt;
    }
    return std::nullopt;
}

SeenTable ReadTable(const nlohmann::json& answer) {
    SeenTable seen;
    seen.shown = answer.value("shown", false);
    seen.moving = answer.value("moving", false);
    seen.won = answer.value("winnerFlag", false);
    seen.stock = answer.value("countPackCard", 0);
    // Unlike the fields with defaults, `cards` and `bonusCards` must be in the answer: at() throws
    // without them.
    const auto& cards = answer.at("cards");
    const int pile = answer.value("currentCard", -1);
    if (pile >= 0 && pile < static_cast<int>(cards.size())) {
        seen.pileSprite = cards[static_cast<std::size_t>(pile)].value("sprite", "");
        seen.pile = ShownRank(seen.pileSprite);
    }
    seen.stockSlot = answer.value("currentPackCard", -1);
    // After this a slot of 0 or more means both that stock is left and that the index lies within
    // `cards`.
    if (seen.stockSlot >= static_cast<int>(cards.size()) || seen.stock <= 0) seen.stockSlot = -1;
    const int bonus = answer.value("currentBonusCard", -1);
    const auto& bonusCards = answer.at("bonusCards");
    if (bonus >= 0 && bonus < static_cast<int>(bonusCards.size())) {
        seen.bonusSlot = bonus;
        seen.bonus = ShownRank(bonusCards[static_cast<std::size_t>(bonus)].value("card", ""));
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        const int row = card.value("row", 0);
        // Row 0, also the default for a missing row, keeps a card out of the grid. The pile card
        // is left out even if it has a row, or it could be offered as a move onto itself.
        if (row == 0 || static_cast<int>(i) == pile) continue;
        const std::string sprite = card.value("sprite", "");
        SeenCard seenCard;
        // The slot is the index in `cards`, not in `grid`; the two drift apart as soon as a card
        // is skipped.
        seenCard.slot = static_cast<int>(i);
        seenCard.rank = ShownRank(sprite);
        seenCard.row = row;
        seenCard.column = card.value("column", 0);
        seenCard.layer = card.value("layer", 0);
        seenCard.enabled = card.value("enabled", false);
        seenCard.bound = table::rules::BlocksCard(static_cast<table::StateCard>(card.value("state", 0)));
        for (const std::string_view look : PRIZE_LOOKS)
            seenCard.prize = seenCard.prize || sprite.ends_with(look);
        seen.grid.push_back(seenCard);
    }
    return seen;
}

// A free card of rank 10 in slot 4 prints as "4:10+", a held back in slot 7 as "7:?#"; an empty
// pile or bonus prints as -1.
std::string Describe(const SeenTable& table) {
    std::string text = fmt::format("pile {} ({}), stock {}, bonus {}, grid", table.pile.value_or(-1), table.pileSprite,
                                   table.stock, table.bonus.value_or(-1));
    for (const SeenCard& card : table.grid)
        text += fmt::format(" {}:{}{}{}", card.slot, card.rank ? std::to_string(*card.rank) : "?",
                            card.enabled ? "+" : "", card.bound ? "#" : "");
    return text;
}

}  // namespace campaign
