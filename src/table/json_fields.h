#pragma once
/// Reads the fields of one JSON object of a level file: a field left out reads as zero, false or empty, and an
/// unknown field or a value of the wrong type or range is a fault that says where and what was expected.
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "table/level_file.h"

namespace table {

class JsonFields {
  public:
    /// `where` opens every fault, e.g. "01.json: level 3, cards[7]".
    JsonFields(const nlohmann::json& node, std::string where, std::initializer_list<std::string_view> known);

    int Int(std::string_view key, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    bool Bool(std::string_view key) const;
    std::string String(std::string_view key) const;
    /// A list; an empty one when the field is left out.
    const nlohmann::json& Array(std::string_view key) const;

    /// A member of an enumeration numbered 0 to `last`.
    template <typename Enum>
    Enum Member(std::string_view key, int last) const {
        return static_cast<Enum>(Int(key, 0, last));
    }

    const std::string& where() const { return where_; }
    [[noreturn]] void Fail(std::string_view key, std::string_view found, std::string_view expected) const;

  private:
    const nlohmann::json* Find(std::string_view key) const;

    const nlohmann::json& node_;
    std::string where_;
};

/// What a JSON value is, in a fault's words.
std::string Describe(const nlohmann::json& value);

}  // namespace table
