#pragma once
/// The plain text of the enciphered "data" field of the gold and wheel requests: a one-line JSON object of text
/// members, in the given order, with no white space.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace online {

using PayloadMember = std::pair<std::string_view, std::string_view>;

/// {"name":"value",...}. Values are JSON-escaped, so that a quote or a backslash in an item name or a transaction
/// id cannot end its member or add another; ordinary values are written unchanged.
std::string PayloadText(std::initializer_list<PayloadMember> members);

}  // namespace online
