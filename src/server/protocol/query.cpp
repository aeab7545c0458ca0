/*
 * Splits a query into named fields and undoes its escaping. Parse cuts at "&" and "=" before it
 * unescapes, so an escaped separator stays part of its name or value. One bad piece rejects the
 * whole query, while a field that is merely absent shows up only when Get or Integer asks for it.
 */
#include "server/protocol/query.h"

#include <charconv>

namespace server {
namespace {

// The longest request, a login with long names and a photo address, stays far below both.
constexpr std::size_t LONGEST_QUERY = 16 * 1024;
constexpr std::size_t MOST_FIELDS = 64;
constexpr int HEX_BASE = 16;
constexpr std::size_t ESCAPE_LENGTH = 3;

// Get returns a reference, so its answer for an absent field must be an object that outlives the
// call.
const std::string NOTHING;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> UnescapeForm(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: in "a%4" the escape starts at 1, and 1 + 3
            // exceeds the size of 3.
            if (i + ESCAPE_LENGTH > text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign, which stays one and is not turned into a
            // space.
            plain += static_cast<char>(high * HEX_BASE + low);
            i += ESCAPE_LENGTH - 1;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::optional<std::int64_t> ReadInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number followed by anything else, as in "12a", stops early and is refused, as are a
    // leading "+" and a value beyond 64 bits.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<Query> Query::Parse(std::string_view text) {
    if (text.size() > LONGEST_QUERY) return std::nullopt;
    Query query;
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view piece = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        auto name = UnescapeForm(piece.substr(0, equals));
        // Only the first "=" divides the piece: "a=b=c" has the value "b=c", and a bare "a" has an
        // empty one.
        auto value = UnescapeForm(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        // The count is tested before inserting, so 64 fields pass and a further one rejects the
        // query.
        if (!name || !value || query.fields_.size() == MOST_FIELDS) return std::nullopt;
        // Names are compared after unescaping, so "a" and "%61" count as the same name twice.
        if (!query.fields_.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return query;
}

const std::string& Query::Get(std::string_view name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? NOTHING : found->second;
}

std::optional<std::int64_t> Query::Integer(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) return std::nullopt;
    return ReadInteger(found->second);
}

}  // namespace server
