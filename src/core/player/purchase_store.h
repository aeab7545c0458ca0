#pragma once
/// The name of the store that purchases come from, as the wheel's item names and the server's payloads carry it.
#include <string>

#include "core/player/store_kind.h"

namespace core {

/// The configured store's name, or, for `Default`, the store that the platform implies: "GooglePlay" on Android,
/// "AppStore" on iOS, "" elsewhere.
std::string PurchaseStoreName(Store configured);

}  // namespace core
