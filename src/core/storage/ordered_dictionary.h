#pragma once
/// A dictionary that enumerates its entries in the order their keys were first added, which is the order the
/// stored forms keep. Replacing a value keeps its place. Meant for the handful of entries a save file holds.
#include <algorithm>
#include <utility>
#include <vector>

namespace core {

template <class TKey, class TValue>
class OrderedDictionary {
  public:
    using Entry = std::pair<TKey, TValue>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// Adds the entry at the end, or replaces the value of a key already there.
    void Set(const TKey& key, TValue value) {
        if (TValue* found = Find(key))
            *found = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }
    template <class K>
    const TValue* Find(const K& key) const {
        return FindIn(entries_, key);
    }
    template <class K>
    TValue* Find(const K& key) {
        return FindIn(entries_, key);
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const OrderedDictionary&, const OrderedDictionary&) = default;

  private:
    template <class Entries, class K>
    static auto FindIn(Entries& entries, const K& key) -> decltype(&entries.front().second) {
        auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        return at == entries.end() ? nullptr : &at->second;
    }

    std::vector<Entry> entries_;
};

}  // namespace core
