#pragma once
/// A request's query as the game builds it: "name=value" pairs joined by "&", values form-escaped or, for ids and
/// lot names, sent as they are. Reading undoes the escaping: "+" is a space and "%" with two hex digits one byte.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Query {
  public:
    /// Nothing when the text cannot be one of the game's queries: a name that occurs twice, a broken escape, or far
    /// more text or fields than any request has.
    static std::optional<Query> Parse(std::string_view text);

    bool Has(std::string_view name) const { return fields_.find(name) != fields_.end(); }
    /// The value, or "" when the query has no such field.
    const std::string& Get(std::string_view name) const;
    /// The value as optionally signed decimal digits; nothing when it is absent or reads otherwise.
    std::optional<std::int64_t> Integer(std::string_view name) const;

  private:
    std::map<std::string, std::string, std::less<>> fields_;
};

/// The text of "%"-escapes and "+" as the form escaping wrote it; nothing for a broken escape.
std::optional<std::string> UnescapeForm(std::string_view text);

/// Optionally signed decimal digits and nothing else, within 64 bits.
std::optional<std::int64_t> ReadInteger(std::string_view text);

}  // namespace server
