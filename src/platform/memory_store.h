#pragma once
/// A key-value store that lives in memory only, for tests of the layers above and for runs that keep nothing.
#include "platform/key_value_store.h"

#include <map>

namespace platform {

class MemoryStore final : public KeyValueStore {
  public:
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

  protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

  private:
    // std::less<> lets a string_view look a key up without a copy.
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace platform
