/*
 * Runs DesktopWindow and SdlPainter on SDL's dummy video driver, so no real screen is needed.
 * VideoDriver sets the driver hint and must come before whatever starts SDL's video. Input is
 * pushed onto SDL's event queue, and the next frame hands it through HandleEvents to the scene.
 * Other tests cover the error for a missing display and compare the pixels of a window's renderer
 * with those of an OffscreenCanvas.
 */
#include "platform/desktop/sdl_window.h"

#include <gmock/gmock.h>

#include "engine/drawable.h"
#include "engine/tap_area.h"
#include "platform/desktop/offscreen_canvas.h"
#include "temp_content.h"

namespace platform::desktop {
namespace {

constexpr double FRAME = 1.0 / 60;

/// Picks SDL's video driver for one test, whatever the environment says.
class VideoDriver {
  public:
    explicit VideoDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE); }
    ~VideoDriver() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
};

// Draws a fill at its object's position, so moving the object changes the draw list and gives
// Present something new to paint.
class Square : public engine::Drawable {
  public:
    void Draw(engine::DrawList& list, const engine::DrawContext& context) const override {
        engine::DrawCommand command;
        command.kind = engine::DrawCommand::Kind::Fill;
        command.centre = context.position;
        command.size = {100, 100};
        list.push_back(command);
    }
};

class Clicks : public engine::Component {
  public:
    int count = 0;
    void OnClick() override { ++count; }
};

TEST(DesktopWindow, WithoutADisplayItFailsWithOneLineNamingTheCause) {
    const VideoDriver absent("no-such-display");
    testing::TempContent content;
    const BakedAssets assets(content.root());
    try {
        DesktopWindow window(assets);
        // The next line is reached only if the constructor does not throw, and that fails the
        // test.
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("no display: "));
        EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("\n")));
    }
}

TEST(DesktopWindow, AWindowThatNobodyWouldSeeIsNoDisplay) {
    // A null expected text means that a display was found. The offscreen driver counts as no
    // display even with x11 set, while dummy is accepted when chosenDriver is set.
    const struct {
        DisplayEnvironment environment;
        const char* expected;
    } cases[] = {
        {{.x11 = true, .startedDriver = "x11"}, nullptr},
        {{.wayland = true, .startedDriver = "wayland"}, nullptr},
        {{.gpu = true, .startedDriver = "KMSDRM"}, nullptr},
        {{}, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{.x11 = true, .startedDriver = "offscreen"}, "no display: no screen could be reached (DISPLAY=set, "},
        {{.chosenDriver = true, .startedDriver = "dummy"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment.startedDriver);
        const auto missing = MissingDisplay(c.environment);
        // An absent result becomes an empty text, which fails the match instead of reading an
        // empty optional.
        if (c.expected)
            EXPECT_THAT(missing.value_or(""), ::testing::StartsWith(c.expected));
        else
            EXPECT_FALSE(missing) << *missing;
    }
}

TEST(DesktopWindow, PaintsOnlyWhatChangedOrWasUncoveredAndPassesInputOn) {
    const VideoDriver dummy("dummy");
    testing::TempContent content;
    const BakedAssets assets(content.root());
    DesktopWindow window(assets);
    EXPECT_FALSE(window.accelerated());
    // Portrait, and no taller than the (dummy) screen lets it be.
    const int width = window.mapping().pixelWidth(), height = window.mapping().pixelHeight();
    // The window is 9 wide to 16 high, give or take two pixels for rounding to whole ones.
    EXPECT_NEAR(width * 16.0 / 9, height, 2);
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    EXPECT_LE(height, screen.h);

    engine::Scene scene(assets);
    engine::Object& square = scene.Create("Square");
    square.Add<Square>();
    square.Add<engine::TapArea>(engine::Vec2{100, 100});
    auto& clicks = square.Add<Clicks>();
    // One turn of the loop: events first, so the scene's frame sees this turn's input, then
    // Present, which tells whether it painted.
    const auto frame = [&] {
        window.HandleEvents(scene);
        scene.Frame(FRAME);
        return window.Present(scene);
    };
    EXPECT_TRUE(frame());
    EXPECT_EQ(scene.view(), window.mapping().View());
    EXPECT_NEAR(scene.view().height, 2048, 4);
    // Nothing has changed since the first frame, so nothing is painted.
    EXPECT_FALSE(frame());

    // The scene stays as it was; the expose event alone must bring about a new painting.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    EXPECT_TRUE(frame());
    square.SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());

    // A press and its release at the window's centre make one click. The square was moved by 10,
    // so its tap area spans -40 to 60 across and still covers the centre.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event press{};
        press.type = type;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = width / 2;
        press.button.y = height / 2;
        SDL_PushEvent(&press);
    }
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&escape);
    // A single frame takes in the press, the release and the key, so both results are read
    // straight after it.
    frame();
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(scene.backPressed());

    // A quit event only raises this flag; the window still runs the frame that reads it.
    EXPECT_FALSE(window.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    EXPECT_TRUE(window.quitRequested());
}

TEST(DesktopWindow, APainterBlendsOnTheWindowsOwnPixelsAsOnAPictureInMemory) {
    // The faded dim is blended by the painter itself on the pixels that the window's software renderer draws on.
    const VideoDriver dummy("dummy");
    // No DesktopWindow starts SDL here, so the test does. It stands after the driver hint, which
    // is read at the start, and before the window and renderer, which are then destroyed first.
    SdlSubsystem video(SDL_INIT_VIDEO, "video");
    testing::TempContent content;
    content.Picture("backgrounds/stripes.png", 64, 64,
                    [](int x, int y) { return (x + y) % 3 ? 0x2050A0u : 0xC0A030u; });
    content.SeeThroughPicture("ui/dim.png", 16, 16, [](int, int) { return 0x99000000u; });
    const BakedAssets assets(content.root());
    constexpr int WIDTH = 288, HEIGHT = 512;
    const WindowHandle window(SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN));
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SdlPainter painter(*renderer, assets);
    OffscreenCanvas canvas(assets, WIDTH, HEIGHT);
    engine::DrawCommand stripes, dim;
    stripes.image = "stripes";
    // At 4 units to a pixel this fills the 288 by 512 window exactly; the dim is wider and runs
    // past both sides.
    stripes.size = {1152, 2048};
    dim.image = "dim";
    dim.size = {2048, 2048};
    dim.color = engine::Color::Rgb(0xFFFFFF, 0.45f);
    const engine::DrawList list{stripes, dim};
    // Both painters get the same list and the same mapping, so their pixels can be compared one
    // for one.
    painter.Paint(list, canvas.mapping());
    canvas.Paint(list);
    SDL_RenderFlush(renderer.get());
    std::vector<Uint32> shown(static_cast<std::size_t>(WIDTH) * HEIGHT);
    // A pitch of WIDTH * 4 leaves no padding between rows, which is why y * WIDTH + x finds a
    // pixel below.
    ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), WIDTH * 4), 0);
    // The mask drops the top byte, so only red, green and blue are compared.
    int differing = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            differing +=
                (shown[static_cast<std::size_t>(y) * WIDTH + x] & 0xFFFFFFu) != testing::ToRgb(canvas.PixelAt(x, y));
    EXPECT_EQ(differing, 0);
    // Dimmed: not the stripes alone.
    EXPECT_NE(shown[0] & 0xFFFFFFu, 0x2050A0u);
    // Two painters that both left out the dim would agree as well, so the first pixel must be
    // neither stripe colour.
    EXPECT_NE(shown[0] & 0xFFFFFFu, 0xC0A030u);
}

}  // namespace
}  // namespace platform::desktop
