/*
 * Checks EscapeForm against a table of inputs and their exact escaped forms.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EscapeForm, EscapesReservedCharactersAndEveryByteOutsidePrintableAscii) {
    // Hex digits are lowercase and a space becomes a plus. The zero byte is given with its length,
    // because a string_view made from a plain literal would end before it.
    const struct {
        std::string_view text, escaped;
    } cases[] = {
        {"", ""},
        {"a b  c", "a+b++c"},
        {"AZaz09-_.~()*", "AZaz09-_.~()*"},
        {"@&;:<>=?'/\\!#%+$,{}|^[]`\"", "%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60%22"},
        {"Q1+/w==", "Q1%2b%2fw%3d%3d"},
        {"\t\n\x7f", "%09%0a%7f"},
        {std::string_view("\0", 1), "%00"},
        {"метод é", "%d0%bc%d0%b5%d1%82%d0%be%d0%b4+%c3%a9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeForm(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace platform
