#pragma once
/// The opening and closing slide of every window, and the app-wide flag that tells what lies beneath that it is
/// covered. It sits on the window's root; only `popup`, the visible panel, moves. Closing lifts the panel out of
/// sight, clears the flag, raises the close event named after the window when asked, and destroys the window.
///
/// While the window is closing, or its owner holds it busy (a request it waits for), it takes no input: the tap
/// areas inside it are switched off, so that its blocker swallows every tap, and the back-key handlers of the
/// window ask TakesInput first. Otherwise a double tap would close twice, buy twice or skip a level.
#include <vector>

#include "core/windows/window_kind.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/tap_area.h"

namespace core {

class WindowAnimation : public engine::Component {
  public:
    /// Where the panel dips to and how far up it goes when closing, in interface units.
    static constexpr engine::Vec3 OPEN_DIP{0, -60, 0};
    static constexpr engine::Vec3 CLOSE_DIP{0, -100, 0};
    static constexpr engine::Vec3 GONE{0, 2048, 0};

    /// The child that slides.
    engine::Ref<engine::Object> popup;
    /// Whether the coming destruction raises the close event; set by CloseWindow.
    bool trigger = false;
    float OPEN_DELAY_1 = 0.3f;
    float OPEN_DELAY_2 = 0.1f;
    float CLOSE_DELAY_1 = 0.1f;
    float CLOSE_DELAY_2 = 0.3f;
    /// The window's full-screen tap area, which keeps taps from what lies beneath.
    engine::Ref<engine::TapArea> blocker;

    /// Sets the kind's flag and plays the opening slide.
    void OpenWindow();
    /// Plays the closing slide from wherever the panel is, then destroys the window, raising its close event when
    /// `on_event`. A second call starts the slide again; the last call's `on_event` decides.
    void CloseWindow(bool on_event);
    /// The second opening stage, the second closing stage and the final step; run by the slides.
    void OnSpringDown();
    void OnSpringUp();
    void DestroyWindow();

    /// The owner holds the window while it waits for something; a held window takes no input.
    void SetBusy(bool busy);
    bool IsClosing() const { return closing_; }
    /// False while the window is closing or held busy.
    bool TakesInput() const { return !closing_ && !busy_; }

  protected:
    /// A window destroyed without its closing slide gives its flag back, and raises nothing.
    void OnDestroy() override;

  private:
    void Slide(engine::Vec3 to, float seconds, void (WindowAnimation::*next)());
    void ShowInput();

    bool holdsFlag_ = false;
    bool closing_ = false;
    bool busy_ = false;
    bool destroyed_ = false;
    /// The tap areas switched off while the window takes no input.
    std::vector<engine::Ref<engine::TapArea>> stilled_;
};

}  // namespace core
