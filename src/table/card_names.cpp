/*
 * Turns card enumerations into sprite, object and text names by indexing constant tables with the
 * enumeration numbers; SpriteName builds on MemberName and adds the look's suffix and the type's
 * word.
 */
#include "table/card_names.h"

#include <array>

namespace table {
namespace {

// Indexed by the number of NameCard, so the order must match it: CardQBlack is number 23 and the
// entry at index 23.
constexpr std::array<std::string_view, LAST_NAME_CARD + 1> FACE_NAMES{
    "Card2Red",    "Card3Red",   "Card4Red",   "Card5Red",   "Card6Red",   "Card7Red",   "Card8Red",
    "Card9Red",    "Card10Red",  "CardJRed",   "CardQRed",   "CardKRed",   "CardARed",   "Card2Black",
    "Card3Black",  "Card4Black", "Card5Black", "Card6Black", "Card7Black", "Card8Black", "Card9Black",
    "Card10Black", "CardJBlack", "CardQBlack", "CardKBlack", "CardABlack", "CardJoker"};

constexpr std::string_view FACE_DOWN = "CardBack";
constexpr std::string_view FACE_UP_SUFFIX = "_";

/// The word a type adds to a sprite; a plain card adds none.
constexpr std::array<std::string_view, LAST_TYPE_CARD + 1> TYPE_WORDS{"", "Gold", "Blue"};
/// The sprite base of a surprise card, which replaces its face.
constexpr std::array<std::string_view, LAST_SURPRISE_CARD + 1> SURPRISE_NAMES{"", "CardMix", "CardThief"};

}  // namespace

// The view points at a constant literal, so it never dangles; a number outside the table throws
// std::out_of_range.
std::string_view MemberName(NameCard face) {
    return FACE_NAMES.at(static_cast<std::size_t>(Number(face)));
}

std::string TargetTerm(Target target) {
    return "Store/Target" + std::to_string(Number(target) + 1);
}

std::string SpriteName(const ItemCard& card, CardLook look) {
    const std::string_view typeWord = TYPE_WORDS.at(static_cast<std::size_t>(Number(card.type)));
    if (look == CardLook::FaceDown) return std::string(FACE_DOWN).append(typeWord);
    const std::string_view suffix = look == CardLook::FaceUp ? FACE_UP_SUFFIX : "";
    // Reached only after the face-down return, so a card back never gives its surprise away.
    if (card.type == TypeCard::Normal && card.surprise != SurpriseCard::None) {
        return std::string(SURPRISE_NAMES.at(static_cast<std::size_t>(Number(card.surprise)))).append(suffix);
    }
    // The suffix goes before the type word: a gold black queen is "CardQBlack_Gold" face up and
    // "CardQBlackGold" dimmed.
    return std::string(MemberName(card.card)).append(suffix).append(typeWord);
}

std::string PlainFaceUp(NameCard face) {
    return std::string(MemberName(face)).append(FACE_UP_SUFFIX);
}

}  // namespace table
