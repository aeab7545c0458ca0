/*
 * Wraps the plain key-value store and keeps three lists of key names beside it, one per value
 * type. The typed reads and writes pass through AddKey before they touch the store, and the first
 * use loads the persisted lists through InitKeys. Values go to the store at once, but newly
 * registered names stay in memory until Save writes the lists as XML.
 */
#include "core/storage/player_prefs_extend.h"

#include <algorithm>
#include <stdexcept>

#include "core/storage/store_format_error.h"
#include "core/storage/xml_helper.h"
#include "engine/log.h"
#include "engine/static_reset.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr std::string_view FLOAT_KEYS = "_listOfKeyFloat";
constexpr std::string_view INT_KEYS = "_listOfKeyInt";
constexpr std::string_view STRING_KEYS = "_listOfKeyString";

std::vector<std::string> floatKeys, intKeys, stringKeys;

// The flag and the lists have to be reset together: with the flag still true, the emptied lists
// would not be read from the store again.
const engine::StaticReset resetRegistry([] {
    PlayerPrefsExtend::isInitialization = false;
    floatKeys.clear();
    intKeys.clear();
    stringKeys.clear();
});

platform::KeyValueStore& Store() {
    // Looked up on each call instead of being kept, so the store in use is the one installed at
    // that moment.
    platform::KeyValueStore* store = platform::Services::Current().preferences;
    if (!store) throw std::logic_error("no plain preferences store is installed");
    return *store;
}

bool Holds(const std::vector<std::string>& collection, std::string_view key) {
    return std::find(collection.begin(), collection.end(), key) != collection.end();
}

}  // namespace

bool PlayerPrefsExtend::isInitialization = false;

std::vector<std::string>& PlayerPrefsExtend::ListOfKeyFloat() {
    return floatKeys;
}
std::vector<std::string>& PlayerPrefsExtend::ListOfKeyInt() {
    return intKeys;
}
std::vector<std::string>& PlayerPrefsExtend::ListOfKeyString() {
    return stringKeys;
}

int PlayerPrefsExtend::GetInt(std::string_view key, int defaultValue) {
    AddKey(key, intKeys, true);
    return Store().GetInt(key, defaultValue);
}

void PlayerPrefsExtend::SetInt(std::string_view key, int value) {
    AddKey(key, intKeys, false);
    Store().SetInt(key, value);
}

float PlayerPrefsExtend::GetFloat(std::string_view key, float defaultValue) {
    AddKey(key, floatKeys, true);
    return Store().GetFloat(key, defaultValue);
}

void PlayerPrefsExtend::SetFloat(std::string_view key, float value) {
    AddKey(key, floatKeys, false);
    Store().SetFloat(key, value);
}

std::string PlayerPrefsExtend::GetString(std::string_view key, std::string defaultValue) {
    AddKey(key, stringKeys, true);
    return Store().GetString(key, std::move(defaultValue));
}

void PlayerPrefsExtend::SetString(std::string_view key, std::string value) {
    AddKey(key, stringKeys, false);
    Store().SetString(key, std::move(value));
}

bool PlayerPrefsExtend::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerPrefsExtend::DeleteKey(std::string_view key) {
    // One name can stand in several lists: SetInt followed by SetString on the same key registers
    // it in both.
    RemoveKey(key, floatKeys);
    RemoveKey(key, intKeys);
    RemoveKey(key, stringKeys);
    Store().DeleteKey(key);
}

void PlayerPrefsExtend::DeleteAll() {
    // The flag can stay as it is. If the lists have not been read yet, a later InitKeys finds no
    // persisted names in the emptied store.
    floatKeys.clear();
    intKeys.clear();
    stringKeys.clear();
    // Every write of the store is durable when it returns, so there is nothing left to flush.
    Store().DeleteAll();
}

void PlayerPrefsExtend::Save() {
    // Writing before the registry was read would replace the persisted lists with empty ones.
    if (!isInitialization) InitKeys();
    const struct {
        std::string_view key;
        const std::vector<std::string>& collection;
    } lists[] = {{FLOAT_KEYS, floatKeys}, {INT_KEYS, intKeys}, {STRING_KEYS, stringKeys}};
    // Written directly to the store, because SetString would register the registry's own three
    // keys as string keys.
    for (const auto& list : lists)
        Store().SetString(list.key, XMLHelper::Serialize(list.collection));
}

void PlayerPrefsExtend::InitKeys() {
    // The flag is raised here but tested by the callers. Loading appends, so running this again on
    // filled lists would enter the persisted names twice.
    isInitialization = true;
    InitKeysCollection(FLOAT_KEYS, floatKeys);
    InitKeysCollection(INT_KEYS, intKeys);
    InitKeysCollection(STRING_KEYS, stringKeys);
}

void PlayerPrefsExtend::InitKeysCollection(std::string_view ppName, std::vector<std::string>& collection) {
    platform::KeyValueStore& store = Store();
    if (!store.HasKey(ppName)) return;
    std::vector<std::string> names;
    try {
        names = XMLHelper::Deserialize<std::vector<std::string>>(store.GetString(ppName));
    } catch (const StoreFormatError& error) {
        // A damaged list must not fail the read or write that happened to come first; Save rewrites it.
        engine::Log::Error("{}: the list of known keys cannot be read ({}); it starts empty", ppName, error.what());
        return;
    }
    // Names whose value is gone are dropped, and so leave the persisted list at the next Save:
    // with a, b and c listed and b no longer stored, a and c remain.
    for (auto& name : names)
        if (store.HasKey(name)) collection.push_back(std::move(name));
}

void PlayerPrefsExtend::AddKey(std::string_view key, std::vector<std::string>& collection, bool get) {
    if (!isInitialization) InitKeys();
    // Keeps a name from being listed twice under the same type, however often it is read or
    // written.
    if (Holds(collection, key)) return;
    // Only a read makes this test. A write calls in before its value is stored, so a new key would
    // fail the test and never be registered by its first write.
    if (get && !Store().HasKey(key)) return;
    collection.emplace_back(key);
}

void PlayerPrefsExtend::RemoveKey(std::string_view key, std::vector<std::string>& collection) {
    if (!isInitialization) InitKeys();
    std::erase_if(collection, [key](const std::string& held) { return held == key; });
}

}  // namespace core
