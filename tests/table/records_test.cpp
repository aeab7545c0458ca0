/*
 * Checks the plain data of a level without a table on screen: card values, new records, the copy
 * made for a deal, random stock cards and the surprise rules of a location. An authored level
 * passes through DealtCopy, which yields the records that play may change, and SetValuesFromFaces
 * brings the values in line with the faces. The other helpers read lists of cards or rules and
 * report a missing answer as an empty optional or a null pointer. The tests share no state, and
 * the random ones use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/device.h"
#include "table/card_builders.h"
#include "table/level_object.h"
#include "table/pack_object.h"

namespace table {
namespace {

using testing::Grid;
using testing::Stock;

// Values count up from 0 for the 2, which gives the Queen 10 and the Ace 12 in both colours. The
// joker has 13, one past the ranks.
TEST(Records, AFacePlaysWithItsRankWhateverItsColour) {
    const struct {
        NameCard face;
        int value;
    } cases[] = {{NameCard::Card2Red, 0},    {NameCard::CardARed, 12},   {NameCard::Card2Black, 0},
                 {NameCard::CardQBlack, 10}, {NameCard::CardABlack, 12}, {NameCard::CardJoker, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Number(c.face));
        EXPECT_EQ(CardValue(c.face), c.value);
    }
}

TEST(Records, NewRecordsStartEmptyAndANewBonusCardIsTheJoker) {
    const ItemCard card;
    // An empty record still has a real face, so a list that holds one holds a red 2 and not a gap.
    EXPECT_EQ(card.card, NameCard::Card2Red);
    EXPECT_EQ(card.status, StatusCard::Normal);
    EXPECT_FALSE(card.OnGrid());
    EXPECT_FALSE(card.isCardOnField);

    const BonusCard bonus;
    EXPECT_EQ(bonus.card, NameCard::CardJoker);
    // The same value CardValue gives the joker, so the default face and value agree.
    EXPECT_EQ(bonus.value, 13);
    EXPECT_EQ(bonus.status, StatusCard::Normal);
    EXPECT_EQ(bonus.layer, 1);

    const LevelObject level;
    EXPECT_EQ(level.levelTarget, Target::Target1);
    EXPECT_EQ(level.bounty, BountyLevel::None);
    EXPECT_EQ(level.progress3Star, 0);
    EXPECT_TRUE(level.cards.empty() && level.bonusCards.empty() && level.animations.empty());
}

TEST(Records, TheDealtCopyDropsSurprisesAndMarksAndOnlyARowPutsACardOnTheGrid) {
    const struct {
        int row, column;
        bool onField;
    } cases[] = {{3, 5, true}, {3, 0, true}, {0, 5, false}, {0, 0, false}};
    // Row 3 with column 0 is on the grid and row 0 with column 5 is not: the column has no say.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
        ItemCard authored = Grid(c.row, c.column, 4, NameCard::CardKBlack, StateCard::LockPink);
        authored.type = TypeCard::Gold;
        authored.under = UnderCard::RedFay;
        authored.surprise = SurpriseCard::Steal;
        authored.isOpen = authored.isNuisanceCards = true;
        // Authored as the opposite of what is expected, so the copy has to work the flag out from
        // the row and cannot pass by carrying it over.
        authored.isCardOnField = !c.onField;

        const ItemCard copy = DealtCopy(authored);
        EXPECT_EQ(copy.isCardOnField, c.onField);
        // The surprise and the two marks belong to one deal and start afresh, while the type, the
        // state, the place and the fairy under the card are part of the level and stay.
        EXPECT_EQ(copy.surprise, SurpriseCard::None);
        EXPECT_FALSE(copy.isOpen || copy.isNuisanceCards);
        EXPECT_EQ(copy.card, authored.card);
        EXPECT_EQ(copy.value, authored.value);
        EXPECT_EQ(copy.type, TypeCard::Gold);
        EXPECT_EQ(copy.state, StateCard::LockPink);
        EXPECT_EQ(copy.row, authored.row);
        EXPECT_EQ(copy.column, authored.column);
        EXPECT_EQ(copy.layer, 4);
        EXPECT_EQ(copy.under, UnderCard::RedFay);
    }
}

TEST(Records, PlayingTheDealtCopyLeavesTheAuthoredLevelAsItWas) {
    LevelObject authored{.description = "note",
                         .levelTarget = Target::Target3,
                         .combo = 4,
                         .comboBlue = true,
                         .animations = {{.animation = "Gull", .positionAnimation = {1, 2, 3}}},
                         .progress1Star = 100,
                         .progress2Star = 200,
                         .progress3Star = 300,
                         .bounty = BountyLevel::ScrollToReadTheRunes,
                         .cards = {Grid(1, 1, 1, NameCard::Card5Red, StateCard::Chain2), Stock(NameCard::Card9Black)}};
    authored.cards[0].surprise = SurpriseCard::Mix;

    LevelObject copy = DealtCopy(authored);
    EXPECT_EQ(copy.cards[0].surprise, SurpriseCard::None);
    EXPECT_TRUE(copy.bonusCards.empty());
    EXPECT_EQ(copy.animations[0].animation, "Gull");
    EXPECT_EQ(copy.combo, 4);
    EXPECT_EQ(copy.bounty, BountyLevel::ScrollToReadTheRunes);

    // Changes fields of a card and lengthens both lists, so that an element or a list shared with
    // the authored level would show up in the second copy.
    copy.cards[0].card = NameCard::CardJoker;
    copy.cards[0].value = 13;
    copy.cards[0].state = StateCard::Normal;
    copy.cards.push_back(Stock(NameCard::Card3Red));
    copy.bonusCards.push_back(BonusCard{});
    // A replay deals from the same authored level, so it must find two cards again, with the 5 and
    // its chain in place.
    const LevelObject again = DealtCopy(authored);
    EXPECT_EQ(again.cards.size(), 2u);
    EXPECT_EQ(again.cards[0].card, NameCard::Card5Red);
    EXPECT_EQ(again.cards[0].state, StateCard::Chain2);
    // Dropping the surprise happens in the copy; the authored card keeps it for the next deal.
    EXPECT_EQ(authored.cards[0].surprise, SurpriseCard::Mix);
    EXPECT_TRUE(authored.bonusCards.empty());
}

TEST(Records, TheDealGivesEveryCardTheValueOfItsFace) {
    LevelObject level{.cards = {Grid(1, 1, 1, NameCard::Card2Black), Stock(NameCard::CardJoker)},
                      .bonusCards = {BonusCard{.card = NameCard::CardABlack, .value = 3, .status = {}, .layer = 1}}};
    // Wrong on purpose, like the 3 on the bonus Ace. The faces must overrule them in place: 0 for
    // the 2, 13 for the joker and 12 for the Ace.
    level.cards[0].value = 9;
    level.cards[1].value = 0;
    SetValuesFromFaces(level);
    EXPECT_EQ(level.cards[0].value, 0);
    EXPECT_EQ(level.cards[1].value, 13);
    EXPECT_EQ(level.bonusCards[0].value, 12);
}

TEST(RandomStockCard, IsNeverAJokerNorACopyOfTheLastTwoEntries) {
    // Five entries less the last two leave 0 to 2, and two of these are jokers, so the red 5 is
    // the one possible result.
    const std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::CardJoker), Grid(1, 3, 1, NameCard::Card5Red),
                                      Grid(1, 5, 1, NameCard::CardJoker), Stock(NameCard::Card9Black), ItemCard{}};
    std::set<std::pair<int, int>> ranges;
    platform::Random random(7);
    for (int draw = 0; draw < 200; ++draw) {
        // The range function is passed in, which lets the test record the bounds asked for on the
        // way to the real generator.
        const auto card = RandomStockCard(cards, [&](int from, int to) {
            ranges.emplace(from, to);
            return random.Range(from, to);
        });
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->card, NameCard::Card5Red);
        EXPECT_EQ(card->value, 3);
        // The 5 it copies lies on the grid in layer 1. The copy must not take over that place, or
        // the new stock card would count as a grid card.
        EXPECT_FALSE(card->OnGrid());
        EXPECT_EQ(card->layer, 0);
        EXPECT_EQ(card->status, StatusCard::Normal);
    }
    // The upper bound 3 is excluded, which keeps the black 9 at index 3 out. A single pair in the
    // set means the range is never narrowed to the entries that are not jokers.
    EXPECT_EQ(ranges, (std::set<std::pair<int, int>>{{0, 3}}));
}

TEST(RandomStockCard, CopiesTheFirstOfTwoAndFindsNothingAmongJokers) {
    platform::Random random(1);
    // Two entries less the last two would leave nothing to pick from; a list this short gives a
    // copy of its first entry instead.
    const auto card = RandomStockCard(std::vector{Stock(NameCard::Card7Black), ItemCard{}}, RangeOf(random));
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->card, NameCard::Card7Black);

    // Setting the last two aside leaves jokers alone, so the search has to end without a card
    // rather than go on drawing.
    const std::vector<ItemCard> jokers{Grid(1, 1, 1, NameCard::CardJoker), Grid(1, 3, 1, NameCard::CardJoker),
                                       Stock(NameCard::Card5Red), ItemCard{}};
    EXPECT_FALSE(RandomStockCard(jokers, RangeOf(random)).has_value());
    EXPECT_FALSE(RandomStockCard({}, RangeOf(random)).has_value());
}

TEST(SurpriseRules, ALevelTakesTheFirstRulesOfItsLocation) {
    const std::vector<PackObject> packs{{.description = "one", .num = 1, .cards = {}},
                                        {.description = "two", .num = 2, .cards = {}},
                                        {.description = "two again", .num = 2, .cards = {}}};
    // A location spans 50 levels counted from 0: levels 0 to 49 belong to num 1, 50 to 99 to num
    // 2, and level 100 would need a num 3 that is not in the list.
    const struct {
        int curLevel;
        const char* description;
    } cases[] = {{0, "one"}, {49, "one"}, {50, "two"}, {99, "two"}, {100, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curLevel);
        const PackObject* pack = PackFor(packs, c.curLevel);
        if (c.description == nullptr) {
            EXPECT_EQ(pack, nullptr);
        } else {
            ASSERT_NE(pack, nullptr);
            EXPECT_EQ(pack->description, c.description);
        }
    }
}

TEST(SurpriseRules, AStealCardTakesTheCountOfTheFirstStealRuleInUse) {
    // The first rule steals but has a count of 0, so it is passed over, and the Mix rule is of
    // another kind. The third rule gives the 3, and the 4 after it is not reached.
    const PackObject pack{
        .description = {},
        .num = 1,
        .cards = {{.surprise = SurpriseCard::Steal, .count = 0, .persentEmergence = 50, .countStollenCards = 5},
                  {.surprise = SurpriseCard::Mix, .count = 2, .persentEmergence = 50, .countStollenCards = 7},
                  {.surprise = SurpriseCard::Steal, .count = 1, .persentEmergence = 50, .countStollenCards = 3},
                  {.surprise = SurpriseCard::Steal, .count = 2, .persentEmergence = 50, .countStollenCards = 4}}};
    EXPECT_EQ(StolenCardCount(pack), 3);
    EXPECT_EQ(StolenCardCount(PackObject{}), std::nullopt);
}

}  // namespace
}  // namespace table
