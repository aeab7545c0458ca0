#include "scene/windows/help_window.h"

#include "core/windows/exit_window.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1460};
constexpr float PICTURE_Y = 410;
constexpr const char* RULES[] = {"Help/Rule1", "Help/Rule2", "Help/Rule3", "Help/Rule4"};
constexpr float FIRST_RULE_Y = 170;
constexpr float RULE_PITCH = 185;
constexpr float RULE_SIZE = 40;
constexpr float BULLET_X = -330;
constexpr float RULE_X = 40;
constexpr engine::Vec2 RULE_BOX{640, 180};
constexpr float BULLET_SCALE = 0.45f;

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("Help/Title");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& exit = root.Add<core::ExitWindow>();
    parts.close->onClick.push_back([at = engine::RefTo(exit)] {
        if (at) at->Exit();
    });

    engine::Object& picture = parts.content.AddChild("Picture");
    picture.SetLocalPosition({0, PICTURE_Y, 0});
    picture.SetDepth(theme::depth::CONTENT);
    picture.Add<engine::Sprite>("help_cards");
    float y = FIRST_RULE_Y;
    for (const char* key : RULES) {
        engine::Object& bullet = parts.content.AddChild("Bullet");
        bullet.SetLocalPosition({BULLET_X, y, 0});
        bullet.SetLocalScale(BULLET_SCALE);
        bullet.SetDepth(theme::depth::CONTENT);
        bullet.Add<engine::Sprite>("star_gold");
        engine::Label& rule =
            theme::AddLabel(parts.content, key, theme::Words::Key(key), theme::TextStyle::Body, RULE_SIZE, RULE_BOX);
        rule.alignment = engine::Alignment::Left;
        rule.object().SetLocalPosition({RULE_X, y, 0});
        y -= RULE_PITCH;
    }
}

}  // namespace

engine::Template HelpWindowTemplate() {
    return {HELP_WINDOW, Build};
}

}  // namespace scene
