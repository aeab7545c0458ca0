// The offers store under its key holds any text: it loads or is refused as a format error, and each offer's
// counters read or are refused the same way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/storage/store_format_error.h"
#include "core/storage/store_saver.h"
#include "platform/memory_store.h"
#include "platform/services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::MemoryStore preferences;
    platform::Services services;
    services.preferences = &preferences;
    const platform::Services::Install installed(services);
    preferences.SetString(core::StoreSaver::keySavingPP, std::string(reinterpret_cast<const char*>(data), size));
    core::StoreSaver store;
    try {
        store.Load();
    } catch (const core::StoreFormatError&) {
        return 0;
    }
    for (const auto& [id, text] : store.offers) {
        try {
            (void)store.GetDataOffer(id);
        } catch (const core::StoreFormatError&) {
        }
    }
    store.Save();
    return 0;
}
