#include "engine/widgets/controls/button.h"

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/scroll_view.h"

namespace engine {

void Button::Click() {
    // A binding may change the list, or destroy the button.
    const auto bindings = onClick;
    for (const auto& binding : bindings)
        if (binding) scene().Guard("a button's binding", binding);
}

void Button::OnPress(bool down) {
    Sink(down && isEnabled);
    ShowState();
}

void Button::OnClick() {
    if (!isEnabled) return;
    // Letting go of a list that was dragged is not a tap on the button under the finger.
    if (const ScrollView* scroll = object().GetInParent<ScrollView>(); scroll && scroll->WasDragged()) return;
    Click();
}

void Button::OnDisable() {
    Sink(false);
}

void Button::Sink(bool down) {
    if (down == pressed_) return;
    pressed_ = down;
    const float by = down ? sink : -sunk_;
    sunk_ = down ? sink : 0;
    object().SetLocalPosition(object().localPosition() - Vec3{0, by, 0});
}

void Button::ShowState() {
    Sprite* sprite = object().Get<Sprite>();
    if (!sprite) return;
    const bool hasDisabled = !disabledSprite.empty();
    const std::string& wanted = !isEnabled && hasDisabled            ? disabledSprite
                                : pressed_ && !pressedSprite.empty() ? pressedSprite
                                                                     : normalSprite;
    if (!wanted.empty()) sprite->name = wanted;
    sprite->color = isEnabled || hasDisabled ? normalColor : disabledColor;
}

}  // namespace engine
