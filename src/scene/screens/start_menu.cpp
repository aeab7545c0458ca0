/*
 * Builds the start menu switched off, with its parts as children of one menu object.
 * StartGameWindow sits on that object, and the Play and log-in buttons call it through references
 * that they test on each tap. The drawer and the language panel are hidden in different ways: the
 * drawer's tray waits below a clipping panel, while the language panel stands in its place at
 * alpha 0. The positions are worked out from the constants at the top, several of which depend on
 * each other.
 */
#include "scene/screens/start_menu.h"

#include "core/language/language_button.h"
#include "core/language/language_select.h"
#include "core/layout/button_animation.h"
#include "core/menu/start_game_window.h"
#include "core/settings/settings_button.h"
#include "core/windows/window_control.h"
#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/languages.h"
#include "scene/round_button.h"
#include "scene/screens/debug_panel.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

constexpr float TITLE_Y = 560;
constexpr float PLAY_Y = -330;
constexpr engine::Vec2 PLAY_SIZE{560, 200};
constexpr float PLAY_TEXT_SIZE = 88;
constexpr float LOG_IN_Y = -560;
constexpr engine::Vec2 LOG_IN_SIZE{400, 150};

/// The gear sits in the bottom left corner; its drawer rides up above it.
constexpr engine::Vec2 GEAR_AT{-420, -860};
// Leaves 10 on either side of a round button's 260-wide caption box.
constexpr float DRAWER_WIDTH = 280;
// A round button with its caption reaches from 88 above its centre to 136 below, 224 in all, so a
// slot leaves 12 between neighbours. Raised by 24, the pair spans 112 either way from the slot's
// middle.
constexpr float DRAWER_SLOT = 236;
constexpr float DRAWER_PADDING = 40;
constexpr float DRAWER_GAP = 96;
/// A button sits above the middle of its slot, leaving room for its caption below.
constexpr float DRAWER_BUTTON_RAISE = 24;

/// The language medallion in the top right corner, and its panel hanging below it.
constexpr engine::Vec2 LANGUAGE_AT{440, 880};
constexpr engine::Vec2 LANGUAGE_PANEL_SIZE{460, 470};
constexpr engine::Vec2 LANGUAGE_PANEL_AT{330, 560};
constexpr float ENTRY_PITCH = 130;
// Lower than ENTRY_PITCH by 10, so that the tap areas of neighbouring entries do not overlap.
constexpr engine::Vec2 ENTRY_AREA{400, 120};
constexpr float ENTRY_FLAG_X = -140;
constexpr float ENTRY_FLAG_SCALE = 0.6f;
constexpr float ENTRY_NAME_X = 20;
constexpr float ENTRY_NAME_SIZE = 44;
constexpr engine::Vec2 ENTRY_NAME_BOX{200, 60};
constexpr float ENTRY_CHECK_X = 160;

struct DrawerButton {
    const char* name;
    const char* sprite;
    const char* caption;
    engine::Template StartMenuWindows::*window;
};
// The order here is the order in the drawer from top to bottom, and its length sets the drawer's
// height. The last field picks which template of StartMenuWindows the button gets, so the table
// can be constant while the windows are supplied at build time.
constexpr DrawerButton DRAWER[] = {
    {"OptionsButton", "button_options", "Menu/Options", &StartMenuWindows::settings},
    {"HelpButton", "button_help", "Menu/Help", &StartMenuWindows::help},
    {"CreditsButton", "button_credits", "Menu/Credits", &StartMenuWindows::credits},
};

void AddPlay(engine::Object& menu, core::StartGameWindow& start) {
    engine::Button& play = theme::AddButton(menu, "PlayButton", theme::ButtonStyle::Main,
                                            theme::Words::Key("Menu/Play"), PLAY_SIZE, PLAY_TEXT_SIZE);
    play.object().SetLocalPosition({0, PLAY_Y, 0});
    play.object().Add<core::ButtonAnimation>();
    // The reference is tested once, then both calls use it; the analytics call is made before the
    // game starts.
    play.onClick.push_back([at = engine::RefTo(start)] {
        if (!at) return;
        at->Analytics();
        at->StartGame();
    });
}

