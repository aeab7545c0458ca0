// A stored record of any text reads into entries, and what it writes back reads the same again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/player/var_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const core::VarRecord record = core::VarRecord::Parse(text);
    const std::string written = record.Text();
    if (core::VarRecord::Parse(written).Text() != written) __builtin_trap();
    return 0;
}
