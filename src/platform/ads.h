#pragma once
/// The advertising service: started with the game's id, it tells whether a placement has a video ready and shows
/// it, answering with how the video ended.
#include <functional>
#include <string>

namespace platform {

enum class AdResult { Failed, Skipped, Finished };
enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };

class Ads {
  public:
    virtual ~Ads() = default;
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Version() const = 0;
    virtual void Initialize(std::string gameId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual PlacementState GetPlacementState(const std::string& placement) const = 0;
    /// Shows the placement's video; `done`, when given, hears how it ended once it has closed.
    virtual void Show(const std::string& placement, std::function<void(AdResult)> done) = 0;
};

/// The state's name, as the logs write it.
const char* PlacementStateName(PlacementState state);

}  // namespace platform
