/*
 * Feeds hand-made SDL events to an EventRouter and checks what a scene makes of them. Send routes
 * an event at once, but the scene passes input on to its components and its frame state in Frame,
 * so the tests send first, run a frame and then look. What concerns the window, such as resizing,
 * repainting and quitting, comes back directly in the EventEffect. The fixture's Taps component
 * counts the clicks and scrolls that reach the one tap area.
 */
#include "platform/desktop/event_router.h"

#include <gtest/gtest.h>

#include "engine/tap_area.h"

namespace platform::desktop {
namespace {

/// Counts what reaches one tap area.
class Taps : public engine::Component {
  public:
    int clicks = 0, scrolls = 0;
    float scrolled = 0;
    void OnClick() override { ++clicks; }
    void OnScroll(float delta) override {
        ++scrolls;
        scrolled += delta;
    }
};

/// A scene with one tap area at canvas (300, -500), and a router for a 576 x 1024 window of 288 x 512 points.
class Routing : public ::testing::Test {
  protected:
    Routing() {
        engine::Object& button = scene.Create("Button");
        button.SetLocalPosition({300, -500, 0});
        button.Add<engine::TapArea>(engine::Vec2{100, 100});
        taps = &button.Add<Taps>();
        scene.Frame(FRAME);
    }

    // The last argument is the number of pixels to a point: 576 / 288 and 1024 / 512 are both 2.
    EventEffect Send(const SDL_Event& event) { return router.Route(event, scene, mapping, {2, 2}); }
    /// The button's centre in the window's points and as a fraction of it.
    static constexpr float POINT_X = (288 + 300 * 0.5f) / 2, POINT_Y = (512 + 500 * 0.5f) / 2;
    // The centre is at point (219, 381): (288 + 150) / 2 and (512 + 250) / 2, with y added because
    // canvas y grows upwards and window y downwards. As fractions that is about (0.760, 0.744).
    static constexpr float FRACTION_X = POINT_X / 288, FRACTION_Y = POINT_Y / 512;

    // Mouse positions are whole window points, so the casts drop any fraction. `which` tells a
    // real mouse from the one SDL makes up for touches.
    SDL_Event Mouse(Uint32 type, float x, float y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(x);
        event.button.y = static_cast<Sint32>(y);
        return event;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as points, hence the
    // separate FRACTION constants.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    SDL_Event Key(SDL_Scancode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = code;
        return event;
    }
    SDL_Event Window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        return event;
    }

    static constexpr double FRAME = 1.0 / 60;
    engine::PlainAssets assets;
    engine::Scene scene{assets};
    CanvasMapping mapping{576, 1024};
    EventRouter router;
    Taps* taps = nullptr;
};

TEST_F(Routing, MouseAndFingerTapsLandOnTheCanvasPointUnderThem) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, POINT_X, POINT_Y));
    Send(Mouse(SDL_MOUSEBUTTONUP, POINT_X, POINT_Y));
    scene.Frame(FRAME);
    EXPECT_EQ(taps->clicks, 1);

    Send(Finger(SDL_FINGERDOWN, 7, FRACTION_X, FRACTION_Y));
    Send(Finger(SDL_FINGERUP, 7, FRACTION_X, FRACTION_Y));
    scene.Frame(FRAME);
    EXPECT_EQ(taps->clicks, 2);

    // A press beside the button, let go on it, is no tap.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, POINT_X - 60, POINT_Y));
    // The press was 60 points to the left, which is 120 pixels or 240 canvas units, well outside
    // an area 100 units wide.
    Send(Mouse(SDL_MOUSEBUTTONUP, POINT_X, POINT_Y));
    scene.Frame(FRAME);
    EXPECT_EQ(taps->clicks, 2);
}

TEST_F(Routing, ATouchCountsOnceThoughSdlAlsoReportsItAsAMouse) {
    Send(Finger(SDL_FINGERDOWN, 3, FRACTION_X, FRACTION_Y));
    // SDL marks the mouse events it derives from a touch with this id. The router has to pass over
    // them, as the finger events already carry the same press and release.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, POINT_X, POINT_Y, SDL_TOUCH_MOUSEID));
    // A second finger neither presses nor lets go.
    Send(Finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f));
    // Finger 3 still holds the button here. If this release counted, the press would end away from
    // the button and the click would be lost.
    Send(Finger(SDL_FINGERUP, 4, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERUP, 3, FRACTION_X, FRACTION_Y));
    Send(Mouse(SDL_MOUSEBUTTONUP, POINT_X, POINT_Y, SDL_TOUCH_MOUSEID));
    scene.Frame(FRAME);
    EXPECT_EQ(taps->clicks, 1);
}

TEST_F(Routing, TheWheelScrollsWhatIsUnderThePointer) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Flipped means SDL reports the amount with its sign reversed, so 1.5 has to arrive as -1.5.
    // Only preciseY is set and the whole-number y stays 0, so the fraction must come from
    // preciseY.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.mouseX = static_cast<Sint32>(POINT_X);
    wheel.wheel.mouseY = static_cast<Sint32>(POINT_Y);
    Send(wheel);
    scene.Frame(FRAME);
    EXPECT_EQ(taps->scrolls, 1);
    EXPECT_FLOAT_EQ(taps->scrolled, -1.5f);
}

TEST_F(Routing, EscapeAndThePhoneBackKeyAreTheBackKeyButAHeldKeyIsNotPressedAgain) {
    for (const SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Send(Key(code));
        scene.Frame(FRAME);
        EXPECT_TRUE(scene.backPressed()) << code;
        // A held key sends further key-down events with the repeat flag set. The press lasts for
        // one frame, and the repeat must not start another.
        Send(Key(code, true));
        scene.Frame(FRAME);
        EXPECT_FALSE(scene.backPressed()) << code;
    }
    Send(Key(SDL_SCANCODE_SPACE));
    scene.Frame(FRAME);
    EXPECT_FALSE(scene.backPressed());
}

TEST_F(Routing, WindowEventsReachTheSceneOrTheWindow) {
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    scene.Frame(FRAME);
    EXPECT_TRUE(scene.frameInput().focusChanged);
    EXPECT_FALSE(scene.frameInput().focused);
    // A second frame without events: the change is reported for one frame only, while the lost
    // focus itself stays.
    scene.Frame(FRAME);
    EXPECT_FALSE(scene.frameInput().focusChanged);
    EXPECT_FALSE(scene.frameInput().focused);
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    scene.Frame(FRAME);
    EXPECT_TRUE(scene.frameInput().focused);

    // These effects are read from what Send returns, so no frame is needed in between.
    EXPECT_TRUE(Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
    EXPECT_TRUE(Send(Window(SDL_WINDOWEVENT_EXPOSED)).repaint);
    EXPECT_TRUE(Send(Window(SDL_WINDOWEVENT_CLOSE)).quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Send(quit).quit);
}

}  // namespace
}  // namespace platform::desktop
