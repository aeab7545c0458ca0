#pragma once
/// The way into the plain preferences store for the game's own modules (offers, story journal, daily task). It
/// also keeps a registry of the keys it has seen, by value type, which it writes back into the store on Save.
#include <string>
#include <string_view>
#include <vector>

namespace core {

class PlayerPrefsExtend {
  public:
    PlayerPrefsExtend() = delete;

    /// A read registers the key under its type only when the store holds it; a write always does.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    /// Unregisters the key, registered or not, and deletes it from the store.
    static void DeleteKey(std::string_view key);
    /// Empties the registry and the whole plain store.
    static void DeleteAll();
    /// Writes the registry under "_listOfKeyFloat", "_listOfKeyInt" and "_listOfKeyString".
    static void Save();

    /// Reads the persisted registry, once; every operation above does it first.
    static void InitKeys();
    /// Appends the names of the persisted list `ppName` that the store still holds.
    static void InitKeysCollection(std::string_view ppName, std::vector<std::string>& collection);

    static std::vector<std::string>& ListOfKeyFloat();
    static std::vector<std::string>& ListOfKeyInt();
    static std::vector<std::string>& ListOfKeyString();
    /// Whether the registry has been read from the store.
    static bool isInitialization;

  private:
    static void AddKey(std::string_view key, std::vector<std::string>& collection, bool get);
    static void RemoveKey(std::string_view key, std::vector<std::string>& collection);
};

}  // namespace core
