#pragma once
/// A preferences store of int, float and string values by key; what survives between runs of the game.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// One stored value; the alternative is the type it was written with.
using StoredValue = std::variant<int, float, std::string>;

/// Keys and string values are arbitrary bytes. Every write is durable when it returns. A read with the wrong type
/// gives the fallback, as does a missing key.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Write(key, StoredValue(value)); }
    void SetFloat(std::string_view key, float value) { Write(key, StoredValue(value)); }
    void SetString(std::string_view key, std::string value) { Write(key, StoredValue(std::move(value))); }

    /// Whether a read of the key would find a value, of any type.
    bool HasKey(std::string_view key) const { return Read(key).has_value(); }
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

  protected:
    /// Missing (or unreadable) values are nullopt.
    virtual std::optional<StoredValue> Read(std::string_view key) const = 0;
    /// Replaces the key's value, whatever its type was.
    virtual void Write(std::string_view key, const StoredValue& value) = 0;

  private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        auto value = Read(key);
        if (auto* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
        return fallback;
    }
};

}  // namespace platform
