#pragma once
/// Which texts may be account ids. An id travels unescaped in every query and joins friend lists with "_", so it is
/// kept to letters, digits, "." and "-"; "0" and "-1" are the game's marks for no player and an unknown one.
#include <string_view>

namespace server {

bool IsAccountId(std::string_view id);
/// The form of the ids that the server gives to guests, which no device may choose for itself.
bool IsGuestForm(std::string_view id);

}  // namespace server
