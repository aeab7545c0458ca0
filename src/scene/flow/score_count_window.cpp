// "EndLevelWindow": the score count after a win. The whole window takes the tap that skips the animation.
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "flow/windows/end_level.h"
#include "scene/flow/level_flow.h"
#include "scene/flow/window_parts.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{900, 980};
constexpr float STARS_Y = 250;
constexpr float RESULT_Y = 40;
constexpr float RESULT_SIZE = 110;
constexpr float CARDS_Y = -220;
constexpr float HINT_Y = -380;
constexpr float HINT_SIZE = 36;

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Text(" ");
    // No close button is asked for, so the handler on the skip area is the one way to act on this
    // window that is wired here.
    look.closeButton = false;
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    // The title pointer is tested before use. The rename touches the label's object alone, and its
    // text stays the blank given above.
    if (parts.title) parts.title->object().SetName("TitleStartLevel");
    auto& count = root.Add<flow::EndLevel>();
    root.Add<engine::ClickSound>("star");
    count.stars = flow_parts::AddStars(parts.content, STARS_Y);
    engine::Label& result = theme::AddLabel(parts.content, "EndResult", theme::Words::Text("0"),
                                            theme::TextStyle::Title, RESULT_SIZE, {parts.contentSize.x, 150});
    result.font = engine::Font::Body;
    result.object().SetLocalPosition({0, RESULT_Y, 0});
    // An empty container, named by the constant that EndLevel itself declares, so that the two
    // names cannot drift apart. Its scale shrinks whatever is put in it: a child 200 wide shows
    // 140 wide.
    engine::Object& cards = parts.content.AddChild(std::string(flow::EndLevel::CALCULATION_CARDS));
    cards.SetLocalPosition({0, CARDS_Y, 0});
    // The temporary cards are made for the level's table; in this window they stand a little smaller.
    cards.SetLocalScale(0.7f);
    count.flightFrom = {0, -300};
    flow_parts::AddLine(parts.content, "SkipHint", theme::Words::Key("Flow/TapToSkip"), HINT_Y, HINT_SIZE,
                        {parts.contentSize.x, 60});
    // The area hangs on the popup, not on the content, and covers the whole 900 by 980 of the
    // window. Its depth is one above the ribbon's text, so that the parts beneath do not come
    // before it.
    engine::Object& skip = parts.popup.AddChild("SkipArea");
    skip.SetDepth(theme::depth::RIBBON_TEXT + 1);
    skip.Add<engine::TapArea>(WINDOW_SIZE);
    auto& button = skip.Add<engine::Button>();
    button.sink = 0;
    button.onClick.push_back([handle = engine::RefTo(count)] {
        if (flow::EndLevel* open = handle.TryGet()) open->OnClick();
    });
}

}  // namespace

engine::Template ScoreCountWindow() {
    // Build needs no other windows, so it is passed as it is, with nothing to capture.
    return {"EndLevelWindow", Build};
}

}  // namespace scene
