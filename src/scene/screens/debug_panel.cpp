#include "scene/screens/debug_panel.h"

#include "core/shell/debug_testing.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/map/open_levels.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

constexpr float PANEL_Y = 560;
/// Room below the promotion button for the daily task's weekday tabs and the wheel.
constexpr engine::Vec2 PANEL_SIZE{1100, 620};
constexpr float TITLE_Y = 230;
constexpr float TITLE_SIZE = 44;
constexpr float BUTTON_Y = 100;
/// The promotion and open-levels buttons stand side by side.
constexpr float BUTTON_X = 260;
constexpr engine::Vec2 BUTTON_SIZE{480, 130};
constexpr float BUTTON_TEXT_SIZE = 44;
/// In the bottom row, beside the wheel's button.
constexpr engine::Vec2 CHAINS_AT{260, -200};
constexpr engine::Vec2 CHAINS_SIZE{360, 110};
constexpr float CHAINS_TEXT_SIZE = 40;

}  // namespace

engine::Object& BuildDebugPanel(engine::Object& parent, engine::Template promotion) {
    engine::Object& panel = parent.AddChild(DEBUG_PANEL);
    panel.SetActive(false);
    panel.SetLocalPosition({0, PANEL_Y, 0});
    panel.SetDepth(theme::depth::CONTENT);
    auto& card = panel.Add<engine::Sprite>(theme::sprite::PARCHMENT, PANEL_SIZE);
    card.type = engine::SpriteType::Sliced;
    auto& testing = panel.Add<core::DebugTesting>();
    testing.actionWindow = std::move(promotion);
    panel.Add<core::LogsInDebugPanel>();
    theme::AddLabel(panel, "Title", theme::Words::Key("Debug/Title"), theme::TextStyle::Title, TITLE_SIZE)
        .object()
        .SetLocalPosition({0, TITLE_Y, 0});
    engine::Button& open = theme::AddButton(panel, "PromotionButton", theme::ButtonStyle::Other,
                                            theme::Words::Key("Debug/Promotion"), BUTTON_SIZE, BUTTON_TEXT_SIZE);
    open.object().SetLocalPosition({-BUTTON_X, BUTTON_Y, 0});
    open.onClick.push_back([at = engine::RefTo(testing)] {
        if (at) at->flag = true;
    });
    // Opens every level on the map that is on show, for trying levels out of turn.
    engine::Button& levels = theme::AddButton(panel, "OpenLevelsButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("Debug/OpenLevels"), BUTTON_SIZE, BUTTON_TEXT_SIZE);
    levels.object().SetLocalPosition({BUTTON_X, BUTTON_Y, 0});
    levels.onClick.push_back([at = panel.ref()] {
        if (!at) return;
        if (auto* opener = at->scene().FindOfType<meta::OpenLevels>()) opener->OpenTheLevel();
    });
    // Opens the opener's test blocks; the shipped map has none, so it is there for a map that is given some.
    engine::Button& chains = theme::AddButton(panel, "BreakChainsButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("Debug/BreakChains"), CHAINS_SIZE, CHAINS_TEXT_SIZE);
    chains.object().SetLocalPosition({CHAINS_AT.x, CHAINS_AT.y, 0});
    chains.onClick.push_back([at = panel.ref()] {
        if (!at) return;
        if (auto* opener = at->scene().FindOfType<meta::OpenLevels>()) opener->BreakChains();
    });
    return panel;
}

}  // namespace scene
