#include "engine/widgets/controls/button.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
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
    if (down) dragged_ = 0;
    Sink(down && isEnabled);
    ShowState();
}

void Button::OnDrag(Vec2 delta) {
    dragged_ += std::abs(delta.x) + std::abs(delta.y);
}

void Button::OnClick() {
    if (!isEnabled) return;
    // Letting go after dragging a list is not a tap on the button under the finger.
    if (dragged_ > ScrollView::DRAG_THRESHOLD && object().GetInParent<ScrollView>()) return;
    Click();
}

void Button::OnDisable() {
    Sink(false);
}

void Button::Sink(bool down) {
    if (down == pressed_) return;
    pressed_ = down;
    Object& self = object();
    // The tap area stays where it was, so that letting go near the top edge still lands on the button.
    const float scale = self.localScale().y;
    TapArea* area = self.Get<TapArea>();
    if (down) {
        sunkFrom_ = self.localPosition();
        sunkTo_ = sunkFrom_ - Vec3{0, sink, 0};
        self.SetLocalPosition(sunkTo_);
        if (area && scale != 0) area->centre.y += sink / scale;
        areaShift_ = area && scale != 0 ? sink / scale : 0;
        return;
    }
    // What moved the button meanwhile, a tween or an animation, decides where it is now.
    if (self.localPosition() == sunkTo_) self.SetLocalPosition(sunkFrom_);
    if (area) area->centre.y -= areaShift_;
    areaShift_ = 0;
}

Sprite* Button::FindSprite() {
    const std::size_t count = object().components().size();
    if (count != componentsSeen_ || (sprite_ && sprite_->IsGone())) {
        sprite_ = object().Get<Sprite>();
        componentsSeen_ = count;
    }
    return sprite_;
}

void Button::ShowState() {
    Sprite* sprite = FindSprite();
    if (!sprite) return;
    const bool hasDisabled = !disabledSprite.empty();
    const std::string& wanted = !isEnabled && hasDisabled            ? disabledSprite
                                : pressed_ && !pressedSprite.empty() ? pressedSprite
                                                                     : normalSprite;
    // Every late update shows the state again; the name is written only when it is another.
    if (!wanted.empty() && sprite->name != wanted) sprite->name = wanted;
    sprite->color = isEnabled || hasDisabled ? normalColor : disabledColor;
}

}  // namespace engine
