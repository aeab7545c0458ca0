#pragma once
/// A button on an object with a tap area: a tap runs its bindings, it sinks while pressed, and when it is not
/// enabled it turns grey and swallows taps without running them (the object's other components still hear the
/// tap). The sprite names come from the theme.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class Sprite;

class Button : public Component {
  public:
    /// How far the button sinks while pressed, in local units of its parent.
    static constexpr float SINK = 6;
    static constexpr Color GREY{0.55f, 0.55f, 0.55f, 1};

    bool isEnabled = true;
    std::vector<std::function<void()>> onClick;
    /// Empty names leave the object's sprite as it is.
    std::string normalSprite, pressedSprite, disabledSprite;
    Color normalColor = WHITE;
    /// Used when there is no disabled sprite.
    Color disabledColor = GREY;
    float sink = SINK;

    bool pressed() const { return pressed_; }
    /// Runs the bindings as a tap would.
    void Click();

    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;
    void OnClick() override;

  protected:
    void OnEnable() override { ShowState(); }
    void LateUpdate() override { ShowState(); }
    void OnDisable() override;

  private:
    void ShowState();
    /// The object's first sprite, as Get<Sprite> finds it. An object's components are only ever added to, and go
    /// only with it, so the one found stays the one to find until the object gains a component.
    Sprite* FindSprite();
    void Sink(bool down);

    bool pressed_ = false;
    Vec3 sunkFrom_, sunkTo_;
    float areaShift_ = 0;
    float dragged_ = 0;
    Sprite* sprite_ = nullptr;
    /// How many components the object had when sprite_ was found; none yet looked at.
    std::size_t componentsSeen_ = 0;
};

}  // namespace engine
