// Obstacles in play: bandages, keys and locks of five colours, machetes and vines, branches and chains.
#include <fmt/format.h>

#include "table/table_fixture.h"

namespace table::testing {
namespace {

using N = NameCard;

/// A fairy card far from the others that eight grid plays would free, so that the level goes on meanwhile.
ItemCard Anchor() {
    // The far corner keeps the anchor clear of the low rows the tests deal into, so it neither
    // covers their cards nor is covered by them.
    return Grid(N::Card9Black, 11, 17, 0, StateCard::Branch8, UnderCard::RedFay);
}

/// Grid cards side by side over nothing, with no fairy, then the anchor, the pile and the stock.
LevelObject Table(std::vector<ItemCard> grid, N pile, std::vector<N> stock) {
    LevelObject record = Row({}, pile, stock);
    grid.push_back(Anchor());
    // Putting the grid in front makes a test's own indices the slot numbers. With one grid card
    // the slots are 0 for that card, 1 for the anchor, 2 for the pile and 3 for the first stock
    // card, which is why the tests below expect currentCard 3 after a draw.
    record.cards.insert(record.cards.begin(), grid.begin(), grid.end());
    return record;
}

class Obstacles : public TableTest {
  protected:
    /// Which entry of a card's overlays shows, -1 for none.
    static int ShownEntry(const std::vector<engine::Ref<engine::Object>>& entries) {
        // The lowest shown entry wins, so the answer describes the overlay fully only while a
        // single entry is shown.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (Shown(entries[i])) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Obstacles, AMatchingBandagedCardLosesItsBandageAndStaysWhileTheStockTurnsUp) {
    DealAndSettle({Table({Grid(N::Card4Red, 1, 1, 0, StateCard::Bandage)}, N::Card3Red, {N::Card5Black})});
    // Drops the sounds of the deal, so that the counts below belong to the tap alone.
    audio.played.clear();
    // A value other than zero, so that the zero expected below has to come from the tap.
    level().Steps = 2;
    Play(0);
    EXPECT_EQ(Slot(0).state, StateCard::Normal);
    EXPECT_FALSE(Shown(CardOf(0).bandageCard));
    EXPECT_TRUE(Slot(0).OnGrid()) << "the freed card stays";
    EXPECT_EQ(level().currentCard, 3) << "the stock card came up";
    EXPECT_EQ(level().Steps, 0);
    EXPECT_EQ(level().countPackCard, 0);
    // The c of "card" in this name is the Cyrillic letter, so the string has to be copied rather
    // than retyped for the count to match.
    EXPECT_EQ(Played("bandage_сard"), 1);
    // The 5 drawn meanwhile has value 3 and the freed 4 has value 2, so the card fits the new pile
    // as well.
    Play(0);
    EXPECT_EQ(level().currentCard, 0) << "a second tap plays it";
}

TEST_F(Obstacles, ABandageOverAnEmptyStockComesOffAndTheEndTestRuns) {
    LevelObject record = Table({Grid(N::Card4Red, 1, 1, 0, StateCard::Bandage)}, N::Card3Red, {N::Card9Black});
    DealAndSettle({record});
    // Takes the one stock card, leaving a 9 of value 7 on the pile and nothing to turn up when the
    // bandage goes.
    DrawStock();
    TapCard(0);
    EXPECT_EQ(level().currentCard, 3) << "a 4 does not go onto a 9: the bandage stays";
    EXPECT_EQ(Slot(0).state, StateCard::Bandage);
    // Changes the value of the 9 on the pile and leaves its face alone. The match goes by value,
    // so the 4 of value 2 now lies next to a 1.
    level().level.cards[3].value = CardValue(N::Card3Red);
    TapCard(0);
    RunFor(MOVE_SECONDS);
    EXPECT_EQ(Slot(0).state, StateCard::Normal);
    EXPECT_TRUE(Slot(0).OnGrid());
    EXPECT_EQ(level().countPackCard, 0);
    // With no stock left, a table without a move would have ended here; the freed 4 against the
    // value 1 is the move that keeps the attempt open.
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::Open) << "the freed 4 still fits";
}

TEST_F(Obstacles, AKeyOpensEveryLockOfItsColourCoveredOrNotAndNoOther) {
    const struct {
        StateCard key, lock;
    } colours[] = {{StateCard::Key, StateCard::Lock},
                   {StateCard::KeyGreen, StateCard::LockGreen},
                   {StateCard::KeyPink, StateCard::LockPink},
                   {StateCard::KeyYellow, StateCard::LockYellow},
                   {StateCard::KeyBlue, StateCard::LockBlue}};
    for (const auto& c : colours) {
        SCOPED_TRACE(Number(c.key));
        std::vector<ItemCard> grid{Grid(N::Card4Red, 1, 1, 0, c.key)};
        // The column grows before it is used, so the five locks stand in columns 5, 7, 9, 11 and
        // 13, in slots 1 to 5 and in the order of the colours.
        int column = 3;
        for (const auto& other : colours)
            grid.push_back(Grid(N::Card9Red, 3, column += 2, 0, other.lock));
        // One more lock of the key's colour, under a card.
        grid.push_back(Grid(N::Card9Red, 7, 3, 0, c.lock));
        // One layer up and one row on, it covers the extra lock in slot 6 and takes slot 7 itself.
        grid.push_back(Grid(N::Card9Red, 8, 3, 1));
        DealAndSettle({Table(grid, N::Card3Red, {N::Card9Black})});
        audio.played.clear();
        Play(0);
        // One sound for the key, although it opens two locks.
        EXPECT_EQ(Played("key_card"), 1);
        EXPECT_FALSE(Shown(CardOf(0).keyCard) || Shown(CardOf(0).keyCardGreen) || Shown(CardOf(0).keyCardPink) ||
                     Shown(CardOf(0).keyCardYellow) || Shown(CardOf(0).keyCardBlue));
        for (int slot = 1; slot <= 6; ++slot) {
            // Levels[0] still holds the states as authored, while Slot reads the table in play. A
            // lock authored in the key's colour must have become Normal, and the others must equal
            // their authored state.
            const bool opened = level().Levels[0].cards[static_cast<std::size_t>(slot)].state == c.lock;
            EXPECT_EQ(Slot(slot).state,
                      opened ? StateCard::Normal : level().Levels[0].cards[static_cast<std::size_t>(slot)].state)
                << slot;
        }
        // The distance of c from the start of the array is the index of its colour, so c has to
        // stay a reference. For the pink key it is 2, and the pink lock is in slot 3.
        EXPECT_TRUE(Enabled(1 + static_cast<int>(&c - colours))) << "an uncovered opened card takes taps";
        EXPECT_FALSE(Enabled(6)) << "a covered one waits for its cover to go";
        RunFor(1);
        // Empties the table and closes the screen before the next pass deals again into the same
        // fixture.
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(Obstacles, EachMacheteCutsItsShareOfEveryVineAndTheLastCutsThemAway) {
    // Row k - 1 belongs to k machetes. It lists the number of the shown vine entry, counted from
    // 1, before the first cut and after each one, with 0 for no vine. Three machetes go 12, 8, 4,
    // 0, four entries at a time, while five start at 14 and take 2 first, then 3 each.
    const std::vector<std::vector<int>> segments{{8, 0},           {12, 6, 0},           {12, 8, 4, 0},
                                                 {12, 9, 6, 3, 0}, {14, 12, 9, 6, 3, 0}, {14, 12, 10, 8, 6, 3, 0}};
    for (std::size_t machetes = 1; machetes <= segments.size(); ++machetes) {
        SCOPED_TRACE(machetes);
        std::vector<ItemCard> grid;
        // Jokers fit whatever the pile shows, so the machetes can be played one after another
        // without a draw.
        for (std::size_t i = 0; i < machetes; ++i)
            grid.push_back(Grid(N::CardJoker, 1, 1 + 2 * static_cast<int>(i), 0, StateCard::Machete));
        grid.push_back(Grid(N::Card9Red, 5, 1, 0, StateCard::Liana));
        grid.push_back(Grid(N::Card9Red, 5, 5, 0, StateCard::Liana));
        DealAndSettle({Table(grid, N::Card3Red, {N::Card9Black})});
        audio.played.clear();
        // The machetes fill the slots from 0, so the first vine's slot equals their number and the
        // second vine follows it.
        const int vine = static_cast<int>(machetes);
        // Adding 1 turns the -1 for nothing shown into the 0 used in the rows above.
        std::vector<int> shown{ShownEntry(CardOf(vine).lianaCard) + 1};
        for (std::size_t i = 0; i < machetes; ++i) {
            Play(static_cast<int>(i));
            shown.push_back(ShownEntry(CardOf(vine).lianaCard) + 1);
        }
        EXPECT_EQ(shown, segments[machetes - 1]);
        EXPECT_EQ(Slot(vine).state, StateCard::Normal);
        EXPECT_TRUE(Enabled(vine));
        EXPECT_TRUE(Enabled(vine + 1));
        EXPECT_EQ(Played("machete_card"), static_cast<int>(machetes));
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(Obstacles, AMacheteWithNoneCountedPlaysAsAPlainCard) {
    DealAndSettle({Table({Grid(N::Card4Red, 1, 1, 0, StateCard::Machete), Grid(N::Card9Red, 5, 1, 0, StateCard::Liana)},
                         N::Card3Red, {N::Card9Black})});
    // Set after the deal, which has a machete to count. The 4 must then go onto the 3 like any
    // card and leave the vine as it was.
    level().countMachete = 0;
    const int before = level().currentLiana;
    Play(0);
    EXPECT_EQ(level().currentCard, 0);
    EXPECT_EQ(level().currentLiana, before);
    EXPECT_EQ(Slot(1).state, StateCard::Liana);
    EXPECT_EQ(Played("machete_card"), 0);
}

TEST_F(Obstacles, BranchesAndChainsLoseAStageForEachGridPlayAndGrowOneBackForEachDraw) {
    const struct {
        const char* moves;  // g a grid play, s a stock draw
        StateCard state;
        bool freed;
        // The index is one less than the stages left. Branch3 under "gsgg" goes 3, 2, 3, 2, 1 and
        // ends at index 0; Chain2 under "s" stays at 2, index 1. Freed cards skip this check, so
        // their 0 is a filler.
        int index;
    } cases[] = {{"ggg", StateCard::Branch3, true, 0},   {"gsgg", StateCard::Branch3, false, 0},
                 {"gsggg", StateCard::Branch3, true, 0}, {"g", StateCard::Chain1, true, 0},
                 {"s", StateCard::Chain2, false, 1},     {"gs", StateCard::Chain2, false, 1},
                 {"gg", StateCard::Chain2, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", c.moves, Number(c.state)));
        std::vector<ItemCard> grid;
        // Five jokers cover the longest case, which has four grid plays, and put the staged card
        // in slot 5.
        for (int i = 0; i < 5; ++i)
            grid.push_back(Grid(N::CardJoker, 1, 1 + 2 * i, 0));
        grid.push_back(Grid(N::Card9Red, 5, 1, 0, c.state));
        DealAndSettle({Table(grid, N::Card3Red, {N::Card9Black, N::Card8Black, N::Card7Black})});
        audio.played.clear();
        int joker = 0;
        for (const char* move = c.moves; *move; ++move) {
            if (*move == 'g') {
                Play(joker++);
            } else {
                DrawStock();
            }
        }
        Card& staged = CardOf(5);
        // Relies on the chain states being numbered after the branch states in StateCard.
        const bool chain = c.state >= StateCard::Chain1;
        EXPECT_EQ(Slot(5).state == StateCard::Normal, c.freed);
        EXPECT_EQ(Enabled(5), c.freed);
        if (!c.freed) {
            EXPECT_EQ(chain ? staged.currentIndexChains : staged.currentIndexBranches, c.index);
            // Gives a stage that grows back time to appear before the overlay is read.
            RunFor(1);
            EXPECT_EQ(ShownEntry(chain ? staged.chainCard : staged.branchCard), c.index)
                << "the stage shown is the one it is at, after a chain grew back too";
        }
        if (std::string(c.moves) == "s") {
            EXPECT_EQ(Played("chain_card"), 0) << "nothing grows past its start";
        }
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

}  // namespace
}  // namespace table::testing
