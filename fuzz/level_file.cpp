// A level file of any bytes is read whole or refused with a fault that names it; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const table::LevelFile file = table::ParseLevelFile(text, "fuzz.json");
        // Whatever was accepted obeys the content rules it was checked against.
        for (const table::LevelObject& level : file.levels)
            if (level.cards.empty() || level.progress1Star <= 0) __builtin_trap();
    } catch (const table::LevelFileError&) {
    }
    return 0;
}
