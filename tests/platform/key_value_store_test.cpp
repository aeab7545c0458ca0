// What every key-value store promises: typed round trips of any bytes, fallbacks, deletion, and values kept across
// a reopening where the store has a file.
#include "store_fixture.h"

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace platform::testing {
namespace {

using namespace std::string_literals;

// Each test runs once for every backend listed at the end, with a folder of its own, so no test
// sees another's data.
class Stores : public ::testing::TestWithParam<Backend> {
  protected:
    std::unique_ptr<KeyValueStore> Open() { return GetParam().open(folder_.Path() / "store.db"); }

    /// The same store, reopened from its file when it has one.
    std::unique_ptr<KeyValueStore> Reopen(std::unique_ptr<KeyValueStore> store) {
        // A store without a file would come back empty, so it is handed back as it is and the
        // later checks run on the same object.
        if (!GetParam().persistent) return store;
        // The old store must be closed before the file is opened again; otherwise the test would
        // not show that the values outlive it.
        store.reset();
        return Open();
    }

  private:
    ScratchFolder folder_;
};

// The `s` suffix keeps the whole literal, so "with\0nul" is a key of 8 bytes; as a plain C string
// it would end after "with".
const std::string ODD_KEYS[] = {
    ""s, "with\0nul"s, "ключ 🌿"s, "\xff\xfe not UTF-8"s, "'; DROP TABLE prefs; --"s, std::string(1000, 'k')};
const std::string ODD_TEXTS[] = {
    ""s, "\0\0\0"s, "Привет, (ﾟ︵ﾟ)"s, "\x80\xc0\xff"s, "line\nbreak\r\n"s, std::string(200'000, 'v')};
// The last number has four different bytes, so a mix-up in byte order would change it.
const int INTS[] = {0, -1, 1, INT_MIN, INT_MAX, 0x01020304};
const float FLOATS[] = {0.0f,
                        -0.0f,
                        0.1f,
                        -3.4e38f,
                        std::numeric_limits<float>::denorm_min(),
                        std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()};

TEST_P(Stores, KeepEveryTypeAndAnyBytesExactly) {
    auto store = Open();
    for (const auto& key : ODD_KEYS)
        store->SetString(key, "text of " + key);
    for (std::size_t i = 0; i < std::size(ODD_TEXTS); ++i)
        store->SetString("text " + std::to_string(i), ODD_TEXTS[i]);
    for (int value : INTS)
        store->SetInt("int " + std::to_string(value), value);
    for (std::size_t i = 0; i < std::size(FLOATS); ++i)
        store->SetFloat("float " + std::to_string(i), FLOATS[i]);

    // The first pass reads from the store that did the writing, then reopens it at the end of the
    // loop body, so the second pass reads what was kept.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
        for (const auto& key : ODD_KEYS)
            EXPECT_EQ(store->GetString(key, "missing"), "text of " + key);
        // The fallbacks here are never among the expected values: no text is "missing" and no
        // number is 7. A lost key therefore cannot pass as a good read.
        for (std::size_t i = 0; i < std::size(ODD_TEXTS); ++i)
            EXPECT_EQ(store->GetString("text " + std::to_string(i), "missing"), ODD_TEXTS[i]) << i;
        for (int value : INTS)
            EXPECT_EQ(store->GetInt("int " + std::to_string(value), 7), value);
        // Bits, not values: -0 and NaN must come back as they went in.
        for (std::size_t i = 0; i < std::size(FLOATS); ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("float " + std::to_string(i), 7)),
                      std::bit_cast<std::uint32_t>(FLOATS[i]))
                << i;
        store = Reopen(std::move(store));
    }
}

TEST_P(Stores, ReadTheFallbackForAMissingKeyOrAnotherType) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("absent", 42), 42);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetString("absent"), "");
    EXPECT_FALSE(store->HasKey("absent"));

    store->SetInt("n", 5);
    // A stored integer is not converted: asking for a float gives 1.5, not 5.0. HasKey still finds
    // the key, as it does not look at the type.
    EXPECT_EQ(store->GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("n", "fallback"), "fallback");
    EXPECT_TRUE(store->HasKey("n"));

    // A write of another type replaces the value and its type.
    store->SetString("n", "5");
    store = Reopen(std::move(store));
    // The text "5" is not parsed as a number either. Reading after the reopening shows that the
    // new type was stored along with the value.
    EXPECT_EQ(store->GetInt("n", -1), -1);
    EXPECT_EQ(store->GetString("n"), "5");
}

TEST_P(Stores, ForgetDeletedKeysAndStayUsableAfterDeletingAll) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetFloat("b", 2);
    store->SetString("c", "3");
    store->DeleteKey("a");
    // Deleting a key that does not exist must neither throw nor disturb the others.
    store->DeleteKey("never written");
    store = Reopen(std::move(store));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    store = Reopen(std::move(store));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    // Writing after DeleteAll shows that it removes the values and leaves the store working, also
    // across another reopening.
    store->SetInt("a", 4);
    store = Reopen(std::move(store));
    EXPECT_EQ(store->GetInt("a"), 4);
}

// Three tests over three backends make nine runs, named by BackendName.
INSTANTIATE_TEST_SUITE_P(All, Stores, ::testing::Values(MEMORY, SQLITE, ENCRYPTED), BackendName);

}  // namespace
}  // namespace platform::testing
