/*
 * Holds the one store of translated terms, replaced by an empty one on reset, and switches its
 * language; an unknown name is logged and leaves the current language as it was.
 */
#include "engine/localization/localization_store.h"

#include "engine/log.h"
#include "engine/static_reset.h"

namespace engine {
namespace {

const StaticReset reset([] { LocalizationStore::Instance() = LocalizationStore(); });

}  // namespace

LocalizationStore& LocalizationStore::Instance() {
    static LocalizationStore instance;
    return instance;
}

bool LocalizationStore::SetCurrentLanguage(std::string_view name) {
    if (tables_.SetCurrent(name)) return true;
    Log::Warning("LocalizationStore: unknown language \"{}\"", name);
    return false;
}

}  // namespace engine
