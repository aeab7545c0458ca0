#pragma once
/// The stores that sell gold and the social networks an account can come from, with the names the server and
/// the item names use for them.
#include <string_view>

namespace core {

enum class Store { Default = 0, GooglePlay = 1, AppStore = 2 };

/// The member's own name: "Default", "GooglePlay", "AppStore".
constexpr std::string_view StoreName(Store store) {
    constexpr std::string_view NAMES[] = {"Default", "GooglePlay", "AppStore"};
    return NAMES[static_cast<int>(store)];
}

enum class Social { Guest = 0, Facebook = 1 };

/// The member's own name; "Guest" is the social network of a new player.
constexpr std::string_view SocialName(Social social) {
    constexpr std::string_view NAMES[] = {"Guest", "Facebook"};
    return NAMES[static_cast<int>(social)];
}

}  // namespace core
