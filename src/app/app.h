#pragma once
/// One run of the game: reads the settings, opens the data folder and the stores, picks the device services,
/// builds the scene and runs its frames. The window and the headless driver each wrap it with their display.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/options.h"
#include "core/settings.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/services.h"

namespace server {
class StandIn;
}

namespace platform {
class DataFolder;
class Http;
class Ping;
class Links;
class KeyValueStore;
class Notices;
class SandboxSocialNetwork;
class SandboxPayments;
class SandboxAds;
}  // namespace platform

namespace app {

enum class Mode { Window, Headless };

/// Wraps the run's web client, as a test harness does to disturb the replies; given the client, it returns the one
/// that the game then uses for the whole run.
using HttpWrapper = std::function<std::unique_ptr<platform::Http>(platform::Http& inner)>;

/// What a start checks first, as it is quick and fails for reasons the player can mend: the settings, and the data
/// folder, which stays locked for the run.
struct StartChecks {
    core::Settings settings;
    std::unique_ptr<platform::DataFolder> data;

    StartChecks(core::Settings checkedSettings, std::unique_ptr<platform::DataFolder> folder);
    StartChecks(StartChecks&&) noexcept;
    StartChecks& operator=(StartChecks&&) noexcept;
    ~StartChecks();
};

/// Throws with one line that names the cause when the settings or the data folder are unusable.
StartChecks CheckStart(const Options& options, const std::filesystem::path& content);

class App {
  public:
    /// Throws with one line that names the cause when the settings, the content or the data folder are unusable.
    App(const Options& options, Mode mode, const std::filesystem::path& content, const engine::Assets& assets,
        engine::Audio& audio, platform::Pictures* pictures = nullptr, const HttpWrapper& wrapHttp = {});
    /// The same, on a start already checked; throws when the content or the stores are unusable.
    App(const Options& options, Mode mode, StartChecks checked, const std::filesystem::path& content,
        const engine::Assets& assets, engine::Audio& audio, platform::Pictures* pictures = nullptr,
        const HttpWrapper& wrapHttp = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs one frame of `seconds`: the device's requests, its clock, then the scene.
    void Frame(double seconds);
    bool QuitRequested() const { return services_.quitRequested; }
    /// Replaces the sound, as when the sound device is opened after the window.
    void SetAudio(engine::Audio& audio);

    engine::Scene& scene() { return *scene_; }
    platform::Services& services() { return services_; }
    const core::Settings& settings() const { return settings_; }
    /// The web client of the run: the stand-in server's front when no server address is set, else the real one;
    /// with a wrapper, the wrapper around it.
    platform::Http& http();
    platform::Ping& ping() { return *ping_; }
    /// Present only without a display: the clock that the driver moves. The driver's reachability is the fixed one,
    /// which --offline also uses; a window otherwise asks the machine.
    platform::ManualClock* manualClock() { return manualClock_.get(); }
    platform::FixedReachability& reachability() { return reachability_; }
    const std::filesystem::path& dataFolder() const;

  private:
    Mode mode_;
    core::Settings settings_;
    std::unique_ptr<platform::DataFolder> data_;
    std::unique_ptr<platform::KeyValueStore> preferences_, secure_;
    std::unique_ptr<platform::Http> http_;
    std::unique_ptr<server::StandIn> standIn_;
    std::unique_ptr<platform::Http> wrappedHttp_;
    std::unique_ptr<platform::Ping> ping_;
    std::unique_ptr<platform::Links> links_;
    std::unique_ptr<platform::WallClock> clock_;
    std::unique_ptr<platform::ManualClock> manualClock_;
    platform::FixedReachability reachability_{true};
    std::unique_ptr<platform::Reachability> deviceReachability_;
    std::unique_ptr<platform::Random> random_;
    std::unique_ptr<platform::Notices> notices_;
    std::unique_ptr<platform::SandboxSocialNetwork> social_;
    std::unique_ptr<platform::DevtodevService> devtodev_;
    std::unique_ptr<platform::GameAnalyticsService> gameAnalytics_;
    std::unique_ptr<platform::CloudServices> cloud_;
    std::unique_ptr<platform::SandboxPayments> payments_;
    std::unique_ptr<platform::SandboxAds> ads_;
    platform::Services services_;
    std::unique_ptr<platform::Services::Install> installed_;
    std::unique_ptr<engine::Scene> scene_;
};

/// A run's settings: the shipped file, the --settings overrides, and --server laid over both.
core::Settings LoadSettings(const Options& options, const std::filesystem::path& content);

}  // namespace app
