/*
 * Judges an address by its scheme alone, in any letter case: "HTTPS:x" passes, "http:x" and an
 * empty text do not.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr std::string_view OPENABLE_SCHEMES[] = {"https:", "mailto:", "market:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, since std::equal reads as many characters from the text as
    // the prefix has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    return std::any_of(std::begin(OPENABLE_SCHEMES), std::end(OPENABLE_SCHEMES),
                       [url](std::string_view scheme) { return StartsWithIgnoringCase(url, scheme); });
}

}  // namespace platform
