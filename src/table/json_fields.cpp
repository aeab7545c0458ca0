/*
 * Checks and reads one JSON object, throwing a LevelFileError at the first fault. The constructor
 * rejects a node that is no object or has a field outside the known list, so the getters run only
 * on a node that passed. Each getter looks its field up with Find, returns a default when it is
 * absent, and otherwise checks the type before converting; Fail words the error with the help of
 * Describe.
 */
#include "table/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace table {
namespace {

// Lives as long as the program, because Array hands out a reference to it.
const nlohmann::json EMPTY_ARRAY = nlohmann::json::array();

/// A longer text is cut in a fault, so that a damaged file cannot fill the log.
constexpr std::size_t SHOWN_TEXT = 40;

}  // namespace

std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array: {
            // The limit applies to the list's whole text, not its number of entries: a short list
            // is shown as written, a longer one only by its count.
            const std::string text = value.dump();
            return text.size() > SHOWN_TEXT ? fmt::format("a list of {}", value.size()) : text;
        }
        case nlohmann::json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            return text.size() > SHOWN_TEXT ? fmt::format("\"{}...\"", text.substr(0, SHOWN_TEXT))
                                            : fmt::format("\"{}\"", text);
        }
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return value.dump();
    }
}

// Only a reference to the node is kept, so the JSON document must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& node, std::string where, std::initializer_list<std::string_view> known)
    : node_(node), where_(std::move(where)) {
    if (!node_.is_object()) throw LevelFileError(fmt::format("{}: is {}, expected an object", where_, Describe(node_)));
    for (const auto& [key, value] : node_.items()) {
        if (std::ranges::find(known, key) == known.end()) {
            throw LevelFileError(fmt::format("{}: has an unknown field \"{}\"", where_, key));
        }
    }
}

// Null means the field is absent. A field written as null is found, and then fails the getter's
// type check instead of reading as the default.
const nlohmann::json* JsonFields::Find(std::string_view key) const {
    const auto found = node_.find(key);
    return found == node_.end() ? nullptr : &*found;
}

void JsonFields::Fail(std::string_view key, std::string_view found, std::string_view expected) const {
    throw LevelFileError(fmt::format("{}: \"{}\" is {}, expected {}", where_, key, found, expected));
}

int JsonFields::Int(std::string_view key, int min, int max) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return 0;
    const bool unbounded = max == std::numeric_limits<int>::max();
    // With min 0 and no max, a value of -1 is reported as: is -1, expected a whole number of at
    // least 0.
    const std::string expected = min == std::numeric_limits<int>::min() && unbounded ? std::string("a whole number")
                                 : unbounded ? fmt::format("a whole number of at least {}", min)
                                             : fmt::format("a whole number from {} to {}", min, max);
    // A number written with a fraction, even 3.0, is not an integer here and is refused.
    if (!value->is_number_integer()) Fail(key, Describe(*value), expected);
    // An unsigned value above the signed 64-bit maximum would turn negative when read as signed:
    // 18446744073709551615 would become -1 and could pass the range check.
    const bool huge =
        value->is_number_unsigned() &&
        value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const bool fits = !huge && value->get<std::int64_t>() >= min && value->get<std::int64_t>() <= max;
    if (!fits) Fail(key, value->dump(), expected);
    // The range was checked in 64 bits, so narrowing to int loses nothing.
    return value->get<int>();
}

bool JsonFields::Bool(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) Fail(key, Describe(*value), "true or false");
    return value->get<bool>();
}

std::string JsonFields::String(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return {};
    if (!value->is_string()) Fail(key, Describe(*value), "a text");
    return value->get<std::string>();
}

const nlohmann::json& JsonFields::Array(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return EMPTY_ARRAY;
    if (!value->is_array()) Fail(key, Describe(*value), "a list");
    return *value;
}

}  // namespace table
