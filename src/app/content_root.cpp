#include "app/content_root.h"

#include <cstdlib>

namespace app {

std::filesystem::path ContentRoot(const std::filesystem::path& executable) {
    if (const char* overridden = std::getenv("THISTLEDOWN_CONTENT_ROOT")) return overridden;
    // An installed game keeps its content in share/thistledown beside bin/.
    if (!executable.empty()) {
        auto installed = executable.parent_path().parent_path() / "share" / "thistledown";
        if (std::filesystem::exists(installed / "settings.toml")) return installed;
    }
    return THISTLEDOWN_BUILD_CONTENT;
}

}  // namespace app
