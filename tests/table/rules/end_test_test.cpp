/*
 * Checks how a move is judged once it is over. HasMove looks for a grid card that fits the pile or
 * the top bonus card, and its answer goes with the counts of stock and fairies into VerifyEnd,
 * which lets play go on or ends it. ExitLevel then turns an ended attempt into a win, a loss or an
 * offer to continue, and LockedLeftCards counts the bound cards that bear on such offers.
 */
#include <gtest/gtest.h>

#include "table/card_builders.h"
#include "table/rules/end_test.h"

namespace table::rules {
namespace {

using testing::Grid;
using testing::Pile;

// Values as CardValue gives them, counted from 0 for the 2, and not the numbers printed on the
// cards.
constexpr int SEVEN = 5, NINE = 7, ACE = 12, JOKER = 13;

TEST(MoveTest, AnEnabledGridCardMustFitThePileOrTheTopBonusCard) {
    const struct {
        const char* name;
        NameCard grid;
        bool enabled;
        int pile, bonus;
        bool move;
    } cases[] = {
        {"fits the pile", NameCard::Card8Red, true, SEVEN, NO_BONUS_VALUE, true},
        {"fits nothing", NameCard::Card10Red, true, SEVEN, NO_BONUS_VALUE, false},
        {"fits the bonus card", NameCard::Card10Red, true, SEVEN, NINE, true},
        {"an Ace on a 2 in the bonus stack", NameCard::CardABlack, true, SEVEN, 0, true},
        {"a disabled card", NameCard::Card8Red, false, SEVEN, NO_BONUS_VALUE, false},
        {"a joker on the grid", NameCard::CardJoker, true, ACE, NO_BONUS_VALUE, true},
        {"a joker on the pile", NameCard::Card10Red, true, JOKER, NO_BONUS_VALUE, true},
        {"a joker on the bonus stack", NameCard::Card10Red, true, SEVEN, JOKER, true},
        {"a joker on the bonus stack and no card enabled", NameCard::Card10Red, false, SEVEN, JOKER, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 8 has value 6 and fits the SEVEN of 5; the 10 has value 8 and needs the NINE of 7.
        // The Ace goes onto the 0 of a 2 because the ranks form a ring.
        const std::vector<ItemCard> cards{Grid(1, 1, 1, c.grid), Pile(NameCard::Card8Red)};
        const bool move = HasMove(
            cards, [&](std::size_t i) { return i == 0 && c.enabled; }, c.pile, c.bonus);
        EXPECT_EQ(move, c.move);
    }
}

TEST(MoveTest, OnASettledTableOnlyFreeCardsCount) {
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card8Red), Grid(2, 2, 2, NameCard::Card2Red),
                                Grid(5, 5, 1, NameCard::Card8Red, StateCard::Lock), Pile(NameCard::Card7Red)};
    // Without a predicate the cards are judged by cover and state. The first 8 lies under the 2,
    // which does not fit a 7, and the other 8 is locked; taking the 2 away frees the first.
    EXPECT_FALSE(HasMove(cards, SEVEN));
    cards[1].LeaveGrid();
    EXPECT_TRUE(HasMove(cards, SEVEN));
}

TEST(EndTest, PlayGoesOnWhileAFairyIsLeftAndTheLastFairyDecidesAtOnce) {
    // The fairies come first: at 0 the goals alone choose between a win and a loss, whatever
    // moves, stock or held card remain. Above 0 the attempt is lost when there is no move, no
    // stock and no card held aside.
    const struct {
        const char* name;
        AfterMove table;
        EndOfMove end;
    } cases[] = {
        {"a move left", {.moveExists = true, .countPackCard = 0, .countPrizeCard = 1}, EndOfMove::PlayOn},
        {"the stock left", {.moveExists = false, .countPackCard = 3, .countPrizeCard = 2}, EndOfMove::PlayOn},
        {"out of moves", {.moveExists = false, .countPackCard = 0, .countPrizeCard = 1}, EndOfMove::Lose},
        {"out of moves with a card held aside",
         {.moveExists = false, .countPackCard = 0, .countPrizeCard = 1, .goalsMet = false, .cardHeldAside = true},
         EndOfMove::PlayOn},
        {"the last fairy freed",
         {.moveExists = true, .countPackCard = 5, .countPrizeCard = 0, .goalsMet = true},
         EndOfMove::Win},
        {"the last fairy freed with a goal unmet",
         {.moveExists = true, .countPackCard = 5, .countPrizeCard = 0, .goalsMet = false, .cardHeldAside = true},
         EndOfMove::Lose},
        {"the last fairy freed with nothing left",
         {.moveExists = false, .countPackCard = 0, .countPrizeCard = 0, .goalsMet = true},
         EndOfMove::Win},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VerifyEnd(c.table), c.end);
    }
}

TEST(EndTest, AnAttemptEndsInAContinueOfferOnlyWhileAFairyIsLeft) {
    EXPECT_EQ(ExitLevel(false, 2, false), AttemptEnd::Continue);
    // With two fairies left the flags turn the offer into a loss, while with none left the same
    // flags make it a win.
    EXPECT_EQ(ExitLevel(true, 2, true), AttemptEnd::Lose);
    EXPECT_EQ(ExitLevel(false, 0, false), AttemptEnd::Lose);
    EXPECT_EQ(ExitLevel(true, 0, true), AttemptEnd::Win);
}

TEST(EndTest, CardsLeftWithABindingObstacleDecideTheContinueOffers) {
    std::vector<ItemCard> cards;
    for (const StateCard state : {StateCard::Normal, StateCard::Key, StateCard::KeyBlue, StateCard::KeyGreen,
                                  StateCard::KeyPink, StateCard::KeyYellow, StateCard::Machete, StateCard::Lock,
                                  StateCard::Bandage, StateCard::Liana, StateCard::Chain2, StateCard::Branch1}) {
        cards.push_back(Grid(1, 1, 1, NameCard::Card2Red, state));
    }
    // Lock, bandage, vine, chain and branch count; the five keys and the machete do not bind their
    // card. The cards share one place, so cover plays no part.
    EXPECT_EQ(LockedLeftCards(cards), 5);
    // The last card has the branch, and off the field it no longer counts.
    cards.back().isCardOnField = false;
    EXPECT_EQ(LockedLeftCards(cards), 4);
}

}  // namespace
}  // namespace table::rules
