#include "bench/session.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "bench/bot.h"
#include "bench/windows_shown.h"
#include "engine/scene.h"
#include "table/level.h"
#include "tools/playtest/table_commands.h"

namespace bench {
namespace {

/// A start-up reaches the start menu well within this.
constexpr double START_SECONDS = 10;
/// A bot that has not ended its attempt by then gives it up.
constexpr double LONGEST_ATTEMPT_SECONDS = 240;
/// The end of an attempt: its messages, flights and windows.
constexpr double SETTLE_SECONDS = 2;
/// The back key closes a window; a few presses close those that the end of an attempt stacked.
constexpr int BACK_PRESSES = 4;

std::filesystem::path ScratchFolder() {
    static std::atomic<int> count{0};
    return std::filesystem::temp_directory_path() /
           fmt::format("thistledown-bench-{}-{}", ::getpid(), count.fetch_add(1));
}

}  // namespace

Session::Session(const std::string& levels) : folder_(ScratchFolder()) {
    std::filesystem::remove_all(folder_);
    app::Options options;
    options.data = folder_.string();
    options.levels = levels;
    options.seed = 1;
    driver_ = std::make_unique<playtest::Driver>(options);
}

Session::~Session() {
    driver_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

nlohmann::json Session::Run(const std::string& command) {
    nlohmann::json answer = driver_->Run(command);
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", command, answer.dump()));
    return answer;
}

void Session::Start() {
    for (double waited = 0; !StartMenuShown(scene()); waited += FRAME_SECONDS) {
        if (waited > START_SECONDS) throw std::runtime_error("the start menu did not show");
        driver_->Step();
    }
}

int Session::levelCount() {
    const table::Level* level = playtest::LevelScreen(scene());
    return level ? static_cast<int>(level->Levels.size()) : 0;
}

int Session::Play(int number, const std::function<void()>& afterFrame) {
    Run(fmt::format("level {}", number));
    Bot bot(scene());
    int frames = 0;
    const auto frame = [&] {
        driver_->Step();
        ++frames;
        if (afterFrame) afterFrame();
    };
    while (bot.BeforeFrame(FRAME_SECONDS) && frames * FRAME_SECONDS < LONGEST_ATTEMPT_SECONDS)
        frame();
    for (int i = 0; i * FRAME_SECONDS < SETTLE_SECONDS; ++i)
        frame();
    for (int press = 0; press < BACK_PRESSES && OpenWindows(scene()) > 0; ++press) {
        scene().input().back = true;
        for (int i = 0; i * FRAME_SECONDS < SETTLE_SECONDS; ++i)
            frame();
    }
    // The driver keeps the log's lines until they are asked for; a player's game keeps none.
    Run("log");
    return frames;
}

}  // namespace bench
