// The reply writer and the query reader, at the frame both sides of the protocol share.
#include "server/protocol/reply.h"

#include <gtest/gtest.h>

#include "server/protocol/query.h"

namespace server {
namespace {

// "&" and "=" become their full-width forms, U+FF06 and U+FF1D, three bytes each. Control
// characters become spaces, and each byte of an invalid UTF-8 sequence becomes its own "?". The
// literals are split because a hex escape would otherwise swallow the "b" or "c" behind it.
TEST(Reply, NoValueCanBreakTheFrame) {
    const struct {
        const char* value;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"a&b=c",
         "a\xEF\xBC\x86"
         "b\xEF\xBC\x9D"
         "c"},
        {"", "0"},
        {"tab\there\r\n", "tab here  "},
        {"\xC0\xAF", "??"},            // an overlong "/"
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond the last character
        {"Ёж \xF0\x9F\x8C\xBF", "Ёж \xF0\x9F\x8C\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Reply().Add("name", c.value).Text(), std::string("name=") + c.written);
    }
    // The third argument of Add replaces the usual "0" for an empty value.
    EXPECT_EQ(Reply().Add("a", "").Add("b", "", "-.-.-").AddInt("c", -1).AddDecimal("d", 0.8f).Text(),
              "a=0&b=-.-.-&c=-1&d=0.8");
    // A bad value is rewritten, but a bad name is a programming error and throws.
    EXPECT_THROW(Reply().Add("a=b", "c"), std::logic_error);
}

TEST(Query, ReadsTheGamesFormEscaping) {
    // The empty pair in "&&" is skipped, and hex digits may be of either case.
    const auto query = Query::Parse("method=login&&firstname=Ann+Lee&photo=https%3a%2f%2fx%2Fa.png&empty=&flag");
    ASSERT_TRUE(query);
    EXPECT_EQ(query->Get("firstname"), "Ann Lee");
    EXPECT_EQ(query->Get("photo"), "https://x/a.png");
    EXPECT_TRUE(query->Has("empty"));
    EXPECT_TRUE(query->Has("flag"));
    // A missing name reads like an empty one, so only Has can tell them apart.
    EXPECT_EQ(query->Get("missing"), "");
    // A repeated name, a cut-off escape or a non-hex escape rejects the whole query.
    for (const char* broken : {"a=1&a=2", "a=%2", "a=%zz"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(Query::Parse(broken));
    }
    // A bare name is legal, as "flag" shows, so only the length can refuse this one.
    EXPECT_FALSE(Query::Parse(std::string(20000, 'a')));
}

TEST(Query, IntegersAreOptionallySignedDigitsAlone) {
    // The last number doesn't fit in 64 bits and gives no value instead of a clamped one.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {{"12", 12},
                 {"-1", -1},
                 {"+1", std::nullopt},
                 {"1.5", std::nullopt},
                 {"", std::nullopt},
                 {" 1", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadInteger(c.text), c.value);
    }
}

}  // namespace
}  // namespace server
