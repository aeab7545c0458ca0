/*
 * Builds two modal dialogs in code and reports the player's choice through a callback. An opener
 * makes a hidden card with its title and callback, adds its text and buttons, and then activates
 * it. Buttons, countdown and back key all end in StandInDialog::Answer, which removes the dialog
 * and calls back at most once. The callback is held by the dialog, so the opener returns at once
 * and the answer comes later.
 */
#include "scene/shop/store_dialogs.h"

#include <fmt/format.h>
#include <cmath>

#include "core/windows/add_window.h"
#include "engine/localization/localization.h"
#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

/// Over every window of the game, as the store's own screen would be.
constexpr int PANEL_DEPTH = theme::WINDOW_PANEL_DEPTH + 10;
constexpr engine::Vec2 CARD_SIZE{900, 860};
constexpr float TEXT_WIDTH = 760;
constexpr float TITLE_Y = 320;
/// The stand-in's line keeps below the title even when a longer translation takes two lines.
constexpr float STAND_IN_Y = 205;
constexpr engine::Vec2 STAND_IN_BOX{TEXT_WIDTH, 90};
constexpr float TEXT_Y = 40;
constexpr float COUNT_SIZE = 120;
constexpr float YES_Y = -160;
constexpr float NO_Y = -310;
constexpr engine::Vec2 YES_SIZE{520, 152};
constexpr engine::Vec2 NO_SIZE{400, 136};

// Holds plain references into the new dialog, good while the opener is still building it. Anything
// kept longer, such as a click handler, takes self, which can be tested.
struct Card {
    engine::Object& dialog;
    engine::Object& card;
    engine::Ref<StandInDialog> self;
};

// Returns the dialog inactive: the caller adds its own text and buttons and then has to call
// SetActive(true), or nothing appears.
Card OpenCard(engine::Scene& scene, const char* name, const char* titleTerm, const char* standInTerm,
              std::function<void(bool)> answer) {
    engine::Object& dialog = scene.Create(name, scene.Find(core::UI_ROOT));
    dialog.SetActive(false);
    dialog.Add<engine::Panel>().panelDepth = PANEL_DEPTH;
    auto& behaviour = dialog.Add<StandInDialog>();
    behaviour.answer = std::move(answer);
    // Lies behind the card and takes the taps that miss it, so that they do not reach the game
    // below.
    dialog.AddChild("Blocker").Add<engine::TapArea>(theme::BLOCKER_SIZE);
    dialog.AddChild("Dim").Add<engine::Picture>(theme::sprite::DIM, true);
    engine::Object& card = dialog.AddChild("Card");
    card.SetDepth(theme::depth::PARCHMENT);
    card.Add<engine::Sprite>(theme::sprite::PARCHMENT, CARD_SIZE).type = engine::SpriteType::Sliced;
    theme::AddLabel(card, "Title", theme::Words::Key(titleTerm), theme::TextStyle::Title, 64, {TEXT_WIDTH, 80})
        .object()
        .SetLocalPosition({0, TITLE_Y, 0});
    engine::Label& standIn =
        theme::AddLabel(card, "StandIn", theme::Words::Key(standInTerm), theme::TextStyle::Title, 36, STAND_IN_BOX);
    standIn.object().SetLocalPosition({0, STAND_IN_Y, 0});
    standIn.color = theme::colour::BERRY_RED;
    return {dialog, card, engine::RefTo(behaviour)};
}

void AddChoice(Card& card, const char* name, theme::ButtonStyle style, const char* term, float y, engine::Vec2 size,
               bool accepted) {
    engine::Button& button = theme::AddButton(card.card, name, style, theme::Words::Key(term), size);
    button.object().SetLocalPosition({0, y, 0});
    // Captures the reference and a bool, not the Card, which is a local of the opener. A tap after
    // the dialog has gone finds nothing and does nothing.
    button.onClick.push_back([self = card.self, accepted] {
        if (StandInDialog* open = self.TryGet()) open->Answer(accepted);
    });
}

}  // namespace

void StandInDialog::Answer(bool accepted) {
    // Lets the first answer win: if the countdown ends and Skip is tapped in the same frame, the
    // second call stops here.
    if (object().IsDestroying()) return;
    // Marked for removal before the callback runs, so that a callback which leads back to Answer
    // is turned away by the check above. The member answer is still read afterwards.
    object().Destroy();
    if (answer) answer(accepted);
}

void VideoCountdown::Update() {
    // Real time, so that a paused or slowed game clock does not hold the countdown up.
    left -= clock().realDeltaTime();
    // Rounds up, so that 0 is not shown while time is left: 2.4 reads "3" and 0.2 reads "1". The
    // max keeps a long last frame from showing a number below zero.
    if (auto* label = object().Get<engine::Label>())
        label->text = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0))));
    if (left > 0) return;
    if (auto* dialog = object().GetInParent<StandInDialog>()) dialog->Answer(true);
}

engine::Object& OpenStoreDialog(engine::Scene& scene, const std::string& product, const std::string& price,
                                std::function<void(bool paid)> answer) {
    Card card = OpenCard(scene, STORE_DIALOG, "TestStore/Title", "TestStore/StandIn", std::move(answer));
    engine::Label& text = theme::AddLabel(card.card, "Text", theme::Words::Key("TestStore/Buy"), theme::TextStyle::Body,
                                          48, {TEXT_WIDTH, 200});
    text.object().SetLocalPosition({0, TEXT_Y, 0});
    // The product and its price go into the translated question.
    text.key.clear();
    std::string question = engine::Localization::Instance().Get("TestStore/Buy");
    // Replaces the first occurrence of each mark. A translation that lacks a mark keeps its text,
    // and the value is left out.
    for (const auto& [mark, value] :
         {std::pair{std::string("{product}"), product}, std::pair{std::string("{price}"), price}})
        if (const std::size_t at = question.find(mark); at != std::string::npos)
            question.replace(at, mark.size(), value);
    text.text = question;
    AddChoice(card, "PayButton", theme::ButtonStyle::Main, "TestStore/Pay", YES_Y, YES_SIZE, true);
    AddChoice(card, "CancelButton", theme::ButtonStyle::Other, "TestStore/Cancel", NO_Y, NO_SIZE, false);
    card.dialog.SetActive(true);
    return card.dialog;
}

// There is no button for "watched": true comes from the countdown when it runs out, and Skip gives
// false.
engine::Object& OpenVideoDialog(engine::Scene& scene, std::function<void(bool watched)> answer) {
    Card card = OpenCard(scene, VIDEO_DIALOG, "TestVideo/Title", "TestVideo/StandIn", std::move(answer));
    engine::Label& count =
        theme::AddLabel(card.card, "Countdown", theme::Words::Text(""), theme::TextStyle::Title, COUNT_SIZE);
    count.object().SetLocalPosition({0, TEXT_Y, 0});
    count.object().Add<VideoCountdown>();
    AddChoice(card, "SkipButton", theme::ButtonStyle::Other, "TestVideo/Skip", NO_Y, NO_SIZE, false);
    card.dialog.SetActive(true);
    return card.dialog;
}

bool CancelStandInDialog(const engine::Scene& scene) {
    // Ends at most one dialog for each call, the store's before the video's, so one press of the
    // back key closes one dialog. The caller hears false, just as from Cancel or Skip.
    for (const char* name : {STORE_DIALOG, VIDEO_DIALOG}) {
        const engine::Object* dialog = scene.Find(name);
        StandInDialog* open = dialog ? dialog->Get<StandInDialog>() : nullptr;
        if (!open) continue;
        open->Answer(false);
        return true;
    }
    return false;
}

}  // namespace scene
