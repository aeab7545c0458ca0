/*
 * Builds the settings popup: three rows with an icon, a label and a control, and two buttons below
 * them that carry the templates of further windows. AddRowStart makes the shared left part of a
 * row and returns it, and AddSwitchPair or AddLanguageList then adds the control on the right. The
 * switches work through core::AudioOnOff on each button, and the language list through
 * core::LanguageBinding, found in the scene when a choice is made. core::SettingsWindow sits on
 * the content, not on the root, and keeps one button of each pair.
 */
#include "scene/windows/settings_window.h"

#include "core/audio/audio_on_off.h"
#include "core/language/language_binding.h"
#include "core/language/languages_switcher.h"
#include "core/settings/settings_window.h"
#include "core/windows/window_control.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/popup_list.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1040};
/// The rows of the three settings, from the top of the parchment, and their columns.
constexpr float ROW_Y[] = {250, 90, -70};
constexpr float ICON_X = -310;
// Left edge of the label, not its centre; AddRowStart adds half the box width to get the position.
constexpr float LABEL_X = -245;
constexpr float CONTROL_X = 220;
constexpr float LABEL_SIZE = 50;
constexpr engine::Vec2 LABEL_BOX{260, 80};
constexpr engine::Vec2 SWITCH_AREA{176, 96};
constexpr engine::Vec2 FIELD_SIZE{340, 100};
constexpr float FIELD_TEXT_SIZE = 44;
/// The field's text keeps clear of the drop arrow at its right end.
constexpr float FIELD_TEXT_WIDTH = 200;
// The field's object lies at 220 - 30 = 190 and its picture 30 further right, back at the control
// column. The text then spans 90 to 290 inside a field from 50 to 390, which leaves 100 units for
// the arrow.
constexpr float FIELD_TEXT_SHIFT = 30;
constexpr engine::Vec2 ENTRY_SIZE{340, 96};
constexpr float BUTTONS_Y = -250;
constexpr float BUTTONS_X = 190;
constexpr engine::Vec2 BUTTON_SIZE{340, 140};
constexpr float BUTTON_TEXT_SIZE = 48;

/// Which of a pair shows follows the setting: after the tap has switched it, the pair is shown again.
class ShowsItsPair : public engine::Component {
  public:
    // Works on the AudioOnOff of its own object, and does nothing if there is none.
    void OnClick() override {
        if (auto* audio = object().Get<core::AudioOnOff>()) audio->InitAudio();
    }
};

engine::Object& AddRowStart(engine::Object& content, std::string name, float y, const char* icon, const char* key) {
    engine::Object& row = content.AddChild(std::move(name));
    row.SetLocalPosition({0, y, 0});
    engine::Object& picture = row.AddChild("Icon");
    picture.SetLocalPosition({ICON_X, 0, 0});
    picture.SetDepth(theme::depth::CONTENT);
    picture.Add<engine::Sprite>(icon);
    engine::Label& label =
        theme::AddLabel(row, "Label", theme::Words::Key(key), theme::TextStyle::Title, LABEL_SIZE, LABEL_BOX);
    label.alignment = engine::Alignment::Left;
    label.wrap = false;
    // Gives -245 + 130 = -115, so that the left-aligned texts of all rows start at the same x
    // whatever their length.
    label.object().SetLocalPosition({LABEL_X + LABEL_BOX.x / 2, 0, 0});
    return row;
}

/// The pair of switches of one setting: "<on>" shows while it is on, "<off>" while it is off.
engine::Object& AddSwitchPair(engine::Object& row, std::string_view on, std::string_view off) {
    // Both objects are made before the loop, because each button needs references to itself and to
    // its partner.
    engine::Object& shownOn = row.AddChild(std::string(on));
    engine::Object& shownOff = row.AddChild(std::string(off));
    for (engine::Object* button : {&shownOn, &shownOff}) {
        // The two lie on the same spot, so just one of them may be active at a time, or both would
        // draw and take taps there.
        button->SetLocalPosition({CONTROL_X, 0, 0});
        button->SetDepth(theme::depth::CONTENT);
        button->Add<engine::Sprite>(button == &shownOn ? "toggle_on" : "toggle_off");
        button->Add<engine::TapArea>(SWITCH_AREA);
        button->Add<engine::Button>().sink = 0;
        auto& audio = button->Add<core::AudioOnOff>();
        audio.onButton = shownOn.ref();
        audio.offButton = shownOff.ref();
        button->Add<ShowsItsPair>();
    }
    // The pair starts as "on" until AudioOnOff shows the one that fits the setting.
    shownOff.SetActive(false);
    return shownOn;
}

