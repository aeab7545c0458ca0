/*
 * Formats with fmt, whose plain {} fields ignore the system's locale.
 */
#include "core/player/short_date.h"

#include <fmt/format.h>

namespace core {

std::string ShortDate(const platform::LocalTime& time) {
    return fmt::format("{}/{}/{}", time.month, time.day, time.year);
}

}  // namespace core
