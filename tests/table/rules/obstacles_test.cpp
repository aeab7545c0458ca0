/*
 * Builds small card lists, applies one obstacle rule at a time and compares the states left in the
 * list with the changes the rule reports. The rules edit the cards in place and name them by slot,
 * the index in the list, so a card's position in the initializer matters. Vines and staged cards
 * also carry state from one move to the next: a Vines value holds the machetes and the length
 * left, and the staged list made at the deal is handed to each later step together with the same
 * cards.
 */
#include <gtest/gtest.h>

#include "table/card_builders.h"
#include "table/rules/obstacles.h"

namespace table::rules {
namespace {

using testing::Grid;

// Strips the cards down to their states in slot order, so that one comparison covers both the
// changed cards and those that must not change.
std::vector<StateCard> States(const std::vector<ItemCard>& cards) {
    std::vector<StateCard> states;
    for (const ItemCard& card : cards)
        states.push_back(card.state);
    return states;
}

TEST(Keys, AKeyOpensEveryLockOfItsColourCoveredOrNotAndNoOther) {
    // Slot 1 is a green lock lying under slot 2, and slot 3 is a green lock in the open. Both must
    // open, while the pink lock, the plain lock and the pink key keep their states.
    std::vector<ItemCard> cards{Grid(5, 5, 9, NameCard::Card7Red, StateCard::KeyGreen),
                                Grid(1, 1, 1, NameCard::Card7Red, StateCard::LockGreen),
                                Grid(1, 2, 2, NameCard::Card7Red, StateCard::Normal),  // covers the lock above
                                Grid(3, 9, 1, NameCard::Card7Red, StateCard::LockGreen),
                                Grid(3, 11, 1, NameCard::Card7Red, StateCard::LockPink),
                                Grid(3, 13, 1, NameCard::Card7Red, StateCard::Lock),
                                Grid(3, 15, 1, NameCard::Card7Red, StateCard::KeyPink)};
    // The result lists the opened locks in slot order. The key's own slot 0 is not in it, although
    // its state turns to Normal as well.
    EXPECT_EQ(PlayKey(cards, 0), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(States(cards), (std::vector{StateCard::Normal, StateCard::Normal, StateCard::Normal, StateCard::Normal,
                                          StateCard::LockPink, StateCard::Lock, StateCard::KeyPink}));
}

TEST(Keys, EachKeyHasTheLockOfItsColour) {
    const std::pair<StateCard, StateCard> pairs[] = {{StateCard::Key, StateCard::Lock},
                                                     {StateCard::KeyGreen, StateCard::LockGreen},
                                                     {StateCard::KeyPink, StateCard::LockPink},
                                                     {StateCard::KeyYellow, StateCard::LockYellow},
                                                     {StateCard::KeyBlue, StateCard::LockBlue}};
    for (const auto& [key, lock] : pairs) {
        EXPECT_EQ(LockOpenedBy(key), lock);
        // A key must not block its card, since the card has to be playable for the lock to open.
        EXPECT_TRUE(IsKey(key) && IsLock(lock) && BlocksCard(lock) && !BlocksCard(key));
    }
    EXPECT_EQ(LockOpenedBy(StateCard::Machete), std::nullopt);
}

// Each cut is the length left divided by the machetes left, in whole numbers. With five machetes
// 14 / 5 gives 2, leaving 12, then 12 / 4 gives 3, leaving 9, then 6, 3 and 0. The last machete
// divides by one, so the vine ends at exactly 0 whatever was rounded off before.
TEST(Vines, EachMacheteCutsAnEqualShareOfWhatIsLeft) {
    const struct {
        int machetes;
        std::vector<int> segments;
    } cases[] = {{1, {8, 0}},           {2, {12, 6, 0}},           {3, {12, 8, 4, 0}},
                 {4, {12, 9, 6, 3, 0}}, {5, {14, 12, 9, 6, 3, 0}}, {6, {14, 12, 10, 8, 6, 3, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machetes);
        std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card7Red, StateCard::Liana),
                                    Grid(1, 5, 1, NameCard::Card7Red, StateCard::Liana)};
        for (int m = 0; m < c.machetes; ++m)
            cards.push_back(Grid(5, 1 + 2 * m, 1, NameCard::Card7Red, StateCard::Machete));
        // The same value goes through all the plays and the loop never edits it, so PlayMachete
        // has to carry the remaining count and length forward itself.
        Vines vines{.countMachete = c.machetes, .currentLiana = VineSegmentsAtDeal(c.machetes)};
        std::vector<int> seen{vines.currentLiana};
        for (int m = 0; m < c.machetes; ++m) {
            // The two vines take slots 0 and 1, so machete m sits in slot 2 + m.
            const auto cut = PlayMachete(cards, 2 + static_cast<std::size_t>(m), vines);
            ASSERT_TRUE(cut.has_value());
            EXPECT_EQ(cut->vines, (std::vector<std::size_t>{0, 1}));
            EXPECT_EQ(cut->before, seen.back());
            seen.push_back(cut->after);
            EXPECT_EQ(cards[2 + static_cast<std::size_t>(m)].state, StateCard::Normal);
            // All vines share one length: both cards stay bound while some of it is left, and both
            // come free at the same cut.
            const StateCard vine = cut->after > 0 ? StateCard::Liana : StateCard::Normal;
            EXPECT_EQ(cards[0].state, vine);
            EXPECT_EQ(cards[1].state, vine);
        }
        EXPECT_EQ(seen, c.segments);
    }
}

TEST(Vines, WithoutMachetesVinesAreLongestAndAMacheteLeftOverCutsNothing) {
    // Starting lengths exist for one to six machetes; 0 and 7 lie just outside on either side and
    // both get 17.
    EXPECT_EQ(VineSegmentsAtDeal(0), 17);
    EXPECT_EQ(VineSegmentsAtDeal(7), 17);
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card7Red, StateCard::Liana),
                                Grid(5, 1, 1, NameCard::Card7Red, StateCard::Machete)};
    // The count says no machetes are left although a machete card is still there. The play must
    // then return nothing and leave the vine, the length and the machete's own state as they were.
    Vines vines{.countMachete = 0, .currentLiana = 5};
    EXPECT_EQ(PlayMachete(cards, 1, vines), std::nullopt);
    EXPECT_EQ(cards[0].state, StateCard::Liana);
    EXPECT_EQ(cards[1].state, StateCard::Machete);
    EXPECT_EQ(vines.currentLiana, 5);
}

