/*
 * Judges texts by their characters, length and a few reserved values, without looking up whether
 * an account exists.
 */
#include "server/protocol/account_ids.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr std::size_t LONGEST_ID = 64;
constexpr std::array<std::string_view, 3> RESERVED_IDS = {"0", "-1", "0000"};
constexpr char GUEST_PREFIX = 'g';

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

bool IsAccountId(std::string_view id) {
    return !id.empty() && id.size() <= LONGEST_ID && std::all_of(id.begin(), id.end(), IsIdCharacter) &&
           std::find(RESERVED_IDS.begin(), RESERVED_IDS.end(), id) == RESERVED_IDS.end();
}

bool IsGuestForm(std::string_view id) {
    // "g12" has the guest form, while "g" alone and "g1a" do not. The size is tested first, so the
    // first character is read only when there is one.
    return id.size() > 1 && id[0] == GUEST_PREFIX &&
           std::all_of(id.begin() + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace server
