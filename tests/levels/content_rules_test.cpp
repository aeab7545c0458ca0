/*
 * Checks the shipped level book, and then the rules that such a book is checked by. The first
 * group loads the levels from the content folder once, reports each fault found in them and counts
 * whether the mechanics are still in use. The second group needs no files: it takes a small level
 * that must be free of faults, spoils a fresh copy in one way per case and expects a fault to be
 * reported. The level number passed along matters, because some rules depend on how far the player
 * has come. The last tests pin the choice of goal text and the lowest winning score.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content_rules.h"
#include "goals.h"
#include "schedule.h"
#include "table/level_file.h"

namespace levels {
namespace {

using namespace table;

std::filesystem::path Content() {
    const char* content = std::getenv("THISTLEDOWN_CONTENT");
    return content != nullptr ? std::filesystem::path(content)
                              : std::filesystem::path(__FILE__).parent_path() / "../../content";
}

const LevelBook& Shipped() {
    // The book is loaded on the first call and shared by the tests after that. If loading throws,
    // the static stays uninitialised and the next call tries again.
    static const LevelBook book = LoadLevels(Content() / "levels");
    return book;
}

// Row and column are cast to their enums without a range check, so the caller must pass positions
// that exist on the grid.
ItemCard Grid(int row, int column, int layer, StateCard state = StateCard::Normal) {
    ItemCard card;
    card.card = NameCard::Card7Red;
    card.row = static_cast<RowCard>(row);
    card.column = static_cast<ColumnCard>(column);
    card.layer = layer;
    card.state = state;
    return card;
}

ItemCard Fairy(int row, int column, int layer) {
    ItemCard card = Grid(row, column, layer);
    card.under = UnderCard::GreenFay;
    card.type = TypeCard::Gold;
    return card;
}

/// A small level of the third location: a fairy under two cards, a pile and a stock card.
LevelObject Small() {
    // The cases below reach into the cards by index: 0 is the fairy, 1 and 2 lie over it on layer
    // 2. Keep that order when adding cards. Columns 4 and 6 let the two upper cards lie side by
    // side, while moving the second to column 5 makes them overlap.
    LevelObject level;
    level.description = "small: a test";
    level.cards = {Fairy(3, 5, 1), Grid(4, 4, 2), Grid(4, 6, 2)};
    ItemCard pile;
    pile.status = StatusCard::RightOpen;
    ItemCard stock;
    stock.status = StatusCard::CardBack;
    level.cards.push_back(pile);
    level.cards.push_back(stock);
    // The first star must not exceed the lowest winning score, which is 1200 for this level. 1000
    // passes, and the case that raises it to 1500 is a fault.
    level.progress1Star = 1000;
    level.progress2Star = 2000;
    level.progress3Star = 3000;
    return level;
}

// The number given to cases that are not about tutorials. The two that are pass a number tied to
// an introduction instead.
constexpr int LATE_LEVEL = 120;

TEST(ShippedLevels, AllFiveHundredKeepTheContentRulesAndTheTutorialsNeeds) {
    for (const std::string& fault : BookFaults(Shipped()))
        ADD_FAILURE() << fault;
    EXPECT_EQ(Shipped().Levels.size(), static_cast<std::size_t>(LEVEL_COUNT));
}

TEST(ShippedLevels, EveryMechanicIsInUseAfterItsTutorial) {
    // Each counted by the levels after its introduction that hold it: none may have fallen out of the game.
    int bonus = 0, blue = 0, vines = 0, locks = 0, coloured = 0, branches = 0, chains = 0, blueStreaks = 0,
        surprises = 0;
    for (std::size_t i = FIRST_SURPRISE; i < Shipped().Levels.size(); ++i) {
        const LevelObject& l = Shipped().Levels[i];
        // Adding a bool counts levels here and for the blue streaks, while the sums in the inner
        // loop count cards. Only being above zero matters, so the mixed units do no harm.
        bonus += !l.bonusCards.empty();
        blueStreaks += l.comboBlue;
        for (const ItemCard& c : l.cards) {
            blue += c.type == TypeCard::Blue;
            vines += c.state == StateCard::Liana;
            locks += c.state == StateCard::Lock;
            // The ranges rely on the numeric order of the enum. The chain test has no upper end,
            // so a state numbered after the chains would be counted as one.
            coloured +=
                Number(c.state) >= Number(StateCard::LockGreen) && Number(c.state) <= Number(StateCard::LockBlue);
            branches += Number(c.state) >= Number(StateCard::Branch1) && Number(c.state) <= Number(StateCard::Branch8);
            chains += Number(c.state) >= Number(StateCard::Chain1);
        }
    }
    for (const PackObject& p : Shipped().packs)
        surprises += p.num >= 2 && !p.cards.empty();
    for (const int count : {bonus, blue, vines, locks, coloured, branches, chains, blueStreaks})
        EXPECT_GT(count, 0);
    // This count is exact: one filled pack for each location but the first, as packs numbered
    // below 2 are left out.
    EXPECT_EQ(surprises, LOCATIONS - 1);
}

TEST(ContentRules, FindTheFaultsOfALevel) {
    EXPECT_TRUE(LevelFaults(Small(), LATE_LEVEL).empty());
    const struct {
        const char* fault;
        std::function<void(LevelObject&)> spoil;
        int number;
    } cases[] = {
        {"same layer overlaps", [](LevelObject& l) { l.cards[2].column = ColumnCard::Column5; }, LATE_LEVEL},
        {"a fairy that is not gold", [](LevelObject& l) { l.cards[0].type = TypeCard::Normal; }, LATE_LEVEL},
        {"a lock without its key", [](LevelObject& l) { l.cards[1].state = StateCard::LockPink; }, LATE_LEVEL},
        {"a key under its own lock",
         [](LevelObject& l) {
             // Card 0 lies under card 1, so the key could be reached only after the lock it is
             // meant to open.
             l.cards[0].state = StateCard::Key;
             l.cards[1].state = StateCard::Lock;
         },
         LATE_LEVEL},
        {"a vine over the only machete",
         [](LevelObject& l) {
             l.cards[0].state = StateCard::Machete;
             l.cards[1].state = StateCard::Liana;
         },
         LATE_LEVEL},
        {"a blue card under a locked card it needs",
         [](LevelObject& l) {
             // The fairy moves to card 1 and the goal becomes the blue card, now at the bottom.
             // The lock on card 2 then stands in the way of the goal, with no key in the level.
             l.cards[0].under = UnderCard::None;
             l.cards[0].type = TypeCard::Blue;
             l.cards[1].under = UnderCard::RedFay;
             l.cards[1].type = TypeCard::Gold;
             l.cards[2].state = StateCard::Lock;
             l.levelTarget = Target::Target2;
         },
         LATE_LEVEL},
        {"a streak goal with the wrong text", [](LevelObject& l) { l.combo = 4; }, LATE_LEVEL},
        {"a streak too long for any text",
         [](LevelObject& l) {
             l.combo = 11;
             l.levelTarget = Target::Target16;
         },
         LATE_LEVEL},
        {"a first star above the lowest winning score", [](LevelObject& l) { l.progress1Star = 1500; }, LATE_LEVEL},
        {"locks before their tutorial",
         [](LevelObject& l) {
             // Both a lock and its key are present, so what is left to object to is the level
             // number, one before locks are introduced.
             l.cards[1].state = StateCard::Lock;
             l.cards[2].state = StateCard::Key;
         },
         FIRST_LOCK - 1},
        {"a tutorial level without its mechanic", [](LevelObject&) {}, FIRST_CHAIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        LevelObject level = Small();
        c.spoil(level);
        // The name only labels a failure; any reported fault satisfies the check. A new case
        // should therefore spoil the level in a single respect.
        EXPECT_FALSE(LevelFaults(level, c.number).empty());
    }
}

TEST(ContentRules, TheGoalTextFollowsTheGoals) {
    EXPECT_EQ(TargetFor(false, 0, false), Target::Target1);
    EXPECT_EQ(TargetFor(true, 0, false), Target::Target2);
    EXPECT_EQ(TargetFor(false, 3, false), Target::Target3);
    EXPECT_EQ(TargetFor(false, 10, false), Target::Target10);
    // With both flags set, the text number is the streak plus 8: a streak of 3 gives 11 and one of
    // 8 gives 16. Without them it is the streak itself.
    EXPECT_EQ(TargetFor(true, 3, true), Target::Target11);
    EXPECT_EQ(TargetFor(true, 8, true), Target::Target16);
}

TEST(ContentRules, TheLowestWinningScoreCountsTheFairiesAndWhatCoversThem) {
    // One fairy under two cards: 1000 for the fairy and at least 100 for each covering card.
    EXPECT_EQ(LowestWinScore(Small()), 1000 + 2 * 100);
}

}  // namespace
}  // namespace levels
