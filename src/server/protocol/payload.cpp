/*
 * Turns an enciphered text into a map of its members in three stages: decipher, parse, copy. A
 * cipher error, malformed JSON or an unsuitable member ends in nothing.
 */
#include "server/protocol/payload.h"

#include "core/crypto/crypt.h"

#include <nlohmann/json.hpp>

namespace server {

std::optional<std::map<std::string, std::string, std::less<>>> ReadPayload(std::string_view data, std::string_view key,
                                                                           std::string_view iv) {
    std::string plain;
    try {
        plain = core::Crypt::DecryptPHP(data, key, iv);
    } catch (const core::CryptError&) {
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the object test then rejects.
    const auto json = nlohmann::json::parse(plain, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, std::string, std::less<>> members;
    for (const auto& [name, value] : json.items()) {
        // One member of another type voids the whole payload, so {"a":"1","b":2} gives nothing.
        if (!value.is_string()) return std::nullopt;
        members.emplace(name, value.get<std::string>());
    }
    return members;
}

}  // namespace server
