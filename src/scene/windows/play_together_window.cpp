/*
 * Builds a popup with two game cards, one above the other. AddCard lays out a card from a constant
 * Game entry and returns its button, and the template's builder hands both buttons and both links
 * to core::PlayTogether, which is given all it needs here. An empty link disables the button of
 * its card but leaves the card in place.
 */
#include "scene/windows/play_together_window.h"

#include "core/shell/play_together.h"
#include "core/windows/exit_window.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1040};
// Centres of the two cards. A card's button reaches 175 below its centre, so the upper card ends
// at 10, while the name on the lower one starts near -166 + 90, about -76.
constexpr float CARD_Y[] = {185, -205};
constexpr float ICON_X = -230;
// Centre of the text column, shared by the name, the line and the button. With a box 440 wide it
// runs from -90 to 350, to the right of the icon's centre at -230.
constexpr float TEXT_X = 130;
constexpr float NAME_Y = 90;
constexpr float NAME_SIZE = 56;
constexpr float LINE_Y = -5;
constexpr float LINE_SIZE = 38;
constexpr engine::Vec2 TEXT_BOX{440, 110};
constexpr float BUTTON_Y = -110;
constexpr engine::Vec2 BUTTON_SIZE{300, 130};
constexpr float BUTTON_TEXT_SIZE = 50;

struct Game {
    const char* object;
    const char* name;
    const char* icon;
    const char* line;
};
constexpr Game QUILLHAVEN{"Quillhaven", "Quillhaven", "icon_quillhaven", "PlayTogether/Quillhaven"};
constexpr Game LANTERN_VOYAGE{"LanternVoyage", "Lantern Voyage", "icon_lantern_voyage", "PlayTogether/LanternVoyage"};

// Places everything relative to the card's own object, so moving a card takes a change of y alone.
// The caller must keep the returned button, since no tap handler is attached here.
engine::Button& AddCard(engine::Object& content, const Game& game, float y, bool linked) {
    engine::Object& card = content.AddChild(game.object);
    card.SetLocalPosition({0, y, 0});
    engine::Object& icon = card.AddChild("Icon");
    icon.SetLocalPosition({ICON_X, 0, 0});
    icon.SetDepth(theme::depth::CONTENT);
    icon.Add<engine::Sprite>(game.icon);
    // The name is fixed text, the same in every language, while the line below is looked up by
    // key. Its box is one line high, 56 * 1.4 = 78.4, so wrapping is turned off.
    engine::Label& name = theme::AddLabel(card, "Name", theme::Words::Text(game.name), theme::TextStyle::Title,
                                          NAME_SIZE, {TEXT_BOX.x, NAME_SIZE * 1.4f});
    name.object().SetLocalPosition({TEXT_X, NAME_Y, 0});
    name.wrap = false;
    engine::Label& line =
        theme::AddLabel(card, "Line", theme::Words::Key(game.line), theme::TextStyle::Body, LINE_SIZE, TEXT_BOX);
    line.object().SetLocalPosition({TEXT_X, LINE_Y, 0});
    engine::Button& button = theme::AddButton(card, std::string(game.object) + "Button", theme::ButtonStyle::Main,
                                              theme::Words::Key("PlayTogether/Get"), BUTTON_SIZE, BUTTON_TEXT_SIZE);
    button.object().SetLocalPosition({TEXT_X, BUTTON_Y, 0});
    button.isEnabled = linked;
    return button;
}

}  // namespace

engine::Template PlayTogetherWindowTemplate(std::string quillhavenUrl, std::string lanternVoyageUrl) {
    // The builder owns its copies of the links, because it runs after this function has returned
    // and its parameters are gone.
    return {PLAY_TOGETHER_WINDOW, [quillhavenUrl = std::move(quillhavenUrl),
                                   lanternVoyageUrl = std::move(lanternVoyageUrl)](engine::Object& root) {
                theme::WindowLook look;
                look.size = WINDOW_SIZE;
                look.title = theme::Words::Key("PlayTogether/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& exit = root.Add<core::ExitWindow>();
                parts.close->onClick.push_back([at = engine::RefTo(exit)] {
                    if (at) at->Exit();
                });
                auto& together = root.Add<core::PlayTogether>();
                together.quillhavenURL = quillhavenUrl;
                together.lvURL = lanternVoyageUrl;
                together.qhBtn = engine::RefTo(AddCard(parts.content, QUILLHAVEN, CARD_Y[0], !quillhavenUrl.empty()));
                together.lvBtn =
                    engine::RefTo(AddCard(parts.content, LANTERN_VOYAGE, CARD_Y[1], !lanternVoyageUrl.empty()));
            }};
}

}  // namespace scene
