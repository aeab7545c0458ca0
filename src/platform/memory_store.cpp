/*
 * Holds the values in a sorted map for as long as the object lives; the base class's typed getters
 * and setters end in Read and Write here.
 */
#include "platform/memory_store.h"

namespace platform {

void MemoryStore::DeleteKey(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void MemoryStore::DeleteAll() {
    values_.clear();
}

// Hands out a copy, so a later write or delete does not touch a value already read.
std::optional<StoredValue> MemoryStore::Read(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryStore::Write(std::string_view key, const StoredValue& value) {
    values_.insert_or_assign(std::string(key), value);
}

}  // namespace platform
