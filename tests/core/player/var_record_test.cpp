/*
 * Pins down the text form of a record, name=value pieces joined by semicolons, and how the player
 * store reads and rewrites it. The first tests use VarRecord alone to parse, write and change
 * entries. The Records tests go through the secure store and the player: a number that cannot be
 * read is replaced by its first-run value and logged, and a value that would break the text is
 * refused.
 */
#include "core/player/var_record.h"

#include <gmock/gmock.h>

#include "player_fixture.h"

namespace core {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Entries = std::vector<VarRecord::Entry>;

TEST(VarRecordText, ReadsEntriesInTextOrderAndSkipsWhatCannotBeAnEntry) {
    // The rows agree with splitting a piece at the equals signs and dropping empty parts: a==1 and
    // a=1=2 both give 1, while a= and =1 are left with one part and are skipped.
    const struct {
        std::string_view text;
        Entries expected;
    } cases[] = {
        {"", {}},
        {"a=1;;b=2;", {{"a", "1"}, {"b", "2"}}},
        {"a=1=2", {{"a", "1"}}},
        {";;;", {}},
        {"a==1", {{"a", "1"}}},
        // A damaged record: a piece without a value is skipped, and the first of a repeated name counts.
        {"a=;b=2", {{"b", "2"}}},
        {"=1;b=2", {{"b", "2"}}},
        {"lonely;b=2", {{"b", "2"}}},
        {"a=1;b=2;a=3", {{"a", "1"}, {"b", "2"}}},
        {"z=9;y=8;x=7", {{"z", "9"}, {"y", "8"}, {"x", "7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(VarRecord::Parse(c.text).entries(), ElementsAreArray(c.expected));
    }
}

TEST(VarRecordText, WritesPairsInOrderWithNothingAfterTheLast) {
    EXPECT_EQ(VarRecord({{"gold", "0"}, {"life", "5"}}).Text(), "gold=0;life=5");
    EXPECT_EQ(VarRecord().Text(), "");
    const std::string text = "gold=0;best_position=-1;life=5;itemsPrice1=49.99";
    // Values stay text throughout, so 49.99 comes back with the same characters and no rounding.
    EXPECT_EQ(VarRecord::Parse(text).Text(), text);
}

// Set and Add complement each other: one refuses an unknown name, the other a known one, and the
// result says whether anything changed. Adding gold=100 therefore leaves gold at 0, and the new
// story goes to the end.
TEST(VarRecordText, SetChangesOnlyNamesThatExistAndAddKeepsTheFirstValue) {
    VarRecord record{{"gold", "0"}, {"life", "5"}};
    EXPECT_TRUE(record.Set("life", "4"));
    EXPECT_FALSE(record.Set("story", "-1"));
    EXPECT_FALSE(record.Add("gold", "100"));
    EXPECT_TRUE(record.Add("story", "-1"));
    EXPECT_EQ(record.Text(), "gold=0;life=4;story=-1");
}

class Records : public testing::PlayerTest {};

// Writing one value puts the whole record through parse and write, which also tidies it: the
// doubled and the trailing semicolon are gone afterwards. A record that was never stored reads as
// empty, and its names have no value.
TEST_F(Records, StoreKeySetRewritesTheWholeRecordAndNeverAddsAName) {
    secure.SetString(SocialManager::groupVarsZPPKey, "gold=0;;life=5;");
    player().SetValueToVar(SocialManager::groupVarsZPPKey, "life", "3");
    EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), "gold=0;life=3");
    player().SetValueToVar(SocialManager::groupVarsZPPKey, "story", "-1");
    EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), "gold=0;life=3");
    EXPECT_EQ(player().GetValueFromVar(SocialManager::groupVarsZPPKey, "life"), "3");
    EXPECT_EQ(player().GetValueFromVar(SocialManager::groupVarsZPPKey, "story"), std::nullopt);
    EXPECT_EQ(player().GetValueFromVar(SocialManager::magicCardAndBoostersZPPKey, "joker"), std::nullopt);
    EXPECT_TRUE(player().DicFromZPPKey(SocialManager::magicCardAndBoostersZPPKey).empty());
}

