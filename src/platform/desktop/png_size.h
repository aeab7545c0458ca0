#pragma once
/// The pixel size of a PNG from its header, so that every sprite can be indexed without decoding it.
#include <filesystem>
#include <optional>

namespace platform::desktop {

struct PngSize {
    int width = 0, height = 0;
};

/// Nothing when the file is missing or is not a PNG.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace platform::desktop
