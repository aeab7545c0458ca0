// Reading a reply's names and values, and the version test that every reply but the reports goes through.
#include <gmock/gmock.h>

#include "client_fixture.h"
#include "online/server_reply.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;

// Tests the reply reader on bare strings first, then the version check through the client. Parsing
// yields either a whole reply or nothing, so one incomplete or repeated name discards the names
// around it too. The number readers likewise return nothing instead of a partial value. On top of
// that, the client compares the version before it uses a reply's other fields.
TEST(ServerReplyReading, SplitsAtAmpersandsAndEqualsSignsAndRefusesIncompleteOrRepeatedNames) {
    const struct {
        const char* body;
        const char* a;  // the value of "a", "(none)" without one; nullptr: unreadable
    } cases[] = {
        {"a=1&&b=2&", "1"},   {"a=x=y", "x"},     {"a==x", "x"},       {"&a=1", "1"},
        {"b=2", "(none)"},    {"a=", nullptr},    {"=v&a=1", nullptr}, {"a", nullptr},
        {"a=1&a=2", nullptr}, {"Block", nullptr}, {"a=1&b", nullptr},
    };
    // Empty pieces are dropped at both signs, and the value is the second piece left: "a=x=y" and
    // "a==x" both give "x". "a=" and "=v" leave a single piece, which makes the whole body
    // unreadable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto reply = ServerReply::Parse(c.body);
        if (!c.a) {
            EXPECT_FALSE(reply);
            continue;
        }
        ASSERT_TRUE(reply);
        EXPECT_EQ(std::string(reply->Find("a").value_or("(none)")), c.a);
    }
    const auto both = ServerReply::Parse("a=1&&b=2&");
    EXPECT_EQ(both->Text("b"), "2");
}

// The whole text must be the number, so blanks, a comma, an exponent or "inf" are refused.
// 2147483648 is one above the largest 32-bit int: the integer reader returns nothing instead of
// wrapping, while the float reader accepts it.
TEST(ServerReplyReading, ReadsNumbersAsPlainDecimalsAndNothingElse) {
    const struct {
        const char* text;
        std::optional<int> integer;
        std::optional<float> decimal;
    } cases[] = {
        {"42", 42, 42.f},
        {"-7", -7, -7.f},
        {"+3", 3, 3.f},
        {"0.8", std::nullopt, 0.8f},
        {"1,5", std::nullopt, std::nullopt},
        {" 4", std::nullopt, std::nullopt},
        {"4 ", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, 2147483648.f},
        {"1e3", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerReply::ReadInteger(c.text), c.integer);
        EXPECT_EQ(ServerReply::ReadFloat(c.text), c.decimal);
    }
}

class VersionTest : public ClientTest {};

// Versions compare as decimal numbers, not part by part: 1.10 is 1.1 and so older than 1.9, and
// 1.27 is older than 1.3 although 27 exceeds 3. Equal versions need no update.
TEST_F(VersionTest, AnAppOlderThanTheServerAsDecimalNumbersIsToldToUpdate) {
    const struct {
        const char* app;
        const char* server;
        bool update;
    } cases[] = {{"1.10", "1.9", true}, {"1.27", "1.27", false}, {"1.27", "1.3", true}, {"2", "1.99", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " against " + c.server);
        services.app.version = c.app;
        Clear();
        Answered("version", Answer::Body(std::string("version=") + c.server), client().MinVersion());
        EXPECT_EQ(Messages(), c.update ? std::vector<std::string>{"error_version"} : std::vector<std::string>{});
        // A call to update is a message to the player and does not count as an error.
        EXPECT_THAT(errors, ElementsAre());
    }
}

TEST_F(VersionTest, AReplyWithEverythingButTheVersionChangesNothing) {
    Reply select = SelectReply();
    select.erase("version");
    // A value the sample reply would overwrite, so any write to the gold shows.
    store().gold = -1;
    Answered("select", Answer::Body(Body(select)), client().SelectData(5));
    EXPECT_EQ(store().gold, -1);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace online::testing