// Each value would be read back differently: an empty one makes the entry vanish, 1;gold=999
// brings in a second entry, and a=b loses its end at the second equals sign.
TEST_F(Records, RefuseValuesThatWouldReadBackAsOtherEntries) {
    const std::string saved = "gold=0;life=5";
    for (const std::string_view value : {"", "1;gold=999", "a=b"}) {
        SCOPED_TRACE(value);
        secure.SetString(SocialManager::groupVarsZPPKey, saved);
        failures.clear();
        player().SetValueToVar(SocialManager::groupVarsZPPKey, "life", std::string(value));
        EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), saved);
        VarRecord map = SocialManager::StringToDic(saved);
        SocialManager::SetValueToVar(map, "life", std::string(value));
        EXPECT_EQ(map.Text(), saved);
        // One line from the write to the store and one from the write to the map.
        EXPECT_EQ(failures.size(), 2u);
    }
}

// The float texts are short and have no exponent: 49.99f gives 49.99 rather than 49.990002, and
// 1234567 keeps all its digits.
TEST_F(Records, NumbersAreWrittenPlainInTheCLocale) {
    const struct {
        float value;
        std::string_view text;
    } floats[] = {{1, "1"},          {0, "0"},        {-1, "-1"},           {0.5f, "0.5"},
                  {49.99f, "49.99"}, {3.99f, "3.99"}, {1234567, "1234567"}, {0.1f, "0.1"}};
    for (const auto& f : floats)
        EXPECT_EQ(SocialManager::FloatText(f.value), f.text);
    EXPECT_EQ(SocialManager::IntText(-1), "-1");
    EXPECT_EQ(SocialManager::IntText(1500), "1500");
}

// A number must be readable as a whole: 12x is not taken as 12, and 99999999999 does not fit an
// int. The fallback depends on the name, 5 for life and 18 for MagicPrice3, and is 0 for an
// unknown one.
TEST_F(Records, AMissingOrUnreadableNumberTakesItsFirstRunValueWithOneErrorLine) {
    const struct {
        std::string_view key, text, name;
        int expected;
        bool reported;
    } cases[] = {
        {SocialManager::groupVarsZPPKey, "gold=120;life=2", "gold", 120, false},
        {SocialManager::groupVarsZPPKey, "gold=120;life=2", "life_time", 0, true},
        {SocialManager::groupVarsZPPKey, "gold=12x;life=2", "gold", 0, true},
        {SocialManager::groupVarsZPPKey, "gold=;life=2", "life", 2, false},
        {SocialManager::groupVarsZPPKey, "gold=1", "life", 5, true},
        {SocialManager::groupVarsZPPKey, "gold=1", "location", 1, true},
        {SocialManager::groupVarsZPPKey, "gold=1", "story", -1, true},
        {SocialManager::groupVarsZPPKey, "gold=1", "itemsGold1", 1500, true},
        {SocialManager::groupVarsZPPKey, "gold=99999999999", "gold", 0, true},
        {SocialManager::starsAndPointsZPPKey, "Stars1=3", "Stars1", 3, false},
        {SocialManager::starsAndPointsZPPKey, "Stars1=three", "Stars1", 0, true},
        {SocialManager::magicCardAndBoostersZPPKey, "MagicCards0=2", "MagicPrice3", 18, true},
        {SocialManager::magicCardAndBoostersZPPKey, "MagicCards0=2", "MagicCards0", 2, false},
        {SocialManager::magicCardAndBoostersZPPKey, "", "unknown", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.text << " " << c.name);
        failures.clear();
        EXPECT_EQ(player().RecordInt(VarRecord::Parse(c.text), c.key, c.name), c.expected);
        // Stops the test on a wrong count, so failures[0] below is not read from an empty list.
        ASSERT_EQ(failures.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_THAT(failures[0], HasSubstr(c.name));
        }
    }
    EXPECT_EQ(player().RecordFloat(VarRecord::Parse("musicOn=0.5"), SocialManager::groupVarsZPPKey, "musicOn"), 0.5f);
    EXPECT_EQ(player().RecordFloat(VarRecord::Parse("musicOn=loud"), SocialManager::groupVarsZPPKey, "musicOn"), 1);
}

TEST_F(Records, GetGoldReadsTheSavedRecordWhileARequestHoldsTheFieldAtMinusOne) {
    secure.SetString(SocialManager::groupVarsZPPKey, "gold=42;life=5");
    // The field at -1 is not a balance, so GetGold turns to the record and finds 42.
    player().gold = -1;
    EXPECT_EQ(player().GetGold(), 42);
    player().SetValueToVar(SocialManager::groupVarsZPPKey, "gold", "7");
    // The record is read afresh at each call, so the newly saved 7 shows although the field has
    // not changed.
    EXPECT_EQ(player().GetGold(), 7);
    EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
}  // namespace core
