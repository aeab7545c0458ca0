#pragma once
/// The card enumerations of a level record. Their numbers are the level files' format, so a value never moves.
#include <cstdint>
#include <type_traits>

namespace table {

// The members are laid out in rows as their numbers group.
// clang-format off
/// The face of a card; the member name is also the base name of its sprites.
enum class NameCard : std::int32_t {
    Card2Red, Card3Red, Card4Red, Card5Red, Card6Red, Card7Red, Card8Red, Card9Red, Card10Red,
    CardJRed, CardQRed, CardKRed, CardARed,
    Card2Black, Card3Black, Card4Black, Card5Black, Card6Black, Card7Black, Card8Black, Card9Black, Card10Black,
    CardJBlack, CardQBlack, CardKBlack, CardABlack,
    CardJoker
};

enum class TypeCard : std::int32_t { Normal, Gold, Blue };

/// How a card lies at the deal: a face-down card off the grid is a stock card, `RightOpen` starts on the pile.
enum class StatusCard : std::int32_t { Normal, CardBack, Block, RightOpen };

/// The obstacle on a card.
enum class StateCard : std::int32_t {
    Normal, Lock, Key, Bandage, Liana, Machete,
    LockGreen, LockPink, LockYellow, LockBlue,
    KeyGreen, KeyPink, KeyYellow, KeyBlue,
    Branch1, Branch2, Branch3, Branch4, Branch5, Branch6, Branch7, Branch8,
    Chain1, Chain2, Chain3
};

/// Grid rows 1 to 11 and columns 1 to 17; `None` in both is a card off the grid.
enum class RowCard : std::int32_t {
    None, Row1, Row2, Row3, Row4, Row5, Row6, Row7, Row8, Row9, Row10, Row11
};
enum class ColumnCard : std::int32_t {
    None, Column1, Column2, Column3, Column4, Column5, Column6, Column7, Column8, Column9,
    Column10, Column11, Column12, Column13, Column14, Column15, Column16, Column17
};
constexpr int ROW_COUNT = 11;
constexpr int COLUMN_COUNT = 17;

/// The number of an enumeration member, as the level files store it.
template <typename Enum>
    requires std::is_enum_v<Enum>
constexpr int Number(Enum value) {
    return static_cast<int>(value);
}

/// What lies under a card: a drop or one of the three fairies, the prizes of a level.
enum class UnderCard : std::int32_t { None, Drop, GreenFay, BlueFay, RedFay };

/// The enemy surprise a card carries; placed at the deal only.
enum class SurpriseCard : std::int32_t { None, Mix, Steal };

/// Where the card of an undo record was.
enum class LocationCard : std::int32_t { Card, Pack, BonusCard, DeferCard, DeferCardBack };

/// The goal text of a level, shown as the term "Store/" + the member name.
enum class Target : std::int32_t {
    Target1, Target2, Target3, Target4, Target5, Target6, Target7, Target8,
    Target9, Target10, Target11, Target12, Target13, Target14, Target15, Target16
};

// clang-format on

/// Carried and copied; nothing acts on it.
enum class BountyLevel : std::int32_t { None, ScrollToReadTheRunes };

/// The highest number of each enumeration, for checking what a file holds.
constexpr int LAST_NAME_CARD = static_cast<int>(NameCard::CardJoker);
constexpr int LAST_TYPE_CARD = static_cast<int>(TypeCard::Blue);
constexpr int LAST_STATUS_CARD = static_cast<int>(StatusCard::RightOpen);
constexpr int LAST_STATE_CARD = static_cast<int>(StateCard::Chain3);
constexpr int LAST_UNDER_CARD = static_cast<int>(UnderCard::RedFay);
constexpr int LAST_SURPRISE_CARD = static_cast<int>(SurpriseCard::Steal);
constexpr int LAST_TARGET = static_cast<int>(Target::Target16);
constexpr int LAST_BOUNTY_LEVEL = static_cast<int>(BountyLevel::ScrollToReadTheRunes);

constexpr bool IsFairy(UnderCard under) {
    return under == UnderCard::GreenFay || under == UnderCard::BlueFay || under == UnderCard::RedFay;
}

constexpr int RANKS_PER_COLOUR = 13;
constexpr int JOKER_VALUE = 13;
constexpr int ACE_VALUE = 12;

/// The rank a face plays with: 0 for a 2 up to 12 for an Ace, in either colour, and 13 for the joker.
constexpr int CardValue(NameCard face) {
    const int number = Number(face);
    return number < RANKS_PER_COLOUR ? number : number - RANKS_PER_COLOUR;
}

/// The red face of a rank 0 to 12: the red members are numbered by their rank.
constexpr NameCard RedFace(int rank) {
    return static_cast<NameCard>(rank);
}

}  // namespace table
