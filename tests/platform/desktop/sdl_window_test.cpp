#include "platform/desktop/sdl_window.h"

#include <gmock/gmock.h>

#include "engine/drawable.h"
#include "engine/tap_area.h"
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
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("no display: "));
        EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("\n")));
    }
}

TEST(DesktopWindow, AWindowThatNobodyWouldSeeIsNoDisplay) {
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
    EXPECT_NEAR(width * 16.0 / 9, height, 2);
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    EXPECT_LE(height, screen.h);

    engine::Scene scene(assets);
    engine::Object& square = scene.Create("Square");
    square.Add<Square>();
    square.Add<engine::TapArea>(engine::Vec2{100, 100});
    auto& clicks = square.Add<Clicks>();
    const auto frame = [&] {
        window.HandleEvents(scene);
        scene.Frame(FRAME);
        return window.Present(scene);
    };
    EXPECT_TRUE(frame());
    EXPECT_EQ(scene.view(), window.mapping().View());
    EXPECT_NEAR(scene.view().height, 2048, 4);
    EXPECT_FALSE(frame());

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    EXPECT_TRUE(frame());
    square.SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());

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
    frame();
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(scene.backPressed());

    EXPECT_FALSE(window.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    EXPECT_TRUE(window.quitRequested());
}

}  // namespace
}  // namespace platform::desktop
