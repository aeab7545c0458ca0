#pragma once
/// The plain preferences store: one SQLite file in the data folder, each write committed and synced before it returns.
#include "platform/key_value_store.h"

#include <filesystem>
#include <memory>

namespace platform {

class SqliteStore final : public KeyValueStore {
  public:
    /// Opens or creates the file; a damaged one is moved aside and a fresh store started.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

  protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

  private:
    struct Tables;
    std::unique_ptr<Tables> tables_;
};

}  // namespace platform
