#pragma once
/// The short date of the "en-US" culture, month/day/year without leading zeros: "3/7/2024".
#include <string>

#include "platform/device.h"

namespace core {

std::string ShortDate(const platform::LocalTime& time);

}  // namespace core
