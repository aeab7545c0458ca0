// The first level's hint: a strip of parchment over the lower table that tells how a card is played, pointing at the
// pile, with a button that skips it.
#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/table/level_parts.h"
#include "scene/table/level_screen.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "table/hint.h"

namespace scene {
namespace {

constexpr engine::Vec2 HINT_AT{40, -262};
constexpr engine::Vec2 PANEL_SIZE{900, 236};
constexpr engine::Vec2 TEXT_AT{-100, 8};
constexpr engine::Vec2 TEXT_BOX{580, 180};
constexpr float TEXT_SIZE = 46;
constexpr engine::Vec2 POINTER_AT{-340, -150};
constexpr engine::Vec2 POINTER_SIZE{96, 96};
constexpr engine::Vec2 SKIP_AT{318, 0};
constexpr engine::Vec2 SKIP_SIZE{250, 120};
constexpr float SKIP_TEXT_SIZE = 40;

}  // namespace

void BuildFirstLevelHint(engine::Object& window) {
    engine::Object& hint = window.AddChild("Hint");
    Place(hint, HINT_AT, level_depth::HINT);
    // Seen only when the first level fades it in.
    hint.SetAlpha(0);
    hint.Add<table::Hint>();
    engine::Object& panel = hint.AddChild("HintPanel");
    panel.SetDepth(level_depth::HINT);
    auto& parchment = panel.Add<engine::Sprite>("panel_parchment", PANEL_SIZE);
    parchment.type = engine::SpriteType::Sliced;
    engine::Label& text = theme::AddLabel(hint, "HintText", theme::Words::Key("Hint/FirstLevel"),
                                          theme::TextStyle::Body, TEXT_SIZE, TEXT_BOX);
    Place(text.object(), TEXT_AT, level_depth::HINT + 1);
    engine::Object& pointer = hint.AddChild("HintPointer");
    pointer.Add<engine::Sprite>("hint_pointer", POINTER_SIZE);
    Place(pointer, POINTER_AT, level_depth::HINT + 1);
    engine::Button& skip = theme::AddButton(hint, "SkipHintsButton", theme::ButtonStyle::Other,
                                            theme::Words::Key("Hint/Skip"), SKIP_SIZE, SKIP_TEXT_SIZE);
    Place(skip.object(), SKIP_AT, level_depth::HINT + 1);
    skip.object().FindChild("Label")->SetDepth(level_depth::HINT + 2);
    skip.onClick.push_back([at = hint.ref()] {
        core::EventManager::TriggerEvent(at->scene(), core::ServerResultEvent::SkipHintsOnClick);
    });
}

}  // namespace scene
