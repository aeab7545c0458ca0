#pragma once
/// Downloaded pictures kept as files in a folder of the run's own, indexed with the baked art; the folder goes
/// with the object, as the game downloads its photos afresh at every start.
#include <filesystem>

#include "platform/desktop/baked_assets.h"
#include "platform/pictures.h"

namespace platform::desktop {

class DownloadedPictures : public Pictures {
  public:
    explicit DownloadedPictures(BakedAssets& assets);
    ~DownloadedPictures() override;
    DownloadedPictures(const DownloadedPictures&) = delete;
    DownloadedPictures& operator=(const DownloadedPictures&) = delete;
    std::string Add(std::span<const std::uint8_t> png) override;

  private:
    BakedAssets& assets_;
    std::filesystem::path folder_;
};

}  // namespace platform::desktop
