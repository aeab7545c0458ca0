// "NewPackOpen": the next place's picture, Next to its first open level, and the close button to the map.
#include <fmt/format.h>

#include "engine/widgets/drawing/sprite.h"
#include "flow/windows/new_pack_open.h"
#include "scene/flow/level_flow.h"
#include "scene/flow/window_parts.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1200};
// Pictures are numbered from 1 to this count, and each number names both the child object and its
// sprite: place 3 gives "Location3" and "location_3". Raising the count needs a sprite for each
// new number.
constexpr int PLACES = 10;
constexpr engine::Vec2 PICTURE_SIZE{512, 512};
constexpr float PICTURE_Y = 180;
constexpr float TEXT_Y = -160;
constexpr float TEXT_SIZE = 42;
constexpr float NEXT_Y = -370;
constexpr engine::Vec2 NEXT_SIZE{400, 152};

void Build(engine::Object& root, const FlowWindows& windows) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("Flow/NewLocationTitle");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& window = root.Add<flow::NewPackOpen>();
    window.startWindow = windows.startLevel;
    for (int place = 1; place <= PLACES; ++place) {
        engine::Object& picture = parts.content.AddChild(fmt::format("Location{}", place));
        picture.Add<engine::Sprite>(fmt::format("location_{}", place), PICTURE_SIZE);
        picture.SetLocalPosition({0, PICTURE_Y, 0});
        picture.SetDepth(theme::depth::CONTENT_TOP);
        // All the pictures share one position and depth, so each starts hidden; two shown together
        // would cover one another. The list keeps their order: location[0] is "Location1".
        picture.SetActive(false);
        window.location.push_back(picture.ref());
    }
    flow_parts::AddLine(parts.content, "NewLocationText", theme::Words::Key("Flow/NewLocationText"), TEXT_Y, TEXT_SIZE,
                        {parts.contentSize.x, 160});
    engine::Button& next = theme::AddButton(parts.content, std::string(flow::NewPackOpen::NEXT_BUTTON),
                                            theme::ButtonStyle::Main, theme::Words::Key("Flow/Next"), NEXT_SIZE);
    next.object().SetLocalPosition({0, NEXT_Y, 0});
    // The handler holds a handle rather than a reference, and a tap that finds the component gone
    // does nothing.
    next.onClick.push_back([handle = engine::RefTo(window)] {
        if (flow::NewPackOpen* open = handle.TryGet()) open->NextLevel();
    });
}

}  // namespace

engine::Template NewLocationWindow(const FlowWindows& windows) {
    // The windows are captured by value because the template runs Build later, when the caller's
    // FlowWindows may no longer exist.
    return {std::string(flow::NewPackOpen::WINDOW), [windows](engine::Object& root) { Build(root, windows); }};
}

}  // namespace scene
