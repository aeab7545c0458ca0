#include "core/player/current_date.h"

#include <limits>
#include <stdexcept>

#include "platform/services.h"

namespace core {

int GetCurrentDate() {
    const std::int64_t now = platform::Services::Current().clock->UnixSeconds();
    // The records hold 32-bit seconds; a clock beyond them would wrap every life countdown.
    if (now < std::numeric_limits<int>::min() || now > std::numeric_limits<int>::max())
        throw std::range_error("the wall clock is outside the range of stored times");
    return static_cast<int>(now);
}

}  // namespace core
