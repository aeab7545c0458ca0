#pragma once
/// A folder of pictures that the server hands out by file name, as the avatars and the promotion images.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class PictureFolder {
  public:
    PictureFolder() = default;
    explicit PictureFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The file's bytes; nothing for a name that is not a plain file name of the folder, or names no readable file.
    std::optional<std::string> Read(std::string_view name) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace server
