/*
 * Builds the credits window: a logo, a table of text lines and, when a support address is set, a
 * button that starts a mail. Whether the button is offered is decided once at the start of Build,
 * because the window's height, the shift of the lines and the button itself must agree. Taps reach
 * ExitWindow to close and SocialManager to send the mail.
 */
#include "scene/windows/credits_window.h"

#include "core/player/social_manager.h"
#include "core/windows/exit_window.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{900, 1060};
constexpr float LOGO_Y = 270;
constexpr float LOGO_SCALE = 0.62f;

// One text row: key is both the localisation key and the object's name, and y is measured from the
// content's centre before any raise.
struct Line {
    const char* key;
    theme::TextStyle style;
    float size;
    float y;
    float height;
};
constexpr Line LINES[] = {
    {"Credits/Team", theme::TextStyle::Title, 52, 90, 140},
    {"Credits/Work", theme::TextStyle::Body, 40, -45, 110},
    {"Credits/Fonts", theme::TextStyle::Body, 34, -175, 120},
    {"Credits/Thanks", theme::TextStyle::Title, 56, -305, 80},
};
// Fits the content width the frame leaves: 900 - 2 * 56 - 2 * 40 = 708.
constexpr float LINE_WIDTH = 680;
/// The support button takes a row below the lines: the window grows by it and the lines move up by half of it.
constexpr float SUPPORT_ROW = 140;
// Not raised with the lines. The button spans -460 to -340, below the last line, whose box then
// ends at -305 + 70 - 40 = -275.
constexpr float SUPPORT_Y = -400;
constexpr engine::Vec2 SUPPORT_SIZE{460, 120};
constexpr float SUPPORT_TEXT_SIZE = 44;

/// The mail to the team is offered where the game has an address for it; without one the button would do nothing.
bool OffersSupportMail() {
    const core::SocialManager* store = core::SocialManager::Instance;
    return store && !store->supportEmail.empty();
}

void AddSupportButton(engine::Object& content) {
    engine::Button& support = theme::AddButton(content, "SupportButton", theme::ButtonStyle::Other,
                                               theme::Words::Key("Credits/Support"), SUPPORT_SIZE, SUPPORT_TEXT_SIZE);
    support.object().SetLocalPosition({0, SUPPORT_Y, 0});
    support.onClick.push_back([] {
        // Looked up at the tap, so the handler keeps no pointer to the manager.
        if (core::SocialManager* player = core::SocialManager::Instance) player->SendMailToSupport();
    });
}

void Build(engine::Object& root) {
    theme::WindowLook look;
    const bool support = OffersSupportMail();
    // The window grows from 1060 to 1200 about its centre, so its top rises by 70; raising the
    // logo and lines by 70 keeps their distance from it.
    const float raise = support ? SUPPORT_ROW / 2 : 0;
    look.size = {WINDOW_SIZE.x, WINDOW_SIZE.y + (support ? SUPPORT_ROW : 0)};
    look.title = theme::Words::Key("Credits/Title");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& exit = root.Add<core::ExitWindow>();
    // Used without a null check because look.closeButton keeps its default of true; turning it off
    // would leave close null here.
    parts.close->onClick.push_back([at = engine::RefTo(exit)] {
        if (at) at->Exit();
    });

    engine::Object& logo = parts.content.AddChild("Logo");
    logo.SetLocalPosition({0, LOGO_Y + raise, 0});
    logo.SetLocalScale(LOGO_SCALE);
    logo.SetDepth(theme::depth::CONTENT);
    logo.Add<engine::Sprite>("title_logo");
    for (const Line& line : LINES) {
        engine::Label& label = theme::AddLabel(parts.content, line.key, theme::Words::Key(line.key), line.style,
                                               line.size, {LINE_WIDTH, line.height});
        label.object().SetLocalPosition({0, line.y + raise, 0});
    }
    if (support) AddSupportButton(parts.content);
}

}  // namespace

engine::Template CreditsWindowTemplate() {
    return {CREDITS_WINDOW, Build};
}

}  // namespace scene
