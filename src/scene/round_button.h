#pragma once
/// Round picture buttons of the menus: one sprite at rest and one pressed (the face sinks inside the picture, so the
/// object stays put), with a round tap area a finger wide and, when asked, a caption on a plank below.
#include <string>

#include "engine/object.h"
#include "engine/widgets/controls/button.h"
#include "scene/theme/label.h"

namespace scene {

/// The buttons' sprites are this size; the face is a circle a little smaller.
inline constexpr engine::Vec2 ROUND_BUTTON_SIZE{168, 176};

/// A child `name` of `parent` showing `sprite` and, while pressed, `pressedSprite`.
engine::Button& AddRoundButton(engine::Object& parent, std::string name, std::string sprite, std::string pressedSprite);
/// A caption under a round button, in light letters with an outline so that it reads on any picture.
engine::Label& AddCaption(engine::Object& button, theme::Words words);

}  // namespace scene