// Called only when there is a social-login template, which BuildStartMenu has already put in
// fbWindow.
void AddLogIn(engine::Object& menu, core::StartGameWindow& start) {
    engine::Button& logIn =
        theme::AddButton(menu, "LogInButton", theme::ButtonStyle::Other, theme::Words::Key("Menu/LogIn"), LOG_IN_SIZE);
    logIn.object().SetLocalPosition({0, LOG_IN_Y, 0});
    logIn.onClick.push_back([at = engine::RefTo(start)] {
        if (at) at->FB_WindowUP();
    });
}

/// The gear, and the drawer that it slides up by its own height from behind it. The drawer shows only above the
/// gear, so that it seems to come out of it.
void AddSettingsDrawer(engine::Object& menu, const StartMenuWindows& windows) {
    // With three buttons this is 40 + 3 * 236 = 748. The shown tray is then centred at -860 + 96 +
    // 374 = -390, so its lower edge is at -764, 96 above the gear's centre.
    const float height = DRAWER_PADDING + DRAWER_SLOT * static_cast<float>(std::size(DRAWER));
    const float shownY = GEAR_AT.y + DRAWER_GAP + height / 2;
    engine::Object& clip = menu.AddChild("SettingsDrawer");
    auto& panel = clip.Add<engine::Panel>();
    panel.panelDepth = START_MENU_PANEL_DEPTH;
    panel.clip = true;
    // Exactly as high as the tray, from -764 to -16 with three buttons. The width is double the
    // tray's, so the sides are not cut.
    panel.clipRect = engine::Rect::Around({GEAR_AT.x, shownY}, {DRAWER_WIDTH * 2, height});

    engine::Object& tray = clip.AddChild("SettingsPanel");
    // Starts one full height lower, at -1138, where the tray's top edge just meets the clip's
    // lower edge and nothing shows. A clip and tray of different heights would break this.
    tray.SetLocalPosition({GEAR_AT.x, shownY - height, 0});
    tray.SetDepth(theme::depth::FRAME);
    auto& board = tray.Add<engine::Sprite>("settings_tray", engine::Vec2{DRAWER_WIDTH, height});
    board.type = engine::SpriteType::Sliced;
    // Top edge, less half the padding and half a slot, plus the raise: 374 - 20 - 118 + 24 = 260.
    // The next two buttons land at 24 and -212.
    float y = height / 2 - DRAWER_PADDING / 2 - DRAWER_SLOT / 2 + DRAWER_BUTTON_RAISE;
    for (const DrawerButton& entry : DRAWER) {
        engine::Button& button = AddRoundButton(tray, entry.name, entry.sprite, std::string(entry.sprite) + "_pressed");
        button.object().SetLocalPosition({0, y, 0});
        AddCaption(button.object(), theme::Words::Key(entry.caption));
        button.object().Add<core::WindowControl>().window = windows.*entry.window;
        y -= DRAWER_SLOT;
    }

    // A child of the menu rather than of the clip, since it lies below the clipped area and would
    // be cut away there.
    engine::Button& gear = AddRoundButton(menu, "SettingsButton", "button_settings", "button_settings_pressed");
    gear.object().SetLocalPosition({GEAR_AT.x, GEAR_AT.y, 0});
    // The gear is given the tray, not the clip: the tray has to move while the clip stays still.
    gear.object().Add<core::SettingsButton>().panelSettings = tray.ref();
}

