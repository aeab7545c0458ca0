#include "core/player/purchase_store.h"

#include <string_view>

#include "platform/services.h"

namespace core {
namespace {

struct PlatformStore {
    std::string_view platform, store;
};
constexpr PlatformStore PLATFORM_STORES[] = {{"android", "GooglePlay"}, {"ios", "AppStore"}};

}  // namespace

std::string PurchaseStoreName(Store configured) {
    if (configured != Store::Default) return std::string(StoreName(configured));
    const std::string& platform = platform::Services::Current().app.platform;
    for (const auto& [where, implied] : PLATFORM_STORES)
        if (platform == where) return std::string(implied);
    return "";
}

}  // namespace core
