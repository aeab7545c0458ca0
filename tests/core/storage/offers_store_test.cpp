// The offers store: its XML form under "StoreSaveKey", what a restart brings back, and damaged stores.
#include "core/storage/store_saver.h"

#include <gmock/gmock.h>

#include "core/storage/store_format_error.h"
#include "plain_store_fixture.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

// Fills the offers store, saves it, empties the static state and loads it again, all against a
// preferences store in memory. Offers pass through two layers: each DataOffer becomes a JSON text,
// and the ids and texts become two parallel lists in one XML document under KEY. Errors belong to
// the layer that reads: Load refuses a malformed document, while a malformed JSON text surfaces
// when that offer is asked for. Restart must come before Load, or offers still in memory could
// pass for stored ones.
const std::string KEY(StoreSaver::keySavingPP);

// The two records fill no field in common, so swapped or mixed offers compare unequal. The time
// lies below the 32-bit limit of 2147483647 that the reader enforces.
const DataOffer SHOWN_TWICE{.countShowConversion = 2, .timeAddedToShop = 1'798'761'600, .lastPackShown = 3};
const DataOffer BOUGHT{.countShowProgression = 5, .countBoughtProgression = 1, .lastTypeShown = 1, .takeInTier = true};

class OffersStore : public testing::PlainStoreTest {
  protected:
    /// The app's store after a restart, loaded as the first offer's loading does it.
    StoreSaver& Reloaded(bool expectFound = true) {
        Restart();
        StoreSaver& saver = StoreSaver::Create();
        // Load returns false when there is no text to read and true once a document was read, even
        // one without offers.
        EXPECT_EQ(saver.Load(), expectFound);
        return saver;
    }
};

TEST_F(OffersStore, IsOneXmlDocumentWithTheCompactJsonOfEachOfferInItsOrder) {
    StoreSaver& saver = StoreSaver::Create();
    saver.SetDataOffer("Beginner", SHOWN_TWICE);
    saver.SetDataOffer("Magic", BOUGHT);
    saver.Save();
    // The comparison is exact, so indentation, attribute order, field order and the zero counters
    // inside the literal are all part of the expected format; reindenting the literal breaks the
    // test.
    EXPECT_EQ(store.GetString(KEY),
              R"(<?xml version="1.0" encoding="utf-16"?>
<DataStoreSaver xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <offers>
    <keys>
      <string>Beginner</string>
      <string>Magic</string>
    </keys>
    <values>
      <string>{"countShowConversion":2,"countShowProgression":0,"countBoughtConversion":0,"countBoughtProgression":0,"timeAddedToShop":1798761600,"timeLastBought":0,"lastPackShown":3,"lastTypeShown":0,"takeInTier":false}</string>
      <string>{"countShowConversion":0,"countShowProgression":5,"countBoughtConversion":0,"countBoughtProgression":1,"timeAddedToShop":0,"timeLastBought":0,"lastPackShown":0,"lastTypeShown":1,"takeInTier":true}</string>
    </values>
  </offers>
</DataStoreSaver>)");

    StoreSaver::Create().offers = {};
    StoreSaver::Create().Save();
    EXPECT_THAT(store.GetString(KEY), HasSubstr("<offers>\n    <keys />\n    <values />\n  </offers>"));
}

TEST_F(OffersStore, ComesBackAfterARestartWithEveryOfferInTheOrderItWasFirstWritten) {
    StoreSaver& saver = StoreSaver::Create();
    EXPECT_EQ(&StoreSaver::Create(), &saver);
    saver.SetDataOffer("Beginner", BOUGHT);
    // The id holds characters that XML must escape, and has to come back unchanged.
    saver.SetDataOffer("Odd <id> & \"quotes\"", BOUGHT);
    saver.SetDataOffer("Magic", SHOWN_TWICE);
    saver.SetDataOffer("Beginner", SHOWN_TWICE);  // replaced in its place
    saver.Save();

    StoreSaver& reloaded = Reloaded();
    EXPECT_NE(OfferGameSaver::storeSaver, nullptr);
    std::vector<std::string> ids;
    for (const auto& [id, json] : reloaded.offers)
        ids.push_back(id);
    // Beginner was written again last but keeps the first place; the lookup below returns its
    // second value.
    EXPECT_THAT(ids, ElementsAre("Beginner", "Odd <id> & \"quotes\"", "Magic"));
    EXPECT_EQ(reloaded.GetDataOffer("Beginner"), SHOWN_TWICE);
    EXPECT_EQ(reloaded.GetDataOffer("Odd <id> & \"quotes\""), BOUGHT);
    EXPECT_EQ(reloaded.GetDataOffer("Magic"), SHOWN_TWICE);
    EXPECT_EQ(reloaded.GetDataOffer("Unknown"), std::nullopt);
}

TEST_F(OffersStore, ReadsStoresThatHoldNoOffersAsEmpty) {
    const struct {
        const char* what;
        // An absent optional means the key is not written at all, which differs from a stored
        // empty text, though both count as not found.
        std::optional<std::string> text;
        bool found;
    } cases[] = {
        {"no key", std::nullopt, false},
        {"an empty text", "", false},
        {"no lists", "<DataStoreSaver><offers /></DataStoreSaver>", true},
        {"keys without values", "<DataStoreSaver><offers><keys><string>a</string></keys></offers></DataStoreSaver>",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        if (c.text) store.SetString(KEY, *c.text);
        EXPECT_THAT(Reloaded(c.found).offers, IsEmpty());
    }
}

TEST_F(OffersStore, PairsIdsAndTextsByPlaceWhereALaterRepeatWins) {
    // Paired by place, a gets 1, b gets 2, a gets 3 in its old place, the blank id gets the empty
    // text, and the fifth value has no key and is dropped.
    store.SetString(KEY, R"(<?xml version="1.0" encoding="utf-16"?>
<DataStoreSaver xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <offers>
    <keys><string>a</string><string>b</string><string>a</string><string> </string></keys>
    <values><string>1</string><string>2</string><string>3</string><string /><string>unpaired</string></values>
  </offers>
</DataStoreSaver>)");
    EXPECT_THAT(Reloaded().offers, ElementsAre(Pair("a", "3"), Pair("b", "2"), Pair(" ", "")));
}

TEST_F(OffersStore, ReportsADamagedStoreKeepsNoOffersFromItAndReplacesItAtTheNextSave) {
    // The reasons range from text that is not XML, through a wrong root and an absent offers
    // element, to lists of unequal length: two keys with one value cannot be paired.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"Beginner\":{}}", "not an XML document"},
        {"<DataStoreSaver><offers><keys>", "not an XML document"},
        {"<?xml version=\"1.0\"?>", "not an XML document"},
        {"<ArrayOfString><string>Beginner</string></ArrayOfString>", "expected the root element DataStoreSaver"},
        {"<DataStoreSaver />", "expected an element offers"},
        {"<DataStoreSaver><offers><keys><string>a</string><string>b</string></keys>"
         "<values><string>{}</string></values></offers></DataStoreSaver>",
         "a value for each of the 2 keys, found 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.SetString(KEY, c.text);
        Restart();
        StoreSaver& saver = StoreSaver::Create();
        try {
            saver.Load();
            ADD_FAILURE() << "a damaged store loaded";
        } catch (const StoreFormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(KEY));
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
        // Even the case with one complete pair leaves nothing behind, so a failed load does not
        // keep part of the offers.
        EXPECT_THAT(saver.offers, IsEmpty());

        // The same saver must remain usable after the failed load: saving writes a whole new
        // document over the damaged text.
        saver.SetDataOffer("Beginner", BOUGHT);
        saver.Save();
        StoreSaver& replaced = Reloaded();
        EXPECT_THAT(replaced.offers, ::testing::SizeIs(1));
        EXPECT_EQ(replaced.GetDataOffer("Beginner"), BOUGHT);
    }
}

TEST_F(OffersStore, ReportsAnOfferWhoseTextDoesNotReadAsItsCounters) {
    StoreSaver& saver = StoreSaver::Create();
    // Setting the text directly goes around ToJson, which puts a cut-off JSON text in the list.
    saver.offers.Set("Broken", "{\"countShowConversion\":");
    EXPECT_THROW(
        {
            try {
                saver.GetDataOffer("Broken");
            } catch (const StoreFormatError& error) {
                EXPECT_THAT(error.what(), HasSubstr("offer Broken: not a JSON text"));
                // EXPECT_THROW needs to see the exception itself, so the handler checks the
                // message and passes it on.
                throw;
            }
        },
        StoreFormatError);
}

TEST(OfferCounters, ReadFieldsLeftOutAsZeroAndRejectTextsThatAreNotTheirRecord) {
    EXPECT_EQ(DataOffer::FromJson("{}"), DataOffer{});
    // A negative value is accepted, an unknown field is ignored, and fields left out stay zero.
    EXPECT_EQ(DataOffer::FromJson(R"({"takeInTier":true,"lastPackShown":-2,"unknown":"kept out"})"),
              (DataOffer{.lastPackShown = -2, .takeInTier = true}));
    EXPECT_EQ(DataOffer::FromJson(BOUGHT.ToJson()), BOUGHT);

    // The limits are tested one step outside: 2147483648 is one above the largest 32-bit value and
    // -2147483649 one below the smallest. 1e1301 is beyond a double's range and counts as
    // unreadable text. Values are not converted, so a quoted 3, a 1.5 and a 1 in place of true are
    // refused.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"", "not a JSON text"},
        {"{\"countShowConversion\":1", "not a JSON text"},
        {R"({"countShowConversion":1e1301})", "not a JSON text"},
        {"[1,2]", "expected a JSON object, found array"},
        {R"({"countShowConversion":"3"})", "countShowConversion: expected a 32-bit whole number"},
        {R"({"timeLastBought":1.5})", "timeLastBought: expected a 32-bit whole number"},
        {R"({"timeAddedToShop":2147483648})", "timeAddedToShop: expected a 32-bit whole number"},
        {R"({"lastTypeShown":-2147483649})", "lastTypeShown: expected a 32-bit whole number"},
        {R"({"takeInTier":1})", "takeInTier: expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            DataOffer::FromJson(c.json);
            ADD_FAILURE() << "read as counters";
        } catch (const StoreFormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
    }
}

}  // namespace
}  // namespace core
