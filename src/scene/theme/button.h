#pragma once
/// The theme's buttons: green for a window's main action, blue for the others, a round red one to close. They are
/// nine-sliced to their size, show their pressed sprite while held (the face sinks inside the picture, so the
/// object stays put), and turn grey with a greyed label while disabled.
#include <string>

#include "engine/object.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "scene/theme/label.h"

namespace scene::theme {

enum class ButtonStyle { Main, Other };

inline constexpr engine::Vec2 BUTTON_SIZE{360, 152};
inline constexpr float BUTTON_FONT_SIZE = 54;

/// A child `name` of `parent`; bind its taps through the returned button's onClick.
engine::Button& AddButton(engine::Object& parent, std::string name, ButtonStyle style, Words words,
                          engine::Vec2 size = BUTTON_SIZE, float fontSize = BUTTON_FONT_SIZE);
/// The round close button, "CloseButton" unless named otherwise.
engine::Button& AddCloseButton(engine::Object& parent, std::string name = "CloseButton");

/// Keeps a button's label on its face: raised at rest, lower while pressed, greyed while disabled.
class ButtonFace : public engine::Component {
  public:
    ButtonFace(engine::Label& label, TextStyle style);

  protected:
    void LateUpdate() override;

  private:
    engine::Ref<engine::Label> label_;
    TextStyle style_;
    bool shownEnabled_ = true;
};

}  // namespace scene::theme