TEST(Bandage, AMatchTakesTheBandageOff) {
    ItemCard card = Grid(1, 1, 1, NameCard::Card7Red, StateCard::Bandage);
    TakeOffBandage(card);
    EXPECT_EQ(card.state, StateCard::Normal);
    // A bandaged card can be tapped, because it is the match itself that removes the bandage.
    EXPECT_FALSE(BlocksCard(StateCard::Bandage));
}

/// Plays a list of moves, -1 a grid play and +1 a stock draw, and says after which move each card was freed.
std::vector<int> FreedAfter(std::vector<ItemCard> cards, const std::vector<int>& moves) {
    // The cards arrive by value, so each call starts from a fresh deal and the caller can try
    // several move lists on one table.
    std::vector<StagedCard> staged = StagedCardsAtDeal(cards);
    // Moves are counted from 1 in the result, which leaves 0 to mean that the card was never
    // freed.
    std::vector<int> freed(cards.size(), 0);
    for (std::size_t move = 0; move < moves.size(); ++move) {
        for (const StageChange& change : StepStages(cards, staged, moves[move])) {
            if (change.freed) freed[change.slot] = static_cast<int>(move) + 1;
        }
    }
    return freed;
}

TEST(Stages, BranchesAndChainsLoseAStageAtEachGridPlayAndRegainOneAtEachDraw) {
    const std::vector<ItemCard> cards{
        Grid(1, 1, 1, NameCard::Card7Red, StateCard::Branch3), Grid(1, 5, 1, NameCard::Card7Red, StateCard::Chain1),
        Grid(1, 9, 1, NameCard::Card7Red, StateCard::Chain3), Grid(1, 13, 1, NameCard::Card7Red, StateCard::Branch8)};
    // A card is freed at the play after its last stage, so Branch3 takes three plays and Chain1
    // one. Branch8 is still bound after three and keeps the 0.
    EXPECT_EQ(FreedAfter(cards, {-1, -1, -1}), (std::vector{3, 1, 3, 0}));
    // The draw gives Branch3 back the stage it had just lost: its index runs 2, 1, 2, 1, 0, and
    // the fifth move frees it. Chain1 was freed by the first move and the draw does not bind it
    // again.
    EXPECT_EQ(FreedAfter(cards, {-1, +1, -1, -1, -1}), (std::vector{5, 1, 5, 0}));
    // A draw at the starting stage gives nothing back, so it does not delay the next plays.
    EXPECT_EQ(FreedAfter(cards, {+1, +1, -1, -1, -1}), (std::vector{5, 3, 5, 0}));
}

TEST(Stages, ADrawAtTheStartingStageChangesNothingAndAFreedCardStaysFree) {
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card7Red, StateCard::Branch2),
                                Grid(1, 5, 1, NameCard::Card7Red, StateCard::Chain1)};
    std::vector<StagedCard> staged = StagedCardsAtDeal(cards);
    ASSERT_EQ(staged.size(), 2u);
    // The index is one less than the number in the state's name, so Branch2 starts at 1 and Chain1
    // at 0.
    EXPECT_EQ(staged[0].index, 1);
    EXPECT_EQ(staged[1].index, 0);
    // Both cards stand at their starting stage, which is the upper limit, so a draw reports no
    // change at all.
    EXPECT_TRUE(StepStages(cards, staged, +1).empty());

    const std::vector<StageChange> play = StepStages(cards, staged, -1);
    ASSERT_EQ(play.size(), 2u);
    EXPECT_EQ(play[0].kind, StageKind::Branch);
    EXPECT_EQ(play[0].previous, 1);
    EXPECT_EQ(play[0].shown, 0);
    // Reaching index 0 is not yet freedom; the branch still needs one more play. The chain was at
    // 0 before this play, so it comes free and goes on showing 0.
    EXPECT_FALSE(play[0].freed);
    EXPECT_EQ(play[1].kind, StageKind::Chain);
    EXPECT_EQ(play[1].shown, 0);
    EXPECT_TRUE(play[1].freed);
    EXPECT_EQ(cards[1].state, StateCard::Normal);

    const std::vector<StageChange> draw = StepStages(cards, staged, +1);
    // Only the branch climbs back. The freed chain is left out of the report and its card stays
    // Normal.
    ASSERT_EQ(draw.size(), 1u);
    EXPECT_EQ(draw[0].slot, 0u);
    EXPECT_EQ(draw[0].shown, 1);
    EXPECT_EQ(cards[1].state, StateCard::Normal);
}

}  // namespace
}  // namespace table::rules
