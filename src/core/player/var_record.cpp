/*
 * Turns the stored text into entries and back. The entries sit in a vector that fixes their order,
 * while a map from name to position finds them; Add is the one place that grows both, so they stay
 * in step.
 */
#include "core/player/var_record.h"

namespace core {
namespace {

constexpr char ENTRY_SEPARATOR = ';';
constexpr char VALUE_SEPARATOR = '=';

/// The non-empty pieces of `text` between separators.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto end = text.find(separator);
        // For the last piece `end` is npos, and substr then takes all that remains.
        const auto piece = text.substr(0, end);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

}  // namespace

VarRecord::VarRecord(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries)
        Add(name, value);
}

VarRecord VarRecord::Parse(std::string_view text) {
    VarRecord record;
    for (const auto piece : Pieces(text, ENTRY_SEPARATOR)) {
        const auto parts = Pieces(piece, VALUE_SEPARATOR);
        // Both "gold=" and "=5" yield a single part and are dropped here; "a=b=c" yields three, of
        // which "a" and "b" are kept.
        if (parts.size() < 2) continue;
        record.Add(std::string(parts[0]), std::string(parts[1]));
    }
    return record;
}

std::string VarRecord::Text() const {
    std::string text;
    for (const auto& [name, value] : entries_) {
        if (!text.empty()) text += ENTRY_SEPARATOR;
        text += name;
        text += VALUE_SEPARATOR;
        text += value;
    }
    return text;
}

std::optional<std::string_view> VarRecord::Find(std::string_view name) const {
    const auto found = index_.find(std::string(name));
    if (found == index_.end()) return std::nullopt;
    // The view points into the entry's own string, so a later Set or Add can invalidate it.
    return entries_[found->second].second;
}

bool VarRecord::Set(std::string_view name, std::string value) {
    const auto found = index_.find(std::string(name));
    if (found == index_.end()) return false;
    entries_[found->second].second = std::move(value);
    return true;
}

bool VarRecord::Add(std::string name, std::string value) {
    if (index_.contains(name)) return false;
    // The size before the append is the new entry's position; the name is copied here because the
    // next line moves it away.
    index_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(value));
    return true;
}

bool VarRecord::IsWritable(std::string_view text) {
    return !text.empty() && text.find(ENTRY_SEPARATOR) == text.npos && text.find(VALUE_SEPARATOR) == text.npos;
}

}  // namespace core
