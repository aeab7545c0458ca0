/*
 * Builds a child object with an outlined label, then turns elapsed time into a share of `duration`
 * that sets height and alpha, until the object is destroyed.
 */
#include "engine/widgets/animation/floating_text.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/tweens.h"
#include "engine/widgets/drawing/label.h"

namespace engine {

Label& FloatingText::Show(Object& parent, Vec3 at, std::string text, float fontSize) {
    Object& floating = parent.AddChild("FloatingText");
    // Placed before the component is added, since OnEnable takes the current position as the start
    // of the rise.
    floating.SetLocalPosition(at);
    Label& label = floating.Add<Label>(std::move(text), fontSize);
    label.effect = TextEffect::Outline;
    floating.Add<FloatingText>();
    return label;
}

void FloatingText::OnEnable() {
    start_ = object().localPosition();
    elapsed_ = 0;
}

void FloatingText::Update() {
    elapsed_ += clock().deltaTime();
    const float t = duration > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration)) : 1;
    object().SetLocalPosition(start_ + Vec3{0, rise * Eased(Ease::Out, t), 0});
    // With a holdShare of 0.4, t = 0.7 gives an alpha of 0.5; a holdShare of 1 never reaches the
    // division.
    object().SetAlpha(t <= holdShare ? 1 : 1 - (t - holdShare) / (1 - holdShare));
    if (t >= 1) object().Destroy();
}

}  // namespace engine