void AddLanguageList(engine::Object& row) {
    engine::Object& field = row.AddChild("LanguageList");
    field.SetLocalPosition({CONTROL_X - FIELD_TEXT_SHIFT, 0, 0});
    field.SetDepth(theme::depth::CONTENT_TOP);
    // The picture lies a little to the right of the list's object, so that the value, drawn at the object, keeps
    // clear of the drop arrow.
    engine::Object& picture = field.AddChild("Field");
    picture.SetLocalPosition({FIELD_TEXT_SHIFT, 0, 0});
    picture.SetDepth(theme::depth::CONTENT);
    picture.Add<engine::Sprite>("dropdown_field", FIELD_SIZE).type = engine::SpriteType::Sliced;
    // The tap area is shifted like the picture; without the offset it would lie 30 units left of
    // the drawn field and miss its right end.
    field.Add<engine::TapArea>(FIELD_SIZE, engine::Vec2{FIELD_TEXT_SHIFT, 0});
    auto& popup = field.Add<engine::PopupList>();
    popup.backgroundSprite = "dropdown_item";
    popup.highlightSprite = "dropdown_item_selected";
    popup.font = engine::Font::Body;
    popup.fontSize = FIELD_TEXT_SIZE;
    popup.textColor = theme::colour::INK_BROWN;
    popup.itemSize = ENTRY_SIZE;
    // The list writes its value into the label of its own object.
    auto& value = field.Add<engine::Label>("", FIELD_TEXT_SIZE);
    theme::Style(value, theme::TextStyle::Body);
    value.maxWidth = FIELD_TEXT_WIDTH;
    value.wrap = false;
    // One choice of the player sets both languages.
    popup.onChange.push_back([self = engine::RefTo(field)](const std::string& chosen) {
        if (!self) return;
        if (auto* binding = self->scene().FindOfType<core::LanguageBinding>()) binding->ChooseStoreLanguage(chosen);
    });
    field.Add<core::LanguagesSwitcher>();
}

void AddWindowButton(engine::Object& content, std::string name, const char* key, float x, engine::Template window) {
    engine::Button& button = theme::AddButton(content, std::move(name), theme::ButtonStyle::Other,
                                              theme::Words::Key(key), BUTTON_SIZE, BUTTON_TEXT_SIZE);
    button.object().SetLocalPosition({x, BUTTONS_Y, 0});
    // No click handler is added here: the WindowControl on the button's object holds the template
    // of the window to open.
    button.object().Add<core::WindowControl>().window = std::move(window);
}

}  // namespace

// The builder keeps both templates and passes copies on, so it can build the window more than
// once.
engine::Template SettingsWindowTemplate(engine::Template help, engine::Template credits) {
    return {
        SETTINGS_WINDOW, [help = std::move(help), credits = std::move(credits)](engine::Object& root) {
            theme::WindowLook look;
            look.size = WINDOW_SIZE;
            look.title = theme::Words::Key("Settings/Title");
            const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
            auto& window = parts.content.Add<core::SettingsWindow>();

            engine::Object& sound = AddRowStart(parts.content, "Sound", ROW_Y[0], "icon_sound", "Settings/Sound");
            // The names come from AudioOnOff's own constants, not from literals, so the objects
            // and that component agree on them. The window gets the "on" button, and the "off" one
            // is reachable through its AudioOnOff.
            window.buttonSound = AddSwitchPair(sound, core::AudioOnOff::VOLUME_ON, core::AudioOnOff::VOLUME_OFF).ref();
            engine::Object& music = AddRowStart(parts.content, "Music", ROW_Y[1], "icon_music", "Settings/Music");
            window.buttonMusic = AddSwitchPair(music, core::AudioOnOff::MUSIC_ON, core::AudioOnOff::MUSIC_OFF).ref();
            AddLanguageList(AddRowStart(parts.content, "Languages", ROW_Y[2], "icon_language", "Settings/Language"));

            AddWindowButton(parts.content, "HelpButton", "Menu/Help", -BUTTONS_X, help);
            AddWindowButton(parts.content, "CreditsButton", "Menu/Credits", BUTTONS_X, credits);
            parts.close->onClick.push_back([at = engine::RefTo(window)] {
                if (at) at->ExitWindow();
            });
        }};
}

}  // namespace scene
