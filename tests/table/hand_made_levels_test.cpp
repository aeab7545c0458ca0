#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "platform/device.h"
#include "table/level_file.h"
#include "table/table_player.h"

namespace table {
namespace {

using testing::TablePlayer;

const LevelBook& Shipped() {
    static const LevelBook book = [] {
        const char* content = std::getenv("THISTLEDOWN_CONTENT");
        const std::filesystem::path root = content != nullptr
                                               ? std::filesystem::path(content)
                                               : std::filesystem::path(__FILE__).parent_path() / "../../content";
        return LoadLevels(root / "levels");
    }();
    return book;
}

using Choice = std::function<std::size_t(const std::vector<std::size_t>&)>;

/// Plays a level out, drawing only when no card fits.
bool PlayOut(const LevelObject& level, const Choice& choose) {
    TablePlayer table(level);
    for (;;) {
        switch (table.End()) {
            case rules::EndOfMove::Win:
                return true;
            case rules::EndOfMove::Lose:
                return false;
            case rules::EndOfMove::PlayOn:
                break;
        }
        const std::vector<std::size_t> moves = table.Moves();
        if (moves.empty()) {
            table.Draw();
        } else {
            table.Play(choose(moves));
        }
    }
}

/// Whether some order of plays and draws wins the level as it is dealt.
bool CanBeWon(const TablePlayer& table, std::set<std::string>& seen) {
    if (table.End() == rules::EndOfMove::Win) return true;
    if (table.End() == rules::EndOfMove::Lose || !seen.insert(table.Key()).second) return false;
    for (const std::size_t move : table.Moves()) {
        TablePlayer next = table;
        next.Play(move);
        if (CanBeWon(next, seen)) return true;
    }
    if (!table.CanDraw()) return false;
    TablePlayer next = table;
    next.Draw();
    return CanBeWon(next, seen);
}

TEST(HandMadeLevels, TheFirstFourAreHardToLose) {
    for (std::size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(index + 1);
        const LevelObject& level = Shipped().Levels.at(index);
        EXPECT_TRUE(PlayOut(level, [](const auto& moves) { return moves.front(); }));
        EXPECT_TRUE(PlayOut(level, [](const auto& moves) { return moves.back(); }));
        int won = 0;
        constexpr int PLAYERS = 200;
        for (int seed = 1; seed <= PLAYERS; ++seed) {
            platform::Random random(static_cast<std::uint64_t>(seed));
            won += PlayOut(level, [&](const auto& moves) {
                return moves[static_cast<std::size_t>(random.Range(0, static_cast<int>(moves.size())))];
            });
        }
        EXPECT_GE(won, PLAYERS * 95 / 100);
    }
}

TEST(HandMadeLevels, EachCanBeWonAsDealt) {
    // The first four and the tutorial levels are played as laid; later levels shuffle their faces at each deal.
    for (const std::size_t number : {1, 2, 3, 4, 6, 7, 8, 12, 15, 21, 26, 34, 39}) {
        const std::size_t index = number - 1;
        SCOPED_TRACE(number);
        std::set<std::string> seen;
        EXPECT_TRUE(CanBeWon(TablePlayer(Shipped().Levels[index]), seen));
    }
}

TEST(HandMadeLevels, TheTutorialsStepsPointAtCardsThatCanBePlayed) {
    // Level 1 points at card 5 and then card 6, each to be played in turn.
    TablePlayer first(Shipped().Levels.at(0));
    EXPECT_EQ(first.Moves().front(), 5u);
    first.Play(5);
    const auto next = first.Moves();
    EXPECT_NE(std::ranges::find(next, 6u), next.end());

    // Level 2 starts with nothing to play, so that its first step points at the stock's top card 15; card 12 then
    // fits what it turns over.
    TablePlayer second(Shipped().Levels.at(1));
    EXPECT_TRUE(second.Moves().empty());
    EXPECT_EQ(second.level().cards.at(15).status, StatusCard::CardBack);
    EXPECT_EQ(second.level().cards.at(14).status, StatusCard::RightOpen);
    second.Draw();
    const auto afterDraw = second.Moves();
    EXPECT_NE(std::ranges::find(afterDraw, 12u), afterDraw.end());
}

}  // namespace
}  // namespace table
