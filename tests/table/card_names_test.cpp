/*
 * Checks the pure naming functions without a scene: each case builds a bare card or passes an enum
 * value and compares the returned text. The sprite names matter because other tests recognise a
 * card's state by them. A look picks the form of the name, then the type adds its suffix, while a
 * joker's surprise replaces the face.
 */
#include <gtest/gtest.h>

#include <set>

#include "table/card_names.h"

namespace table {
namespace {

TEST(CardNames, ASpriteFollowsFaceTypeLookAndSurprise) {
    // Face up puts an underscore after the face and before the type, so a blue card is
    // "Card10RedBlue" dimmed but "Card2Red_Blue" face up. Face down hides the surprise: a Mix
    // joker shows the plain "CardBack".
    const struct {
        NameCard face;
        TypeCard type;
        SurpriseCard surprise;
        CardLook look;
        const char* sprite;
    } cases[] = {
        {NameCard::CardQBlack, TypeCard::Normal, SurpriseCard::None, CardLook::FaceDown, "CardBack"},
        {NameCard::CardQBlack, TypeCard::Gold, SurpriseCard::None, CardLook::FaceDown, "CardBackGold"},
        {NameCard::CardQBlack, TypeCard::Blue, SurpriseCard::None, CardLook::FaceDown, "CardBackBlue"},
        {NameCard::CardJoker, TypeCard::Normal, SurpriseCard::Mix, CardLook::FaceDown, "CardBack"},
        {NameCard::CardQBlack, TypeCard::Normal, SurpriseCard::None, CardLook::Dimmed, "CardQBlack"},
        {NameCard::CardQBlack, TypeCard::Gold, SurpriseCard::None, CardLook::Dimmed, "CardQBlackGold"},
        {NameCard::Card10Red, TypeCard::Blue, SurpriseCard::None, CardLook::Dimmed, "Card10RedBlue"},
        {NameCard::CardJoker, TypeCard::Normal, SurpriseCard::Mix, CardLook::Dimmed, "CardMix"},
        {NameCard::CardJoker, TypeCard::Normal, SurpriseCard::Steal, CardLook::Dimmed, "CardThief"},
        {NameCard::CardQBlack, TypeCard::Normal, SurpriseCard::None, CardLook::FaceUp, "CardQBlack_"},
        {NameCard::CardQBlack, TypeCard::Gold, SurpriseCard::None, CardLook::FaceUp, "CardQBlack_Gold"},
        {NameCard::Card2Red, TypeCard::Blue, SurpriseCard::None, CardLook::FaceUp, "Card2Red_Blue"},
        {NameCard::CardJoker, TypeCard::Normal, SurpriseCard::Mix, CardLook::FaceUp, "CardMix_"},
        {NameCard::CardJoker, TypeCard::Normal, SurpriseCard::Steal, CardLook::FaceUp, "CardThief_"},
        {NameCard::CardJoker, TypeCard::Normal, SurpriseCard::None, CardLook::FaceUp, "CardJoker_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        ItemCard card;
        card.card = c.face;
        card.type = c.type;
        card.surprise = c.surprise;
        EXPECT_EQ(SpriteName(card, c.look), c.sprite);
    }
}

TEST(CardNames, TheDealShowsFaceDownDimmedOrFaceUpByStatus) {
    EXPECT_EQ(LookAtDeal(StatusCard::CardBack), CardLook::FaceDown);
    EXPECT_EQ(LookAtDeal(StatusCard::Block), CardLook::Dimmed);
    EXPECT_EQ(LookAtDeal(StatusCard::Normal), CardLook::FaceUp);
    EXPECT_EQ(LookAtDeal(StatusCard::RightOpen), CardLook::FaceUp);
}

TEST(CardNames, CardsAreNamedByTheirFaceAndGoalsByTheirTerm) {
    std::set<std::string_view> names;
    // The bound is inclusive. The set drops duplicates, so the size checks that the names differ
    // as well as how many there are.
    for (int face = 0; face <= LAST_NAME_CARD; ++face)
        names.insert(MemberName(NameCard{face}));
    EXPECT_EQ(names.size(), 27u);
    EXPECT_EQ(MemberName(NameCard::Card10Red), "Card10Red");
    EXPECT_EQ(MemberName(NameCard::Card2Black), "Card2Black");
    EXPECT_EQ(MemberName(NameCard::CardJoker), "CardJoker");
    EXPECT_EQ(PlainFaceUp(NameCard::CardABlack), "CardABlack_");
    // Target values count from 0 and their terms from 1, so value 2 gives "Store/Target3".
    EXPECT_EQ(TargetTerm(Target{2}), "Store/Target3");
    EXPECT_EQ(TargetTerm(Target::Target16), "Store/Target16");
}

}  // namespace
}  // namespace table
