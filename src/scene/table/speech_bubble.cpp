// "MessageWindow": a speech bubble over the lower table with a character's face and a line about the move.
#include "engine/widgets/drawing/sprite.h"
#include "scene/table/level_parts.h"
#include "scene/table/level_screen.h"
#include "scene/theme/label.h"
#include "table/message_activate.h"

namespace scene {
namespace {

constexpr engine::Vec2 BUBBLE_AT{0, -318};
constexpr engine::Vec2 BUBBLE_SIZE{940, 236};
constexpr engine::Vec2 FACE_AT{-352, 6};
constexpr engine::Vec2 FACE_SIZE{196, 196};
// Taken about their centres, the face spans x -450 to -254 and the text box -214 to 406, which
// leaves 40 units between them within the bubble's half width of 470.
constexpr engine::Vec2 TEXT_AT{96, 8};
constexpr engine::Vec2 TEXT_BOX{620, 170};

}  // namespace

// The holder carries MessageActivate and stays active; the bubble under it, with face and text, is
// the part handed over as popupMessage.
void BuildSpeechBubble(engine::Object& window) {
    engine::Object& holder = window.AddChild(std::string(table::MessageActivate::MESSAGE_WINDOW));
    Place(holder, BUBBLE_AT, level_depth::BUBBLE);
    auto& message = holder.Add<table::MessageActivate>();
    engine::Object& bubble = holder.AddChild("Bubble");
    bubble.SetDepth(level_depth::BUBBLE);
    auto& back = bubble.Add<engine::Sprite>("speech_bubble", BUBBLE_SIZE);
    back.type = engine::SpriteType::Sliced;
    engine::Object& face = bubble.AddChild("Face");
    // One depth above the bubble's own sprite, so that the picture does not cover the face.
    Place(face, FACE_AT, level_depth::BUBBLE + 1);
    message.iconMessage = engine::RefTo(face.Add<engine::Sprite>("", FACE_SIZE));
    engine::Label& text = theme::AddLabel(bubble, "Text", theme::Words::Text(""), theme::TextStyle::Body,
                                          table::MessageActivate::FONT_SIZE, TEXT_BOX);
    Place(text.object(), TEXT_AT, level_depth::BUBBLE + 1);
    message.textMessage = engine::RefTo(text);
    message.popupMessage = bubble.ref();
    // Only the bubble starts hidden, once the component holds its references.
    bubble.SetActive(false);
}

}  // namespace scene
