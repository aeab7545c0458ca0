#pragma once
/// The encrypted preferences store, where the player's profile lives: neither key names nor values stand in its file in
/// the clear, and a value that was altered or moved under another key reads as missing.
#include "platform/key_value_store.h"

#include <filesystem>
#include <memory>

namespace platform {

class Sealer;

class EncryptedStore final : public KeyValueStore {
  public:
    /// The password and salt come from the settings. A file that another password or salt sealed, or that was
    /// tampered with, is moved aside and a fresh store started.
    EncryptedStore(const std::filesystem::path& file, std::string_view password, std::string_view salt);
    ~EncryptedStore() override;
    EncryptedStore(const EncryptedStore&) = delete;
    EncryptedStore& operator=(const EncryptedStore&) = delete;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

  protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

  private:
    struct Tables;
    std::filesystem::path file_;
    std::unique_ptr<Sealer> sealer_;
    std::unique_ptr<Tables> tables_;
};

}  // namespace platform
