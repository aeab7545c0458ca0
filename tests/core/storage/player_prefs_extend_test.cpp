// The plain store's key registry: which reads and writes register a key, and the lists kept across a restart.
#include "core/storage/player_prefs_extend.h"

#include <gmock/gmock.h>

#include "core/storage/xml_helper.h"
#include "plain_store_fixture.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;
using Prefs = PlayerPrefsExtend;

// Uses the registry through its static functions and the memory store directly, and compares the
// lists of known keys kept per type. Going around the registry, by writing, deleting or damaging
// entries in the store, shows how the lists follow the store's content. The lists live in static
// state: Restart empties them, and the first write afterwards, or InitKeys, loads what Save wrote.
// HasKey and the list getters do not load them.
class KeyRegistry : public testing::PlainStoreTest {};

TEST_F(KeyRegistry, ReadsRegisterOnlyKeysTheStoreHoldsAndWritesAlwaysRegister) {
    EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("absent", "none"), "none");
    EXPECT_EQ(Prefs::GetString("absent"), "");
    EXPECT_THAT(Prefs::ListOfKeyInt(), IsEmpty());
    EXPECT_THAT(Prefs::ListOfKeyFloat(), IsEmpty());
    EXPECT_THAT(Prefs::ListOfKeyString(), IsEmpty());

    Prefs::SetInt("TotalBought", 3);
    Prefs::SetFloat("TotalAmountPaid", 4.99f);
    Prefs::SetString("DailyRewardSaving", "{}");
    // A second write to the same key must not list it twice.
    Prefs::SetInt("TotalBought", 4);
    // This write goes past the registry, so the key becomes known at the first read below; the
    // second read must not add it again.
    store.SetInt("written elsewhere", 9);
    EXPECT_EQ(Prefs::GetInt("written elsewhere"), 9);
    EXPECT_EQ(Prefs::GetInt("written elsewhere"), 9);
    // A read of the wrong type gives the default, but the key exists and so is registered under that type.
    EXPECT_EQ(Prefs::GetString("TotalBought", "not text"), "not text");

    EXPECT_EQ(Prefs::GetInt("TotalBought"), 4);
    EXPECT_EQ(Prefs::GetFloat("TotalAmountPaid"), 4.99f);
    EXPECT_TRUE(Prefs::HasKey("DailyRewardSaving"));
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_THAT(Prefs::ListOfKeyInt(), ElementsAre("TotalBought", "written elsewhere"));
    EXPECT_THAT(Prefs::ListOfKeyFloat(), ElementsAre("TotalAmountPaid"));
    EXPECT_THAT(Prefs::ListOfKeyString(), ElementsAre("DailyRewardSaving", "TotalBought"));
}

TEST_F(KeyRegistry, IsSavedAsArraysOfStringsAndComesBackWithoutKeysDeletedSince) {
    Prefs::SetInt("Beginner", 1);
    Prefs::SetInt("Magic", 2);
    Prefs::SetInt("Stories", 3);
    Prefs::SetFloat("MostExpensivePurchase", 9.99f);
    Prefs::Save();
    EXPECT_EQ(XMLHelper::Deserialize<Strings>(store.GetString("_listOfKeyInt")),
              (Strings{"Beginner", "Magic", "Stories"}));
    EXPECT_EQ(XMLHelper::Deserialize<Strings>(store.GetString("_listOfKeyString")), Strings{});
    // The lists are the store's own bookkeeping, not keys of the game.
    EXPECT_THAT(Prefs::ListOfKeyString(), IsEmpty());

    // Magic is removed behind the registry's back, so the saved list still names it. Loading drops
    // the name because the store no longer holds the key, leaving Beginner and Stories.
    store.DeleteKey("Magic");
    Restart();
    EXPECT_FALSE(Prefs::isInitialization);
    EXPECT_THAT(Prefs::ListOfKeyInt(), IsEmpty());
    EXPECT_FALSE(Prefs::HasKey("Magic"));  // not an operation of the registry: nothing is read yet
    EXPECT_THAT(Prefs::ListOfKeyInt(), IsEmpty());

    // This first write loads the saved lists before their content is compared.
    Prefs::SetString("DailyRewardSaving", "{}");
    EXPECT_TRUE(Prefs::isInitialization);
    EXPECT_THAT(Prefs::ListOfKeyInt(), ElementsAre("Beginner", "Stories"));
    EXPECT_THAT(Prefs::ListOfKeyFloat(), ElementsAre("MostExpensivePurchase"));
    EXPECT_THAT(Prefs::ListOfKeyString(), ElementsAre("DailyRewardSaving"));
}

