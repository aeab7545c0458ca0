#pragma once
/// Drives the headless game by commands, one a line, and answers each with one line of JSON. The
/// thistledown-playtest tool reads them from standard input; journeys in the tests call Run directly.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/options.h"
#include "engine/log.h"
#include "platform/pictures.h"

namespace platform::desktop {
class OffscreenCanvas;
class BakedAssets;
}  // namespace platform::desktop

namespace playtest {

class Driver {
  public:
    /// `executable` locates an installed game's content; empty uses the build tree's. `wrapHttp` wraps the run's
    /// web client.
    explicit Driver(const app::Options& options, const std::filesystem::path& executable = {},
                    const app::HttpWrapper& wrapHttp = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command line and returns its answer, {"ok":true,…} or {"ok":false,"error":"…"}.
    nlohmann::json Run(std::string_view line);
    /// Text that is not UTF-8 comes back with replacement characters rather than breaking the answer.
    std::string RunLine(std::string_view line) {
        return Run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    app::App& app() { return *app_; }
    /// The baked pictures' sizes and the fonts' metrics that the game is drawn with.
    const engine::Assets& assets() const;

    /// One frame of 1/60 s; a request on a real socket finishes before the next frame.
    void Step();
    void Wait(double seconds);

  private:
    nlohmann::json Tap(std::string_view target);
    nlohmann::json TapObject(engine::Object& object);
    nlohmann::json Touch(engine::Vec2 at);
    nlohmann::json SceneObjects();
    nlohmann::json Shot(const std::string& file);
    nlohmann::json Logs();

    std::unique_ptr<platform::desktop::BakedAssets> assets_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<platform::Pictures> pictures_;
    std::unique_ptr<app::App> app_;
    std::unique_ptr<platform::desktop::OffscreenCanvas> canvas_;
    int logHandler_ = 0;
    std::vector<nlohmann::json> logLines_;
};

}  // namespace playtest
