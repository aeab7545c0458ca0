/*
 * Builds a modal sign-in card for a sample player and reports the choice through a callback.
 * OpenSignInDialog creates the dialog under the UI root, stores the callback in a SignInDialog
 * component and wires both buttons to its Answer. CancelSignInDialog finds an open dialog by name
 * and declines it from code, by the same path as the cancel button. All ways out go through
 * Answer, which removes the dialog and then calls back.
 */
#include "scene/windows/sign_in_dialog.h"

#include "core/windows/add_window.h"
#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "platform/sandbox/sample_people.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

/// Over every window of the game, as the social network's own screen would be.
constexpr int PANEL_DEPTH = theme::WINDOW_PANEL_DEPTH + 10;
constexpr engine::Vec2 CARD_SIZE{940, 1240};
/// The stand-in's own picture of its sample player.
constexpr const char* PROFILE_PICTURE = "sample_profile";
constexpr float TEXT_WIDTH = 780;

constexpr float TITLE_Y = 500;
constexpr float TITLE_SIZE = 64;
constexpr float TITLE_HEIGHT = 80;
constexpr float STAND_IN_Y = 410;
constexpr float STAND_IN_SIZE = 40;
constexpr float PICTURE_Y = 250;
constexpr float PICTURE_SIZE = 200;
constexpr float NAME_Y = 110;
constexpr float NAME_SIZE = 56;
constexpr float TEXT_Y = -60;
constexpr float TEXT_SIZE = 40;
constexpr float TEXT_HEIGHT = 240;
constexpr float PERMISSIONS_Y = -230;
constexpr float PERMISSIONS_SIZE = 36;
constexpr float SIGN_IN_Y = -380;
// The cancel button's top is at -530 + 68 = -462 and the sign-in button's bottom at -380 - 76 =
// -456, so just 6 units part them. The cancel button ends at -598, inside the card's edge at -620.
constexpr float CANCEL_Y = -530;
constexpr engine::Vec2 SIGN_IN_SIZE{760, 152};
constexpr engine::Vec2 CANCEL_SIZE{420, 136};

// Centres a text on the card at height y and returns the label, so that callers can still change
// its wrapping or colour. A height of 0 is passed on when the caller gives none.
engine::Label& AddText(engine::Object& card, std::string name, theme::Words words, theme::TextStyle style, float size,
                       float y, float height = 0) {
    engine::Label& label = theme::AddLabel(card, std::move(name), std::move(words), style, size, {TEXT_WIDTH, height});
    label.object().SetLocalPosition({0, y, 0});
    return label;
}

}  // namespace

void SignInDialog::Answer(bool accepted) {
    // A second answer, such as a tap on the other button while the dialog is going away, ends
    // here, so the callback gets one answer per dialog.
    if (object().IsDestroying()) return;
    // The dialog is marked as going before the callback runs, so a callback that comes back to
    // Answer is stopped by the test above. The next line still reads a member, so this relies on
    // Destroy not freeing the object at once.
    object().Destroy();
    if (answer) answer(accepted);
}

// Returns false when no dialog is open, so the caller can tell whether there was anything to
// cancel. Declining runs the callback with false before this returns.
bool CancelSignInDialog(const engine::Scene& scene) {
    const engine::Object* dialog = scene.Find(SIGN_IN_DIALOG);
    SignInDialog* open = dialog ? dialog->Get<SignInDialog>() : nullptr;
    if (!open) return false;
    open->Answer(false);
    return true;
}

engine::Object& OpenSignInDialog(engine::Scene& scene, std::function<void(bool accepted)> answer) {
    engine::Object& dialog = scene.Create(SIGN_IN_DIALOG, scene.Find(core::UI_ROOT));
    // Stays inactive until the last line but one, so that the dialog appears complete, with its
    // callback and buttons in place.
    dialog.SetActive(false);
    dialog.Add<engine::Panel>().panelDepth = PANEL_DEPTH;
    auto& behaviour = dialog.Add<SignInDialog>();
    behaviour.answer = std::move(answer);
    const engine::Ref<SignInDialog> self = engine::RefTo(behaviour);

    engine::Object& blocker = dialog.AddChild("Blocker");
    // Catches taps beside the card, so that they do not reach the windows beneath.
    blocker.Add<engine::TapArea>(theme::BLOCKER_SIZE);
    dialog.AddChild("Dim").Add<engine::Picture>(theme::sprite::DIM, true);

    engine::Object& card = dialog.AddChild("Card");
    card.SetDepth(theme::depth::PARCHMENT);
    auto& paper = card.Add<engine::Sprite>(theme::sprite::PARCHMENT, CARD_SIZE);
    paper.type = engine::SpriteType::Sliced;

    const platform::SamplePerson& player = platform::SamplePlayer();
    // One line that shrinks to fit, so that the line below stays clear.
    AddText(card, "Title", theme::Words::Key("SignInDialogTitle"), theme::TextStyle::Title, TITLE_SIZE, TITLE_Y,
            TITLE_HEIGHT)
        .wrap = false;
    AddText(card, "StandIn", theme::Words::Key("SignInDialogStandIn"), theme::TextStyle::Title, STAND_IN_SIZE,
            STAND_IN_Y)
        .color = theme::colour::BERRY_RED;
    engine::Object& picture = card.AddChild("Picture");
    picture.SetDepth(theme::depth::CONTENT);
    picture.SetLocalPosition({0, PICTURE_Y, 0});
    picture.Add<engine::Sprite>(PROFILE_PICTURE, engine::Vec2{PICTURE_SIZE, PICTURE_SIZE});
    AddText(card, "Name", theme::Words::Text(player.firstName + " " + player.lastName), theme::TextStyle::Title,
            NAME_SIZE, NAME_Y);
    AddText(card, "Text", theme::Words::Key("SignInDialogText"), theme::TextStyle::Body, TEXT_SIZE, TEXT_Y,
            TEXT_HEIGHT);
    AddText(card, "Permissions", theme::Words::Key("SignInDialogPermissions"), theme::TextStyle::Body, PERMISSIONS_SIZE,
            PERMISSIONS_Y);

    engine::Button& signIn = theme::AddButton(card, "SignInButton", theme::ButtonStyle::Main,
                                              theme::Words::Key("SignInDialogSignIn"), SIGN_IN_SIZE);
    signIn.object().SetLocalPosition({0, SIGN_IN_Y, 0});
    // Holds a reference, not a pointer, and tests it at the tap, since the dialog may have been
    // cancelled from code.
    signIn.onClick.push_back([self] {
        if (SignInDialog* open = self.TryGet()) open->Answer(true);
    });
    engine::Button& cancel = theme::AddButton(card, "SignInCancelButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("SignInDialogCancel"), CANCEL_SIZE);
    cancel.object().SetLocalPosition({0, CANCEL_Y, 0});
    cancel.onClick.push_back([self] {
        if (SignInDialog* open = self.TryGet()) open->Answer(false);
    });
    dialog.SetActive(true);
    return dialog;
}

}  // namespace scene