TEST_F(KeyRegistry, SavingBeforeAnyUseKeepsTheListsOfTheLastRun) {
    Prefs::SetInt("Beginner", 1);
    Prefs::Save();
    Restart();
    // The lists in memory are empty after the restart and not yet loaded; writing them out here
    // would wipe the saved Beginner.
    Prefs::Save();
    Restart();
    Prefs::InitKeys();
    EXPECT_THAT(Prefs::ListOfKeyInt(), ElementsAre("Beginner"));
}

TEST_F(KeyRegistry, DeletingAKeyTakesItOutOfEveryListAndTheStoreWhetherItWasRegisteredOrNot) {
    Prefs::SetInt("twice", 1);
    // One key written under two types stands in two lists, and a single delete has to clear both.
    Prefs::SetString("twice", "now text");
    Prefs::SetFloat("kept", 1);
    store.SetInt("never registered", 5);

    Prefs::DeleteKey("twice");
    Prefs::DeleteKey("never registered");
    Prefs::DeleteKey("never existed");
    EXPECT_FALSE(store.HasKey("twice"));
    EXPECT_FALSE(store.HasKey("never registered"));
    EXPECT_THAT(Prefs::ListOfKeyInt(), IsEmpty());
    EXPECT_THAT(Prefs::ListOfKeyString(), IsEmpty());
    EXPECT_THAT(Prefs::ListOfKeyFloat(), ElementsAre("kept"));

    Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_THAT(Prefs::ListOfKeyFloat(), IsEmpty());
    EXPECT_FALSE(store.HasKey("kept"));
    // Save put the lists into the store, so DeleteAll must remove those entries along with the
    // game's keys.
    EXPECT_FALSE(store.HasKey("_listOfKeyFloat"));
}

TEST_F(KeyRegistry, ADamagedListIsReportedStartsEmptyAndIsRewrittenBySave) {
    Prefs::SetInt("Beginner", 1);
    Prefs::SetFloat("MostExpensivePurchase", 1);
    Prefs::Save();
    store.SetString("_listOfKeyInt", "<ArrayOfString><string>Beginner");
    Restart();

    Prefs::SetString("DailyRewardSaving", "{}");
    // A second use follows the first, so the single entry in problems also shows that the damage
    // is reported once.
    EXPECT_EQ(Prefs::GetString("DailyRewardSaving"), "{}");
    EXPECT_THAT(problems, ElementsAre(HasSubstr("_listOfKeyInt: the list of known keys cannot be read")));
    EXPECT_THAT(Prefs::ListOfKeyInt(), IsEmpty());
    // Each list is read on its own: the damaged int list starts empty while the float list comes
    // back whole.
    EXPECT_THAT(Prefs::ListOfKeyFloat(), ElementsAre("MostExpensivePurchase"));

    // The value itself was unharmed. Reading it registers the key again, and Save then replaces
    // the damaged text.
    EXPECT_EQ(Prefs::GetInt("Beginner"), 1);
    Prefs::Save();
    EXPECT_EQ(XMLHelper::Deserialize<Strings>(store.GetString("_listOfKeyInt")), Strings{"Beginner"});
}

}  // namespace
}  // namespace core
