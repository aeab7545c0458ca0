#pragma once
/// A dictionary as two parallel lists, the shape in which save files hold one: the i-th value belongs to the
/// i-th key. A list that the stored form leaves out is absent rather than empty.
#include <cstddef>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/storage/ordered_dictionary.h"
#include "core/storage/store_format_error.h"

namespace core {

template <class TKey, class TValue>
struct Data_Dictionary {
    using Dictionary = OrderedDictionary<TKey, TValue>;

    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;

    /// Both lists, in the dictionary's order.
    static Data_Dictionary Create(const Dictionary& dic) {
        Data_Dictionary data{std::vector<TKey>{}, std::vector<TValue>{}};
        for (const auto& [key, value] : dic) {
            data.keys->push_back(key);
            data.values->push_back(value);
        }
        return data;
    }

    /// Empty when a list is absent; a repeated key keeps its later value. Values beyond the keys are ignored,
    /// but a key without its value is an error.
    static Dictionary Create(const Data_Dictionary& data) {
        Dictionary dic;
        if (!data.keys || !data.values) return dic;
        if (data.values->size() < data.keys->size())
            throw StoreFormatError(fmt::format("expected a value for each of the {} keys, found {} values",
                                               data.keys->size(), data.values->size()));
        for (std::size_t i = 0; i < data.keys->size(); ++i)
            dic.Set((*data.keys)[i], (*data.values)[i]);
        return dic;
    }

    friend bool operator==(const Data_Dictionary&, const Data_Dictionary&) = default;
};

}  // namespace core
