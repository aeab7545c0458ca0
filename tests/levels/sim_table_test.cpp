#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "shape.h"
#include "sim_table.h"

namespace levels {
namespace {

using namespace table;

ItemCard Grid(int row, int column, int layer, NameCard face, StatusCard status = StatusCard::Normal) {
    ItemCard card;
    card.card = face;
    card.row = static_cast<RowCard>(row);
    card.column = static_cast<ColumnCard>(column);
    card.layer = layer;
    card.status = status;
    return card;
}

ItemCard OffGrid(NameCard face, StatusCard status) {
    ItemCard card;
    card.card = face;
    card.status = status;
    return card;
}

/// A face-down 5 hiding a fairy under a 4; the pile shows a 3; the stock holds a 9 and a King.
LevelObject Small() {
    LevelObject level;
    ItemCard fairy = Grid(3, 5, 1, NameCard::Card5Red, StatusCard::CardBack);
    fairy.under = UnderCard::GreenFay;
    fairy.type = TypeCard::Gold;
    level.cards = {fairy,
                   Grid(4, 5, 2, NameCard::Card4Black),
                   Grid(4, 9, 1, NameCard::Card9Red),
                   OffGrid(NameCard::Card3Red, StatusCard::RightOpen),
                   OffGrid(NameCard::Card9Black, StatusCard::CardBack),
                   OffGrid(NameCard::CardKRed, StatusCard::CardBack)};
    return level;
}

const RandomRange FIRST = [](int from, int) { return from; };

TEST(SimTable, PlaysToAWinAndScoresItWithTheEndBonusAndTheCount) {
    SimTable t(Small(), {}, 0, false, FIRST);
    EXPECT_FALSE(t.FaceSeen(0));
    EXPECT_EQ(t.Moves(), std::vector<std::size_t>{1});
    t.PlayGrid(1);
    // Uncovered, the face-down card shows its face and fits the 4.
    EXPECT_TRUE(t.FaceSeen(0));
    t.PlayGrid(0);
    EXPECT_EQ(t.End(), rules::EndOfMove::Win);
    // 100 and the fairy's 1000; 300 for the 9 left on the grid; 300 for each stock card and 200 for the 4 played
    // face up, while the card dealt face down counts nothing.
    EXPECT_EQ(t.FinalScore(), 1100 + 300 + 2 * 300 + 200);
}

TEST(SimTable, ABandagedCardTurnsTheStockInsteadOfMovingAndASurpriseStealsFromIt) {
    LevelObject bandaged = Small();
    bandaged.cards[1].state = StateCard::Bandage;
    SimTable t(bandaged, {}, 0, false, FIRST);
    t.PlayGrid(1);
    EXPECT_TRUE(t.cards()[1].OnGrid());
    EXPECT_EQ(t.cards()[1].state, StateCard::Normal);
    EXPECT_EQ(t.PileValue(), CardValue(NameCard::Card9Black));
    EXPECT_EQ(t.StockLeft(), 1);

    // A Steal rule that always places one card taking two: playing the joker turns the whole stock.
    const std::vector<PackObject> packs{
        {.description = {},
         .num = 1,
         .cards = {{.surprise = SurpriseCard::Steal, .count = 1, .persentEmergence = 100, .countStollenCards = 2}}}};
    SimTable s(Small(), packs, 0, false, FIRST);
    const auto stolen = std::ranges::find(s.cards(), SurpriseCard::Steal, &ItemCard::surprise);
    ASSERT_NE(stolen, s.cards().end());
    const auto slot = static_cast<std::size_t>(stolen - s.cards().begin());
    ASSERT_TRUE(s.Free(slot));
    s.PlayGrid(slot);
    EXPECT_EQ(s.StockLeft(), 0);
    EXPECT_EQ(s.PileValue(), CardValue(NameCard::CardKRed));
}

TEST(Shapes, ARefusedDrawingSaysWhereAndPlacementsStayOnTheGrid) {
    const auto file = std::filesystem::temp_directory_path() / "thistledown_shape_test.txt";
    std::ofstream(file) << "# Two cards of one layer side by side\n.11\n";
    try {
        ReadShape(file);
        ADD_FAILURE() << "an overlap was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("layer 1 overlap"), std::string::npos) << e.what();
    }
    // Leaning to one side, so that its mirror image differs too.
    std::ofstream(file) << "# A leaning pair\n.1\n2.\n";
    const Shape peak = ReadShape(file);
    EXPECT_EQ(peak.title, "A leaning pair");
    std::set<std::string> keys;
    for (int variant = 0; variant < 12; ++variant) {
        const std::vector<Cell> cells = Placement(peak, variant);
        for (const Cell& c : cells) {
            EXPECT_TRUE(c.row >= 1 && c.row <= ROW_COUNT && c.column >= 1 && c.column <= COLUMN_COUNT);
        }
        keys.insert(PlacementKey(cells));
    }
    EXPECT_EQ(keys.size(), 12u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace levels
