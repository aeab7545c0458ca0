#pragma once
/// A text record of name and value pairs, stored under one key of the encrypted store: "gold=0;life=5". Entries
/// keep the order in which their names were first added; rewriting keeps it and nothing is ever removed.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

class VarRecord {
  public:
    using Entry = std::pair<std::string, std::string>;

    VarRecord() = default;
    VarRecord(std::initializer_list<Entry> entries);

    /// Splits at ";" and "=" and drops empty pieces. A piece without a value is skipped, further parts of a
    /// piece are ignored, and when a name repeats the first one counts.
    static VarRecord Parse(std::string_view text);
    /// The entries joined as "name=value;name=value", with nothing after the last one.
    std::string Text() const;

    std::optional<std::string_view> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return index_.contains(std::string(name)); }
    /// Replaces the value when the name is present; a missing name is not added. False when nothing was set.
    bool Set(std::string_view name, std::string value);
    /// Appends the entry when the name is new; an existing name keeps its value. False when not added.
    bool Add(std::string name, std::string value);

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    friend bool operator==(const VarRecord& a, const VarRecord& b) { return a.entries_ == b.entries_; }

    /// Names and values are never empty and never hold ";" or "=", or the text would read back differently.
    static bool IsWritable(std::string_view text);

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace core
