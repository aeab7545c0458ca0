/*
 * Counts as a change a nonzero card or booster number, never gold alone.
 */
#include "server/catalogue/grant.h"

#include <algorithm>

namespace server {

bool Grant::ChangesCounts() const {
    return extra5 != 0 || joker != 0 || std::any_of(cards.begin(), cards.end(), [](int count) { return count != 0; });
}

}  // namespace server
