/*
 * Turns a DataOffer into JSON text and back. Both directions walk the same table of names and
 * member pointers, with the one boolean handled separately, so a table entry is written and read
 * under the same name. FromJson reports bad syntax, a wrong type or a number out of range as
 * StoreFormatError, and hands out the record only once its fields have been checked.
 */
#include "core/storage/data_offer.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/storage/store_format_error.h"

namespace core {
namespace {

struct IntField {
    const char* name;
    int DataOffer::*field;
};

// The row order is the order in the written text, and the names are part of the saved form: after
// a rename, values saved under the old name are ignored and the field reads as 0.
constexpr IntField INT_FIELDS[] = {
    {"countShowConversion", &DataOffer::countShowConversion},
    {"countShowProgression", &DataOffer::countShowProgression},
    {"countBoughtConversion", &DataOffer::countBoughtConversion},
    {"countBoughtProgression", &DataOffer::countBoughtProgression},
    {"timeAddedToShop", &DataOffer::timeAddedToShop},
    {"timeLastBought", &DataOffer::timeLastBought},
    {"lastPackShown", &DataOffer::lastPackShown},
    {"lastTypeShown", &DataOffer::lastTypeShown},
};
constexpr const char* TAKE_IN_TIER = "takeInTier";

int ReadInt(const nlohmann::json& value, const char* name) {
    // Checked before the conversion, because get<int> would narrow a larger number without an
    // error. Unsigned values are compared as unsigned, since a very large one would turn negative
    // when read as int64_t. So 2147483647 passes, while 2147483648 and 1.0 are refused.
    const bool fits = value.is_number_integer() &&
                      (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                  : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                        value.get<std::int64_t>() <= std::numeric_limits<int>::max());
    if (!fits) throw StoreFormatError(fmt::format("{}: expected a 32-bit whole number, found {}", name, value.dump()));
    return value.get<int>();
}

}  // namespace

std::string DataOffer::ToJson() const {
    // The ordered variant keeps the order of insertion; the plain json type would sort the names.
    nlohmann::ordered_json json;
    for (const auto& [name, field] : INT_FIELDS)
        json[name] = this->*field;
    json[TAKE_IN_TIER] = takeInTier;
    return json.dump();
}

DataOffer DataOffer::FromJson(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Unreadable text, or a number too large for a double.
        throw StoreFormatError(fmt::format("not a JSON text: {}", error.what()));
    }
    if (!json.is_object()) throw StoreFormatError(fmt::format("expected a JSON object, found {}", json.type_name()));
    DataOffer offer;
    for (const auto& [name, field] : INT_FIELDS)
        if (auto at = json.find(name); at != json.end()) offer.*field = ReadInt(*at, name);
    if (auto at = json.find(TAKE_IN_TIER); at != json.end()) {
        if (!at->is_boolean())
            throw StoreFormatError(fmt::format("{}: expected true or false, found {}", TAKE_IN_TIER, at->dump()));
        offer.takeInTier = at->get<bool>();
    }
    return offer;
}

}  // namespace core
