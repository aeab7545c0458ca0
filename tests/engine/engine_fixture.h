/*
 * Gives each engine test a Scene of its own and two lists to check: the calls that Recorder
 * components noted, and the texts of errors and exceptions that went through the log. A test
 * builds objects, advances the scene with Frames, then compares the lists.
 */
#pragma once
// A scene with fixed metrics, a frame of 1/60 s, and a record of what the components did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine::testing {

inline constexpr double FRAME = 1.0 / 60;

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        logId_ = Log::AddHandler([this](LogType type, std::string_view text) {
            if (type == LogType::Exception || type == LogType::Error) failures.emplace_back(text);
        });
    }
    ~EngineTest() override { Log::RemoveHandler(logId_); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            scene.Frame(FRAME);
    }
    // Rounds to the nearest whole frame: 0.1 s gives 6 frames even if the division falls just
    // below 6.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // Declared before scene and so destroyed after it, since recorders in the scene hold a
    // reference to this list.
    std::vector<std::string> events;
    std::vector<std::string> failures;
    PlainAssets assets;
    Scene scene{assets};

  private:
    int logId_;
};

/// Records its calls as "<name>.<call>" into a shared list.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Run after the call is noted, so what they cause is listed behind it.
    std::function<void()> onEnable, onStart, onUpdate;

  protected:
    void Awake() override { log_.push_back(name_ + ".Awake"); }
    void OnEnable() override {
        log_.push_back(name_ + ".OnEnable");
        if (onEnable) onEnable();
    }
    void Start() override {
        log_.push_back(name_ + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        log_.push_back(name_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { log_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace engine::testing
