#pragma once
/// Where the baked content lives: beside an installed game, or in the build tree.
#include <filesystem>

namespace app {

std::filesystem::path ContentRoot(const std::filesystem::path& executable);

}  // namespace app
