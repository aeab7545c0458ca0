/*
 * Checks the level file reader in stages: one text read field by field, a table of faults with
 * their messages, text that is not JSON, and whole folders read in location order. The table and
 * the folder tests start from the valid records of ALevel and AFile and then change them. Single
 * texts go straight to ParseLevelFile, while numbered files in a folder go through LoadLevels.
 * Where a fault is expected, a load that succeeds is itself recorded as a failure. The last test
 * reads real content instead of made-up records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/temp_folder.h"
#include "table/level_file.h"

namespace table {
namespace {

using nlohmann::json;

// A small level that loads, with each part there for a rule: the first card is on the grid, is no
// joker and hides a fairy (under 2), the second is the pile card (status 3), the third is a stock
// card (status 1), and the thresholds rise strictly. The fault table breaks these one by one, so a
// new rule in the parser may need a new field here.
json ALevel() {
    return json::parse(R"({"progress1Star":100,"progress2Star":200,"progress3Star":300,
        "cards":[{"card":5,"row":1,"column":1,"layer":1,"under":2},{"card":6,"status":3},{"card":7,"status":1}]})");
}

// Each level is a separate copy, so a test can edit one by index without touching the others.
// Passing 0 would give a file that the parser refuses for holding no level.
json AFile(int levels = 1) {
    // Pairs that begin with a string make nlohmann build an object. The empty lists are spelled
    // json::array() because bare braces would give null there.
    json file{{"surprises", json::array()}, {"levels", json::array()}};
    for (int i = 0; i < levels; ++i)
        file["levels"].push_back(ALevel());
    return file;
}

// Uses numbers well away from zero for nearly every field of the first records, so a field that is
// skipped or read into its neighbour shows up. The empty objects beside them check the other half:
// a record with nothing in it still counts as a record and reads as zeros.
TEST(LevelFile, ReadsTheRecordsAndLeavesWhatIsLeftOutAtZero) {
    const LevelFile file = ParseLevelFile(R"({
        "surprises": [{"surprise": 2, "count": 3, "persentEmergence": 40, "countStollenCards": 2}, {}],
        "levels": [{
            "description": "a note", "target": "a text", "levelTarget": 15, "combo": 4, "comboBlue": true,
            "background": "fone3", "animations": [{"animation": "Gull", "positionAnimation": [1.5, -2, 0]}],
            "progress1Star": 100, "progress2Star": 200, "progress3Star": 300, "bounty": 1,
            "cards": [
                {"card": 25, "value": 4, "type": 2, "status": 2, "state": 24, "row": 11, "column": 17, "layer": -3,
                 "under": 4, "surprise": 1, "isOpen": true, "isCardOnField": true, "isNuisanceCards": true},
                {"status": 3}, {"card": 26, "status": 1}],
            "bonusCards": [{"card": 3, "value": 1, "status": 0, "layer": 2}, {}]}]})",
                                          "01.json");
    // The sizes are asserted, not just expected, because the lines after them index into the lists
    // and must not run when an entry is missing.
    ASSERT_EQ(file.surprises.size(), 2u);
    EXPECT_EQ(file.surprises[0].surprise, SurpriseCard::Steal);
    EXPECT_EQ(file.surprises[0].countStollenCards, 2);
    EXPECT_EQ(file.surprises[1].surprise, SurpriseCard::None);
    EXPECT_EQ(file.surprises[1].count, 0);

    ASSERT_EQ(file.levels.size(), 1u);
    const LevelObject& level = file.levels[0];
    EXPECT_EQ(level.description, "a note");
    EXPECT_EQ(level.target, "a text");
    // Enum fields are stored by position from zero, so the file's 15 is the sixteenth target.
    // Faces work the same way: 0 is Card2Red, 3 is Card5Red and 25 is CardABlack.
    EXPECT_EQ(level.levelTarget, Target::Target16);
    EXPECT_EQ(level.combo, 4);
    EXPECT_TRUE(level.comboBlue);
    EXPECT_EQ(level.background, "fone3");
    ASSERT_EQ(level.animations.size(), 1u);
    EXPECT_EQ(level.animations[0].animation, "Gull");
    // The three values have exact float forms, so plain equality holds. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(level.animations[0].positionAnimation, (std::array{1.5f, -2.f, 0.f}));
    EXPECT_EQ(level.progress3Star, 300);
    EXPECT_EQ(level.bounty, BountyLevel::ScrollToReadTheRunes);

    ASSERT_EQ(level.cards.size(), 3u);
    const ItemCard& grid = level.cards[0];
    EXPECT_EQ(grid.card, NameCard::CardABlack);
    EXPECT_EQ(grid.value, 4);
    EXPECT_EQ(grid.type, TypeCard::Blue);
    EXPECT_EQ(grid.status, StatusCard::Block);
    EXPECT_EQ(grid.state, StateCard::Chain3);
    EXPECT_EQ(grid.row, RowCard::Row11);
    EXPECT_EQ(grid.column, ColumnCard::Column17);
    EXPECT_EQ(grid.layer, -3);
    EXPECT_EQ(grid.under, UnderCard::RedFay);
    EXPECT_EQ(grid.surprise, SurpriseCard::Mix);
    EXPECT_TRUE(grid.isOpen && grid.isCardOnField && grid.isNuisanceCards);
    const ItemCard& pile = level.cards[1];
    // This record holds only a status, so its face comes from the zero default, and its row and
    // column are zero, which keeps it off the grid.
    EXPECT_EQ(pile.card, NameCard::Card2Red);
    EXPECT_EQ(pile.status, StatusCard::RightOpen);
    EXPECT_FALSE(pile.OnGrid() || pile.isOpen);

    ASSERT_EQ(level.bonusCards.size(), 2u);
    EXPECT_EQ(level.bonusCards[0].card, NameCard::Card5Red);
    EXPECT_EQ(level.bonusCards[0].layer, 2);
    // A bonus card left empty in a file is zero, not the joker a new bonus card is.
    EXPECT_EQ(level.bonusCards[1].card, NameCard::Card2Red);
    EXPECT_EQ(level.bonusCards[1].layer, 0);
}

// Each case takes a fresh valid file, applies one change and looks for its text in the error.
// Levels are numbered from 1 in messages but list entries from 0, so the first card of the first
// level reads "level 1, cards[0]". A case may leave out the file name at the front, because the
// text is searched for and not compared whole.
TEST(LevelFile, AFaultNamesTheFileTheLevelTheCardAndWhatWasExpected) {
    const struct {
        const char* name;
        std::function<void(json&)> change;
        const char* fault;
    } cases[] = {
        {"a list", [](json& f) { f = json::array(); }, "test.json: is [], expected an object"},
        {"an unknown field", [](json& f) { f["level"] = 1; }, "test.json: has an unknown field \"level\""},
        {"no level", [](json& f) { f["levels"] = json::array(); }, "test.json: holds no level"},
        {"levels not a list", [](json& f) { f["levels"] = json::object(); },
         "test.json: \"levels\" is an object, expected a list"},
        {"a face out of range", [](json& f) { f["levels"][0]["cards"][0]["card"] = 27; },
         "test.json: level 1, cards[0]: \"card\" is 27, expected a whole number from 0 to 26"},
        {"a row out of range", [](json& f) { f["levels"][0]["cards"][0]["row"] = 12; },
         "test.json: level 1, cards[0]: \"row\" is 12, expected a whole number from 0 to 11"},
        {"a negative column", [](json& f) { f["levels"][0]["cards"][0]["column"] = -1; },
         "cards[0]: \"column\" is -1, expected a whole number from 0 to 17"},
        {"a state out of range", [](json& f) { f["levels"][0]["cards"][0]["state"] = 25; },
         "cards[0]: \"state\" is 25, expected a whole number from 0 to 24"},
        {"a type by name", [](json& f) { f["levels"][0]["cards"][0]["type"] = "gold"; },
         "cards[0]: \"type\" is \"gold\", expected a whole number from 0 to 2"},
        {"a fractional layer", [](json& f) { f["levels"][0]["cards"][0]["layer"] = 1.5; },
         "cards[0]: \"layer\" is 1.5, expected a whole number"},
        {"a huge layer", [](json& f) { f["levels"][0]["cards"][0]["layer"] = 99999999999; },
         "cards[0]: \"layer\" is 99999999999, expected a whole number"},
        {"a mark as a number", [](json& f) { f["levels"][0]["cards"][0]["isOpen"] = 1; },
         "cards[0]: \"isOpen\" is 1, expected true or false"},
        {"an unknown card field", [](json& f) { f["levels"][0]["cards"][0]["colour"] = 1; },
         "test.json: level 1, cards[0]: has an unknown field \"colour\""},
        {"a card not an object", [](json& f) { f["levels"][0]["cards"][1] = 6; },
         "test.json: level 1, cards[1]: is 6, expected an object"},
        {"a description as a number", [](json& f) { f["levels"][0]["description"] = 3; },
         "test.json: level 1: \"description\" is 3, expected a text"},
        {"a negative streak goal", [](json& f) { f["levels"][0]["combo"] = -1; },
         "level 1: \"combo\" is -1, expected a whole number of at least 0"},
        {"a bonus face out of range",
         [](json& f) {
             // Three levels of braces are needed: the list, the object in it and the key with its
             // value. With one fewer, nlohmann would build an object, and the fault would be about
             // the list and not about the face.
             f["levels"][0]["bonusCards"] = {{{"card", 30}}};
         },
         "test.json: level 1, bonusCards[0]: \"card\" is 30, expected a whole number from 0 to 26"},
        {"a short position",
         [](json& f) {
             // The inner {1, 2} starts with a number, so it becomes a list of two, one short of
             // the three that a position needs.
             f["levels"][0]["animations"] = {{{"positionAnimation", {1, 2}}}};
         },
         "level 1, animations[0]: \"positionAnimation\" is [1,2], expected three numbers"},
        {"thresholds not rising", [](json& f) { f["levels"][0]["progress2Star"] = 100; },
         "test.json: level 1: star thresholds 100, 100, 300 must be positive and strictly rising"},
        {"thresholds left out", [](json& f) { f["levels"][0].erase("progress1Star"); },
         "level 1: star thresholds 0, 200, 300 must be positive and strictly rising"},
        {"no stock card", [](json& f) { f["levels"][0]["cards"].erase(2); }, "test.json: level 1: has no stock card"},
        {"no pile card", [](json& f) { f["levels"][0]["cards"][1]["status"] = 1; },
         "test.json: level 1: cards[1]: the first card off the grid is the pile card, with status 3 (RightOpen)"},
        {"only grid cards", [](json& f) { f["levels"][0]["cards"] = {ALevel()["cards"][0]}; },
         "level 1: has no pile card"},
        {"a grid card after the pile",
         [](json& f) {
             // The new card goes to index 3, behind the pile and the stock, and its row and column
             // put it on the grid. It is valid by itself; only its place in the list is wrong.
             f["levels"][0]["cards"].push_back({{"row", 2}, {"column", 2}, {"layer", 1}});
         },
         "level 1: cards[3]: lies on the grid after the pile card; grid cards come first"},
        {"a row without a column", [](json& f) { f["levels"][0]["cards"][0]["column"] = 0; },
         "level 1: cards[0]: a grid card needs both a row and a column"},
        {"a grid card on the pile", [](json& f) { f["levels"][0]["cards"][0]["status"] = 3; },
         "level 1: cards[0]: a grid card cannot start on the pile"},
        {"a stock card face up", [](json& f) { f["levels"][0]["cards"][2]["status"] = 0; },
         "level 1: cards[2]: a stock card lies face down, with status 1 (CardBack)"},
        {"a fairy in the stock", [](json& f) { f["levels"][0]["cards"][2]["under"] = 3; },
         "level 1: cards[2]: only a grid card can hide a drop or a fairy"},
        {"a lock on the pile", [](json& f) { f["levels"][0]["cards"][1]["state"] = 1; },
         "level 1: cards[1]: only a grid card can carry an obstacle"},
        {"a blue stock card", [](json& f) { f["levels"][0]["cards"][2]["type"] = 2; },
         "level 1: cards[2]: only a grid card can be blue"},
        {"no fairy", [](json& f) { f["levels"][0]["cards"][0]["under"] = 1; }, "level 1: has no fairy card"},
        {"only jokers to copy", [](json& f) { f["levels"][0]["cards"][0]["card"] = 26; },
         "level 1: has only jokers before its last two cards"},
        {"a fault in a later level",
         [](json& f) {
             // The first level stays valid, so the error shows that checking goes on past it and
             // that the second entry, index 1, is reported as level 2.
             f["levels"].push_back(ALevel());
             f["levels"][1]["cards"][0]["row"] = 40;
         },
         "test.json: level 2, cards[0]: \"row\" is 40"},
        {"a chance above certain",
         [](json& f) {
             f["surprises"] = {{{"persentEmergence", 101}}};
         },
         "test.json: surprises[0]: \"persentEmergence\" is 101, expected a whole number from 0 to 100"},
        {"a count that would keep the deal busy",
         [](json& f) {
             // The value is the largest 32-bit signed integer, so it fits an int and only the
             // limit of 1000 can refuse it. The huge layer above covers a number that does not
             // fit.
             f["surprises"] = {{{"surprise", 1}, {"count", 2147483647}}};
         },
         "test.json: surprises[0]: \"count\" is 2147483647, expected a whole number from 0 to 1000"},
        {"a surprise out of range",
         [](json& f) {
             f["surprises"] = {{{"surprise", 3}}};
         },
         "test.json: surprises[0]: \"surprise\" is 3, expected a whole number from 0 to 2"},
    };
    // The file is rebuilt on each pass, because a change left over from one case would hide the
    // fault of the next. SCOPED_TRACE adds the case name to a failure, which would otherwise point
    // at the same line for every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json file = AFile();
        c.change(file);
        try {
            ParseLevelFile(file.dump(), "test.json");
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LevelFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

TEST(LevelFile, TextThatIsNotJsonSaysWhere) {
    try {
        // The text is 12 characters long, as each escaped quote counts once. It breaks off inside
        // the list, so the parser meets the end where byte 13 would be.
        ParseLevelFile("{\"levels\": [", "02.json");
        ADD_FAILURE() << "loaded";
    } catch (const LevelFileError& error) {
        EXPECT_EQ(std::string(error.what()), "02.json: is not JSON: at byte 13");
    }
    // A number beyond a double is a fault of the file too, not of the game.
    try {
        // The largest double is about 1.8e308. nlohmann reports such a number with a different
        // exception type from a syntax error, so handling syntax errors alone would let this one
        // escape as something other than a LevelFileError.
        ParseLevelFile("1e1301", "03.json");
        ADD_FAILURE() << "loaded";
    } catch (const LevelFileError& error) {
        // rfind from position 0 can match only at the start, so this checks the prefix and leaves
        // the library's own wording free to change.
        EXPECT_EQ(std::string(error.what()).rfind("03.json: is not JSON: ", 0), 0u) << error.what();
    }
}

// Gives each test an empty folder of its own, so files written by one test are not seen by
// another.
class LevelFolder : public ::testing::Test {
  protected:
    platform::testing::TempFolder folder;

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a load can read it. Opening it also empties an existing file, which lets a test write
    // the same location again.
    void Write(int location, const json& file) const { std::ofstream(folder / LevelFileName(location)) << file.dump(); }
    // Turns both outcomes into text, so a test can compare a success or a message in one line. An
    // exception of another type is not caught and fails the test.
    std::string Fault() const {
        try {
            LoadLevels(folder.path());
        } catch (const LevelFileError& error) {
            return error.what();
        }
        return "loaded";
    }
};

TEST_F(LevelFolder, LocationsFollowEachOtherWithFiftyLevelsEach) {
    // A full first location is needed here, since a location may follow only one that holds all 50
    // levels. The second, being the last, may stop at 2.
    json first = AFile(LEVELS_IN_PACK);
    first["surprises"] = {{{"surprise", 1}, {"count", 2}, {"persentEmergence", 50}}};
    Write(1, first);
    json second = AFile(2);
    second["levels"][1]["combo"] = 3;
    Write(2, second);

    const LevelBook book = LoadLevels(folder.path());
    ASSERT_EQ(book.Levels.size(), 52u);
    // Levels run on across files: the second level of location 2 is at 50 + 1 = 51.
    EXPECT_EQ(book.Levels[51].combo, 3);
    ASSERT_EQ(book.packs.size(), 2u);
    EXPECT_EQ(book.packs[0].num, 1);
    // One surprise record gives one entry, although its count is 2.
    EXPECT_EQ(book.packs[0].cards.size(), 1u);
    EXPECT_EQ(book.packs[1].num, 2);
    EXPECT_TRUE(book.packs[1].cards.empty());
    EXPECT_EQ(PackFor(book.packs, 51), &book.packs[1]);
}

// Works on one folder step by step, so each write starts from the files left by the earlier ones
// and the order matters.
TEST_F(LevelFolder, AGapAShortLocationOrAnOverfullOneIsAFault) {
    EXPECT_NE(Fault().find("01.json: is missing"), std::string::npos);

    Write(1, AFile(3));
    EXPECT_EQ(Fault(), "loaded");
    // Location 1 holds only 3 levels at this point, yet the gap at 2 is what gets reported.
    Write(3, AFile(1));
    EXPECT_EQ(Fault(), "02.json: is missing before 03.json");
    Write(2, AFile(1));
    EXPECT_EQ(Fault(), "02.json: follows 01.json, which holds fewer than 50 levels");

    // Location 2 is still short and followed by 3, but the overfull first location is reported
    // ahead of that.
    Write(1, AFile(LEVELS_IN_PACK + 1));
    EXPECT_EQ(Fault(), "01.json: holds 51 levels, more than the 50 of a location");
}

// Reads the content folder named by the environment or, without that, the one two levels above
// this source file. That fallback comes from __FILE__, so a build that records relative paths
// needs a matching working directory. The level count is a lower bound, so adding levels does not
// break the test, and a fault in the content fails it through the uncaught exception.
TEST(ShippedLevels, LoadAndHoldTheFirstLocationsHandMadeLevels) {
    const char* content = std::getenv("THISTLEDOWN_CONTENT");
    const std::filesystem::path root = content != nullptr
                                           ? std::filesystem::path(content)
                                           : std::filesystem::path(__FILE__).parent_path() / "../../content";
    const LevelBook book = LoadLevels(root / "levels");
    EXPECT_GE(book.Levels.size(), 5u);
    EXPECT_EQ(book.packs.front().num, 1);
}

}  // namespace
}  // namespace table