// The medallion first shows the sprite of the first language in LANGUAGES, and its pressed sprite
// is the same name with the hover suffix. The object names come from the core classes' constants,
// so they stay the same on both sides.
void AddLanguages(engine::Object& menu) {
    const std::string current = std::string(core::LanguageSelect::SPRITE_PREFIX) + LANGUAGES[0].interface;
    engine::Button& button = AddRoundButton(menu, std::string(core::LanguageSelect::LANGUAGE_BUTTON), current,
                                            current + std::string(core::LanguageSelect::HOVER_SUFFIX));
    button.object().SetLocalPosition({LANGUAGE_AT.x, LANGUAGE_AT.y, 0});
    button.object().Add<core::LanguageButton>();

    engine::Object& panel = menu.AddChild(std::string(core::LanguageButton::LANGUAGE_PANEL));
    panel.SetLocalPosition({LANGUAGE_PANEL_AT.x, LANGUAGE_PANEL_AT.y, 0});
    panel.SetDepth(theme::depth::CONTENT_TOP);
    auto& card = panel.Add<engine::Sprite>(theme::sprite::PARCHMENT, LANGUAGE_PANEL_SIZE);
    card.type = engine::SpriteType::Sliced;
    // Hidden by alpha, not switched off, so the panel and its entries remain active objects.
    panel.SetAlpha(0);
    // Rows go down from 130 in steps of 130, so three entries sit centred at 130, 0 and -130. A
    // fourth would be centred at -260, past the card's lower edge at -235.
    float y = ENTRY_PITCH;
    for (const Language& language : LANGUAGES) {
        engine::Object& entry = panel.AddChild(std::string("Language") + language.interface);
        entry.SetLocalPosition({0, y, 0});
        entry.SetDepth(theme::depth::CONTENT_TOP + 1);
        entry.Add<engine::TapArea>(ENTRY_AREA);
        auto& choose = entry.Add<engine::Button>();
        choose.sink = 0;
        // A choice folds the panel away again.
        choose.onClick.push_back([at = panel.ref()] {
            if (at) at->SetAlpha(0);
        });
        // Uses the same interface code as the entry's name and flag sprite, so all three follow
        // the table together.
        entry.Add<core::LanguageSelect>().lang = language.interface;
        engine::Object& flag = entry.AddChild("Flag");
        flag.SetLocalPosition({ENTRY_FLAG_X, 0, 0});
        flag.SetLocalScale(ENTRY_FLAG_SCALE);
        flag.SetDepth(theme::depth::CONTENT_TOP + 1);
        flag.Add<engine::Sprite>(std::string(core::LanguageSelect::SPRITE_PREFIX) + language.interface);
        // Each language is named in itself, so that a player who cannot read the current one still finds theirs.
        engine::Label& name = theme::AddLabel(entry, "Name", theme::Words::Text(language.store),
                                              theme::TextStyle::Title, ENTRY_NAME_SIZE, ENTRY_NAME_BOX);
        name.object().SetLocalPosition({ENTRY_NAME_X, 0, 0});
        name.object().SetDepth(theme::depth::CONTENT_TOP + 1);
        name.wrap = false;
        engine::Object& check = entry.AddChild(std::string(core::LanguageSelect::CHECK_MARK));
        check.SetLocalPosition({ENTRY_CHECK_X, 0, 0});
        check.SetDepth(theme::depth::CONTENT_TOP + 1);
        check.Add<engine::Sprite>("language_check");
        // The mark starts hidden on every entry; nothing here decides which language is the
        // current one.
        check.SetAlpha(0);
        y -= ENTRY_PITCH;
    }
}

}  // namespace

engine::Object& BuildStartMenu(engine::Object& parent, const StartMenuWindows& windows) {
    engine::Object& menu = parent.AddChild(START_MENU);
    // Switched off before any component is added, so that the whole menu is complete, with
    // fbWindow and debugPanel set, before it first becomes active.
    menu.SetActive(false);
    menu.Add<engine::Panel>().panelDepth = START_MENU_PANEL_DEPTH;
    auto& start = menu.Add<core::StartGameWindow>();
    start.fbWindow = windows.socialLogin;

    menu.AddChild("Background").Add<engine::Picture>("loading_background", true);
    engine::Object& title = menu.AddChild("Title");
    title.SetLocalPosition({0, TITLE_Y, 0});
    title.SetDepth(1);
    title.Add<engine::Sprite>("title_logo");

    AddPlay(menu, start);
    if (windows.socialLogin) AddLogIn(menu, start);
    AddSettingsDrawer(menu, windows);
    AddLanguages(menu);
    // The panel can only be linked once it exists, so this field is set after the other parts are
    // built.
    start.debugPanel = BuildDebugPanel(menu, windows.promotion).ref();
    return menu;
}

}  // namespace scene
