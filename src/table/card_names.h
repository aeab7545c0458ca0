#pragma once
/// The names that follow from a card: its object's name, its sprite in each look, and a goal's text term.
#include <string>
#include <string_view>

#include "table/item_card.h"

namespace table {

/// The member name of a face, e.g. "CardQBlack"; a card object is named by it.
std::string_view MemberName(NameCard face);

/// The localisation term of a goal text, "Store/" and the member name.
std::string TargetTerm(Target target);

enum class CardLook { FaceDown, Dimmed, FaceUp };

/// How a card looks as it is dealt: face down, dimmed while blocked, or face up (the pile card too).
constexpr CardLook LookAtDeal(StatusCard status) {
    switch (status) {
        case StatusCard::CardBack:
            return CardLook::FaceDown;
        case StatusCard::Block:
            return CardLook::Dimmed;
        default:
            return CardLook::FaceUp;
    }
}

/// The sprite of a card slot: a gold or blue type shows before a surprise, and face down only the type shows.
std::string SpriteName(const ItemCard& card, CardLook look);

/// A face shown up with no type or surprise, as bonus cards and the stock under the next-card magic card are.
std::string PlainFaceUp(NameCard face);

}  // namespace table
