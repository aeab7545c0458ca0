// The campaign bot reads only what a player sees of a table, and chooses its moves and its way out of windows
// from that.
#include <gtest/gtest.h>

#include "tools/campaign/move_choice.h"
#include "tools/campaign/seen_table.h"
#include "tools/campaign/window_rules.h"

namespace campaign {
namespace {

using nlohmann::json;

// A number card's rank is its number less two, so a 2 is 0 and a 10 is 8; jack to ace follow as 9
// to 12, and jokers, like the two enemy cards, are 13. A suffix after the colour changes nothing.
// A back or an empty sprite has no rank, which is not the same as rank 0.
TEST(ShownRank, ReadsEveryFaceAndTheEnemiesAsJokersButNoBack) {
    const struct {
        const char* sprite;
        std::optional<int> rank;
    } cases[] = {{"Card2Red_", 0},        {"Card10Black_", 8},        {"CardJRed", 9},
                 {"CardQBlack_Blue", 10}, {"CardKRed_", 11},          {"CardARed_Gold", 12},
                 {"CardJoker_", 13},      {"CardBack", std::nullopt}, {"CardBackGold", std::nullopt},
                 {"CardMix_", 13},        {"CardThief", 13},          {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ShownRank(c.sprite), c.rank) << c.sprite;
}

/// A table answer as the driver gives it: each card's true face is set to an Ace, so that a choice made from
/// it rather than from the sprite would show.
json Card(const char* sprite, int row, int column, int layer, bool enabled, int state = 0) {
    return {{"card", "CardARed"}, {"value", 12},        {"sprite", sprite}, {"row", row},  {"column", column},
            {"layer", layer},     {"enabled", enabled}, {"state", state},   {"status", 0}, {"under", 0}};
}

// Pile and stockSlot are indexes into the cards, while stock is the number of cards left to draw.
// The bonus stack starts empty, with -1 as its current card; tests that need one write over those
// keys.
json Table(json cards, int pile, int stock, int stockSlot) {
    return {{"shown", true},
            {"moving", false},
            {"winnerFlag", false},
            {"countPackCard", stock},
            {"currentCard", pile},
            {"currentPackCard", stockSlot},
            {"currentBonusCard", -1},
            {"bonusCards", json::array()},
            {"cards", std::move(cards)}};
}

TEST(SeenTable, TakesThePileFromItsSpriteAndLeavesThePileAndStockOffTheGrid) {
    json cards = json::array({Card("Card5Red_", 3, 4, 1, true), Card("CardBack", 2, 4, 0, false),
                              Card("Card9Black_", 0, 0, 0, false), Card("CardBack", 0, 0, 0, true)});
    // Slot 2 is the pile and slot 3 the stock, so two of the four cards stay on the grid. The
    // pile's 9 reads as rank 7 and the grid's 5 as rank 3; had the hidden "value" been used, each
    // would be 12.
    const SeenTable table = ReadTable(Table(cards, 2, 1, 3));
    EXPECT_EQ(table.pile, 7);
    EXPECT_EQ(table.stockSlot, 3);
    ASSERT_EQ(table.grid.size(), 2u);
    EXPECT_EQ(table.grid[0].rank, 3);
    EXPECT_EQ(table.grid[1].rank, std::nullopt);
}

TEST(ChooseMove, PlaysTheCardThatStartsTheLongestRunAmongTheFacesShown) {
    // On a 6: the 7 leads nowhere, the 5 leads on to the 4 and the 3.
    json cards = json::array({Card("Card7Red_", 1, 1, 1, true), Card("Card5Red_", 1, 5, 1, true),
                              Card("Card4Black_", 1, 9, 1, true), Card("Card3Red_", 1, 13, 1, true),
                              Card("Card6Red_", 0, 0, 0, false), Card("CardBack", 0, 0, 0, true)});
    const SeenTable table = ReadTable(Table(cards, 4, 1, 5));
    // The pile's 6 has rank 4, so both the 7 (5) and the 5 (3) can be played. The 7 makes a run of
    // one, while 5, 4, 3 makes a run of three, so slot 1 wins. The empty second argument means
    // that no slot has been refused yet.
    const Move move = ChooseMove(table, {});
    EXPECT_EQ(move.kind, Move::Kind::Card);
    EXPECT_EQ(move.slot, 1);
}

TEST(ChooseMove, SkipsCoveredBoundAndRefusedCardsThenDrawsThenUsesTheBonusStack) {
    // A state other than 0 binds a card: slot 1 is enabled and would fit the 6, yet must be passed
    // over for this alone.
    constexpr int LOCK = 1;
    json cards = json::array({Card("Card7Red_", 1, 1, 1, false), Card("Card5Red_", 1, 5, 1, true, LOCK),
                              Card("Card7Black_", 1, 9, 1, true), Card("Card6Red_", 0, 0, 0, false),
                              Card("CardBack", 0, 0, 0, true)});
    json answer = Table(cards, 3, 1, 4);
    // Slot 0 is not enabled and slot 1 is bound, which leaves the black 7 in slot 2.
    EXPECT_EQ(ChooseMove(ReadTable(answer), {}).slot, 2);
    // With slot 2 refused no grid card is left, and the one card in the stock is drawn from its
    // slot, 4.
    const Move draw = ChooseMove(ReadTable(answer), {2});
    EXPECT_EQ(draw.kind, Move::Kind::Stock);
    EXPECT_EQ(draw.slot, 4);
    // An empty stock opens the way to the bonus stack, whose current index 0 points at the joker.
    answer["countPackCard"] = 0;
    answer["bonusCards"] = json::array({{{"card", "CardJoker"}, {"value", 13}, {"enabled", true}}});
    answer["currentBonusCard"] = 0;
    EXPECT_EQ(ChooseMove(ReadTable(answer), {2}).kind, Move::Kind::Bonus);
    // The joker is still listed, but with no current bonus card it can't be used, so no move is
    // left.
    answer["currentBonusCard"] = -1;
    EXPECT_EQ(ChooseMove(ReadTable(answer), {2}).kind, Move::Kind::None);
}

TEST(ChooseMove, PrefersTheCardThatLiesOnMoreAndOnAPrize) {
    // Two 5s on a 6, each a run of one: the left one lies on a face-down gold card.
    json cards = json::array({Card("Card5Red_", 2, 2, 2, true), Card("Card5Black_", 2, 12, 2, true),
                              Card("CardBackGold", 1, 2, 1, false), Card("Card6Red_", 0, 0, 0, false)});
    // The pile is slot 3, and a stock of 0 with slot -1 rules out drawing. The gold back shares
    // column 2 with slot 0, one row and one layer lower, so only that 5 lies on it.
    EXPECT_EQ(ChooseMove(ReadTable(Table(cards, 3, 0, -1)), {}).slot, 0);
}

// Builds the driver's answer to a screen query from paths and whether each can be tapped. The name
// is the part after the last slash; without a slash, rfind gives npos, and adding 1 wraps it to 0,
// so the whole path is the name.
json Objects(std::initializer_list<std::pair<const char*, bool>> objects) {
    json list = json::array();
    for (const auto& [path, tappable] : objects) {
        const std::string text = path;
        list.push_back({{"path", text}, {"name", text.substr(text.rfind('/') + 1)}, {"tappable", tappable}});
    }
    return {{"ok", true}, {"objects", list}};
}

TEST(WindowToLeave, DeclinesTheContinueRetriesALossAndClosesAnythingElse) {
    const Screen continued(Objects({{"UI/ContinueLevelWindow(Clone)", false},
                                    {"UI/ContinueLevelWindow(Clone)/Popup/BuyButton", true},
                                    {"UI/ContinueLevelWindow(Clone)/Popup/GiveUpButton", true}}));
    // Both buttons can be tapped and the one that buys comes first, so the choice rests on the
    // window's rule and not on the order of the list.
    auto action = WindowToLeave(continued);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->path, "UI/ContinueLevelWindow(Clone)/Popup/GiveUpButton");
    EXPECT_FALSE(action->rule->spendsLife);

    const Screen lost(Objects({{"UI/LoseLevelWindow(Clone)", false},
                               {"UI/LoseLevelWindow(Clone)/CloseButton", true},
                               {"UI/LoseLevelWindow(Clone)/AgainButton", true}}));
    action = WindowToLeave(lost);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->path, "UI/LoseLevelWindow(Clone)/AgainButton");
    // Trying again is chosen although the close button can be tapped too, and its rule tells the
    // caller that the tap costs a life.
    EXPECT_TRUE(action->rule->spendsLife);

    const Screen offer(Objects({{"UI/SomeOffer(Clone)", false},
                                {"UI/SomeOffer(Clone)/BuyButton", true},
                                {"UI/SomeOffer(Clone)/CloseButton", true}}));
    action = WindowToLeave(offer);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->path, "UI/SomeOffer(Clone)/CloseButton");

    // A button under another window's blocker is not taken.
    const Screen covered(
        Objects({{"UI/WinnerLevelWindow(Clone)", false}, {"UI/WinnerLevelWindow(Clone)/NextButton", false}}));
    EXPECT_FALSE(WindowToLeave(covered));
}

}  // namespace
}  // namespace campaign
