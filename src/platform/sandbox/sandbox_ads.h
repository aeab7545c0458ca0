#pragma once
/// A stand-in for the advertising service: no advert is fetched. Once started, both placements are ready at once;
/// showing one asks the app to show a plainly labelled test video that counts down and can be skipped, and the
/// video's end answers the show. Each show is written as a JSON line to "ads.jsonl" in the data folder.
#include <functional>
#include <optional>

#include "platform/ads.h"
#include "platform/sandbox/sandbox_record.h"

namespace platform {

class SandboxAds : public Ads {
  public:
    static constexpr const char* FILE_NAME = "ads.jsonl";
    static constexpr const char* VERSION = "test-1";

    SandboxAds(std::filesystem::path file, const WallClock& clock);

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return !gameId_.empty(); }
    std::string Version() const override { return VERSION; }
    void Initialize(std::string gameId) override;
    bool IsReady(const std::string& placement) const override;
    PlacementState GetPlacementState(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(AdResult)> done) override;

    /// Shows the test video of a placement; it answers through Finish. Without one a video plays until Finish.
    std::function<void(const std::string& placement)> askShow;
    bool Showing() const { return showing_.has_value(); }
    /// How the open video ended.
    void Finish(AdResult result);

  private:
    struct Show_ {
        std::string placement;
        std::function<void(AdResult)> done;
    };

    SandboxRecord record_;
    std::string gameId_;
    std::optional<Show_> showing_;
};

}  // namespace platform
