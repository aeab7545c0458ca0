#pragma once
/// The enciphered "data" field of the gold and wheel requests: a short JSON object of text members.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The members of the deciphered object; nothing when the field does not decipher with the key and vector, or holds
/// no JSON object of text members. The game inserts its values without JSON escaping, so a value with a quote in it
/// reads as nothing too.
std::optional<std::map<std::string, std::string, std::less<>>> ReadPayload(std::string_view data, std::string_view key,
                                                                           std::string_view iv);

}  // namespace server
