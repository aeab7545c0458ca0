/*
 * Turns a requested name into the bytes of one file in the configured folder. The name is vetted
 * before it reaches the file system, then the file's kind and size are checked, and each failure
 * gives the same empty result.
 */
#include "server/fronts/picture_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace server {
namespace {

constexpr std::size_t LONGEST_NAME = 128;
constexpr std::uintmax_t LARGEST_PICTURE = 4 * 1024 * 1024;

/// Letters, digits, "_", "-" and "." only, not first: no path, no hidden file.
bool IsPlainName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    return !name.empty() && name.size() <= LONGEST_NAME && name[0] != '.' &&
           std::all_of(name.begin(), name.end(), allowed);
}

}  // namespace

std::optional<std::string> PictureFolder::Read(std::string_view name) const {
    if (folder_.empty() || !IsPlainName(name)) return std::nullopt;
    const std::filesystem::path file = folder_ / std::string(name);
    std::error_code error;
    // A failing file_size returns the largest value and sets the error, so a file that vanishes
    // between the two calls is refused here as well.
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > LARGEST_PICTURE ||
        error) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace server
