/*
 * Set is the one place that changes the value, and it updates the sprite before the listeners are
 * called.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"

namespace engine {

void Toggle::Set(bool value, bool notify) {
    if (value == value_) return;
    value_ = value;
    Show();
    if (!notify) return;
    // A copy, so that a listener may change onChange while the loop runs.
    const auto listeners = onChange;
    for (const auto& listener : listeners)
        if (listener) scene().Guard("a toggle's listener", [&] { listener(value); });
}

void Toggle::Show() {
    Sprite* sprite = object().Get<Sprite>();
    const std::string& wanted = value_ ? onSprite : offSprite;
    if (sprite && !wanted.empty()) sprite->name = wanted;
}

}  // namespace engine
