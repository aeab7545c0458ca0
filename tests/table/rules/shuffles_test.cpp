/*
 * Runs the deal's shuffle, the placing of surprise cards and the enemy's mix on one shared table
 * of 15 slots. Each rule draws its numbers through a function passed in, so a test can feed it a
 * seeded generator or a stub that records the ranges asked for. Results differ from seed to seed,
 * so most tests check what must hold for all of them: which slots may change, how many do, and
 * that no face is lost or doubled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device.h"
#include "table/card_builders.h"
#include "table/rules/shuffles.h"

namespace table::rules {
namespace {

using testing::Grid;
using testing::Pile;
using testing::Stock;

std::vector<NameCard> Faces(const std::vector<ItemCard>& cards) {
    std::vector<NameCard> faces;
    for (const ItemCard& card : cards)
        faces.push_back(card.card);
    return faces;
}

// Slots 0 to 11 are on the grid, 12 is the pile and 13 and 14 are the stock. Slot 3 is a joker, 4
// gold and 5 blue, which leaves nine plain grid cards for the surprise and enemy rules. The fairy
// in slot 6 and the obstacle states do not exempt a card.
std::vector<ItemCard> Table() {
    std::vector<ItemCard> cards;
    for (int i = 0; i < 12; ++i)
        cards.push_back(Grid(1 + i % 3, 1 + i, 1, NameCard{i}, StateCard{i % 6}));
    cards[3].card = NameCard::CardJoker;
    // The face was replaced after the card was built, so its value has to be set by hand to agree
    // with it.
    cards[3].value = JOKER_VALUE;
    cards[4].type = TypeCard::Gold;
    cards[5].type = TypeCard::Blue;
    cards[6].under = UnderCard::GreenFay;
    cards.push_back(Pile(NameCard::CardKBlack));
    cards.push_back(Stock(NameCard::CardJoker));
    cards.push_back(Stock(NameCard::Card5Black));
    return cards;
}

/// Every field of each slot but its face and value.
void ExpectSlotsKept(const std::vector<ItemCard>& before, const std::vector<ItemCard>& after) {
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].type, before[i].type);
        EXPECT_EQ(after[i].status, before[i].status);
        EXPECT_EQ(after[i].state, before[i].state);
        EXPECT_EQ(after[i].row, before[i].row);
        EXPECT_EQ(after[i].column, before[i].column);
        EXPECT_EQ(after[i].under, before[i].under);
        EXPECT_EQ(after[i].surprise, before[i].surprise);
    }
}

TEST(MixCards, FacesChangeSlotsButJokersAndEverythingElseStay) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<ItemCard> before = Table();
        std::vector<ItemCard> after = before;
        platform::Random random(seed);
        MixCards(after, RangeOf(random));
        ExpectSlotsKept(before, after);
        EXPECT_EQ(after[3].card, NameCard::CardJoker);
        EXPECT_EQ(after[13].card, NameCard::CardJoker);
        std::vector<NameCard> was = Faces(before), is = Faces(after);
        // Compared before sorting, because a shuffle that moved nothing would pass the comparison
        // of the sorted lists below.
        EXPECT_NE(was, is);
        std::ranges::sort(was);
        std::ranges::sort(is);
        EXPECT_EQ(was, is);
        // A value stays with its slot until the deal sets it from the new face.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i].value, before[i].value);
    }
}

TEST(MixCards, PartnersAreDrawnFromAllSlotsButTheLast) {
    std::vector<ItemCard> cards = Table();
    std::vector<std::pair<int, int>> ranges;
    // The upper end of a range is exclusive, so to - 1 is the highest partner that can be drawn,
    // slot 13 here.
    MixCards(cards, [&](int from, int to) {
        ranges.emplace_back(from, to);
        return to - 1;
    });
    // One draw for each of the 15 slots, always from 0 up to but not including 14. The last slot
    // is never drawn as a partner, though it has a draw of its own.
    const std::vector<std::pair<int, int>> expected(cards.size(), {0, 14});
    EXPECT_EQ(ranges, expected);
}

PackObject Rules(std::vector<SurpriseObject> rules) {
    return {.description = "", .num = 1, .cards = std::move(rules)};
}

int Surprises(const std::vector<ItemCard>& cards, SurpriseCard kind) {
    return static_cast<int>(std::ranges::count_if(cards, [kind](const ItemCard& c) {
        // A surprise card must also have become a joker in both face and value; one changed by
        // halves is not counted, so the test would fail.
        return c.surprise == kind && c.card == NameCard::CardJoker && c.value == 13;
    }));
}

TEST(SurprisePlacement, CertainRulesTurnExactlyTheirCountOfPlainGridCards) {
    // The rule of kind None stands between the other two to show that it does not keep the Steal
    // rule after it from being applied in full. Together the two real rules turn five of the nine
    // eligible cards.
    const std::vector<PackObject> packs{
        Rules({{.surprise = SurpriseCard::Mix, .count = 2, .persentEmergence = 100, .countStollenCards = 0},
               {.surprise = SurpriseCard::None, .count = 4, .persentEmergence = 100, .countStollenCards = 0},
               {.surprise = SurpriseCard::Steal, .count = 3, .persentEmergence = 100, .countStollenCards = 2}})};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<ItemCard> cards = Table();
        platform::Random random(seed);
        PlaceSurprises(cards, packs, 0, RangeOf(random));
        EXPECT_EQ(Surprises(cards, SurpriseCard::Mix), 2);
        EXPECT_EQ(Surprises(cards, SurpriseCard::Steal), 3);
        // Never a joker, a gold or blue card, or a card off the grid.
        for (const std::size_t kept : {3u, 4u, 5u, 12u, 13u, 14u})
            EXPECT_EQ(cards[kept].surprise, SurpriseCard::None);
    }
}

TEST(SurprisePlacement, NoRulesForTheLocationOrNoCountPlaceNothing) {
    const SurpriseObject certain{
        .surprise = SurpriseCard::Mix, .count = 0, .persentEmergence = 100, .countStollenCards = 0};
    // Each case takes away one thing the placement needs: a pack for the level's location, a count
    // above 0, a chance above 0, or the rules themselves.
    const struct {
        const char* name;
        std::vector<PackObject> packs;
        int curLevel;
    } cases[] = {
        {"another location",
         {Rules({{.surprise = SurpriseCard::Mix, .count = 5, .persentEmergence = 100, .countStollenCards = 0}})},
         50},
        {"a count of 0", {Rules({certain})}, 0},
        {"no chance",
         {Rules({{.surprise = SurpriseCard::Steal, .count = 5, .persentEmergence = 0, .countStollenCards = 1}})},
         0},
        {"no rules", {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemCard> cards = Table();
        const std::vector<ItemCard> before = cards;
        platform::Random random(3);
        PlaceSurprises(cards, c.packs, c.curLevel, RangeOf(random));
        // Comparing the faces also catches a card that was made a joker without being marked as a
        // surprise.
        EXPECT_EQ(Faces(cards), Faces(before));
        EXPECT_EQ(Surprises(cards, SurpriseCard::Mix) + Surprises(cards, SurpriseCard::Steal), 0);
    }
}

TEST(SurprisePlacement, MoreThanThereAreTurnsEveryEligibleCard) {
    const std::vector<PackObject> packs{
        Rules({{.surprise = SurpriseCard::Steal, .count = 50, .persentEmergence = 100, .countStollenCards = 1}})};
    std::vector<ItemCard> cards = Table();
    platform::Random random(5);
    PlaceSurprises(cards, packs, 0, RangeOf(random));
    // Twelve grid cards less the joker, the gold and the blue one make nine, however far the count
    // of 50 exceeds that.
    EXPECT_EQ(Surprises(cards, SurpriseCard::Steal), 9);
}

TEST(SurprisePlacement, AHugeCountEndsOnceNoCardIsLeftToTry) {
    // Every eligible card turns in the first pass; the rule must not go on passing over the rest for ever.
    const std::vector<PackObject> packs{
        Rules({{.surprise = SurpriseCard::Mix, .count = 2147483647, .persentEmergence = 100, .countStollenCards = 0}})};
    std::vector<ItemCard> cards = Table();
    platform::Random random(5);
    PlaceSurprises(cards, packs, 0, RangeOf(random));
    EXPECT_EQ(Surprises(cards, SurpriseCard::Mix), 9);
}

TEST(EnemyMix, PlainGridCardsSwapFaceAndValueAndNothingElseMoves) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<ItemCard> before = Table();
        std::vector<ItemCard> after = before;
        platform::Random random(seed);
        const auto swaps = MixCardsByEnemy(after, RangeOf(random));
        ExpectSlotsKept(before, after);
        for (const std::size_t kept : {3u, 4u, 5u, 12u, 13u, 14u})
            EXPECT_EQ(after[kept].card, before[kept].card);
        // Unlike MixCards, this mix happens during play with no deal to follow, so the value has
        // to travel with the face.
        for (const ItemCard& card : after)
            EXPECT_EQ(card.value, CardValue(card.card));
        // One swap for each of the nine plain cards. A card may be drawn again as a partner for
        // another, but never for itself.
        EXPECT_EQ(swaps.size(), 9u);
        for (const auto& [i, j] : swaps)
            EXPECT_TRUE(i != j && IsMixable(after[i]) && IsMixable(after[j]));
    }
}

TEST(EnemyMix, FewerThanTwoPlainGridCardsChangeNothing) {
    // Only slot 0 is plain; the others are a joker, a gold card and the pile. With a single plain
    // card no partner other than itself exists, so the mix must give up and report no swaps.
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card5Red), Grid(1, 3, 1, NameCard::CardJoker),
                                Grid(1, 5, 1, NameCard::Card9Red), Pile(NameCard::Card2Red)};
    cards[2].type = TypeCard::Gold;
    platform::Random random(1);
    EXPECT_TRUE(MixCardsByEnemy(cards, RangeOf(random)).empty());
    EXPECT_EQ(cards[0].card, NameCard::Card5Red);
}

}  // namespace
}  // namespace table::rules
