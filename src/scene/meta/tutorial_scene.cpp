/*
 * Builds the tutorial's overlay under the level's object and links the two both ways. One
 * TutorialActivate on the holder gets references to the container, popup, text, arrow and hand,
 * and the level gets a reference back at the end. The holder and the overlay are separate objects,
 * so the component can be active while its picture stays hidden.
 */
#include "scene/meta/tutorial_scene.h"

#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/tutorial/tutorial_activate.h"
#include "meta/tutorial/tutorial_deactivate.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "table/level.h"

namespace scene {
namespace {

/// Over the level's bubble and hint.
constexpr int DIMMER_DEPTH = 4000;
constexpr int OVERLAY_PANEL_DEPTH = 2;
// The depths must keep this order: dimmer 4000, lifted item 4100, popup 4500 with its text at
// 4501, pointers 4600. A lift depth below the dimmer's would leave the lifted item darkened.
constexpr int LIFT_DEPTH = 4100;
constexpr int POPUP_DEPTH = 4500;
constexpr int POINTER_DEPTH = 4600;
constexpr engine::Vec2 POPUP_SIZE{900, 300};
constexpr engine::Vec2 TEXT_BOX{800, 220};
constexpr float TEXT_SIZE = 70;
constexpr engine::Vec2 POINTER_SIZE{150, 150};
constexpr float HAND_NUDGE = 18;
constexpr double HAND_NUDGE_SECONDS = 0.45;

}  // namespace

void BuildTutorialOverlay(table::Level& level) {
    engine::Object& holder = level.object().AddChild("Tutorial");
    holder.SetActive(false);
    // Over the whole level screen, the table's own panels included, and under the story and the windows.
    holder.Add<engine::Panel>().panelDepth = OVERLAY_PANEL_DEPTH;
    auto& tutorial = holder.Add<meta::TutorialActivate>();
    tutorial.liftDepth = LIFT_DEPTH;
    tutorial.level = engine::RefTo(level);

    engine::Object& overlay = holder.AddChild("TutorialContainer");
    overlay.SetActive(false);
    // Alpha starts at zero as well, so activating the container alone does not show it; the alpha
    // has to be raised too.
    overlay.SetAlpha(0);
    tutorial.container = overlay.ref();
    engine::Object& dimmer = overlay.AddChild("TutorialDimmer");
    dimmer.SetDepth(DIMMER_DEPTH);
    dimmer.Add<engine::Picture>(theme::sprite::DIM, true);
    dimmer.Add<engine::TapArea>(theme::BLOCKER_SIZE);
    dimmer.Add<meta::TutorialDeactivate>();

    engine::Object& popup = overlay.AddChild("TutorialPopup");
    popup.SetDepth(POPUP_DEPTH);
    auto& card = popup.Add<engine::Sprite>("meta_tutorial_popup", POPUP_SIZE);
    card.type = engine::SpriteType::Sliced;
    tutorial.popup = popup.ref();
    engine::Label& text =
        theme::AddLabel(popup, "TutorialText", theme::Words::Text(""), theme::TextStyle::Body, TEXT_SIZE, TEXT_BOX);
    text.object().SetDepth(POPUP_DEPTH + 1);
    tutorial.text = engine::RefTo(text);

    engine::Object& arrow = overlay.AddChild("TutorialArrow");
    arrow.SetDepth(POINTER_DEPTH);
    arrow.Add<engine::Sprite>("meta_tutorial_arrow", POINTER_SIZE);
    arrow.SetActive(false);
    tutorial.arrow = arrow.ref();

    // The hand stands where the scene puts it, over the middle of the table, and taps the air gently.
    engine::Object& handAt = overlay.AddChild("TutorialHandPlace");
    handAt.SetLocalPosition({220, -120, 0});
    // The tween moves the hand from zero to 18 below it and back, so the hand is a child of the
    // placed object. On the placed object itself the tween would overwrite 220, -120.
    engine::Object& hand = handAt.AddChild("TutorialHand");
    hand.SetDepth(POINTER_DEPTH);
    hand.Add<engine::Sprite>("meta_tutorial_hand", POINTER_SIZE);
    auto& nudge = hand.Add<engine::Tweener>(engine::TweenProperty::Position, engine::Vec3{0, 0, 0},
                                            engine::Vec3{0, -HAND_NUDGE, 0}, HAND_NUDGE_SECONDS);
    nudge.style = engine::TweenStyle::PingPong;
    hand.SetActive(false);
    tutorial.hand = hand.ref();

    holder.SetActive(true);
    // Set last, so the level cannot reach the tutorial before its references are complete.
    level.tutorial = engine::RefTo<table::LevelTutorial>(tutorial);
}

}  // namespace scene
