#pragma once
// A scene for widget tests: taps at canvas points, the draw list by kind, and a record of warnings.
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/tap_area.h"

namespace engine::testing {

class WidgetTest : public EngineTest {
  protected:
    WidgetTest() {
        warningsId_ = Log::AddHandler([this](LogType type, std::string_view text) {
            if (type == LogType::Warning) warnings.emplace_back(text);
        });
    }
    ~WidgetTest() override { Log::RemoveHandler(warningsId_); }

    /// An object to fill before it is switched on, as a template's are.
    Object& CreateInactive(std::string name) {
        Object& object = scene.Create(std::move(name));
        object.SetActive(false);
        return object;
    }
    void Tap(Vec2 at) {
        scene.PointerDown(at);
        scene.PointerUp(at);
        Frames(1);
    }
    /// Presses at `from`, moves by `step` once a frame `count` times, and lets go.
    void Drag(Vec2 from, Vec2 step, int count) {
        scene.PointerDown(from);
        Frames(1);
        Vec2 at = from;
        for (int i = 0; i < count; ++i) {
            at = at + step;
            scene.PointerMove(at);
            Frames(1);
        }
        scene.PointerUp(at);
        Frames(1);
    }
    std::vector<DrawCommand> Drawn(DrawCommand::Kind kind) const {
        std::vector<DrawCommand> found;
        for (const auto& command : scene.drawList())
            if (command.kind == kind) found.push_back(command);
        return found;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& command : Drawn(DrawCommand::Kind::Text))
            texts.push_back(command.text);
        return texts;
    }

    std::vector<std::string> warnings;

  private:
    int warningsId_;
};

/// Counts the taps that reach its object.
class TapCounter : public Component {
  public:
    explicit TapCounter(int& count) : count_(count) {}
    void OnClick() override { ++count_; }

  private:
    int& count_;
};

}  // namespace engine::testing
