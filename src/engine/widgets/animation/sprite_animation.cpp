/*
 * Turns elapsed time into a frame index and writes that frame's name to the object's Sprite,
 * wrapping round in a loop and otherwise stopping after the last.
 */
#include "engine/widgets/animation/sprite_animation.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"

namespace engine {

void SpriteAnimation::Play() {
    time_ = 0;
    playing_ = !frames.empty();
    Show(0);
}

void SpriteAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void SpriteAnimation::Show(int frame) {
    frame_ = frame;
    Sprite* sprite = object().Get<Sprite>();
    if (sprite && frame >= 0 && frame < static_cast<int>(frames.size())) sprite->name = frames[frame];
}

void SpriteAnimation::Update() {
    if (!playing_ || framesPerSecond <= 0) return;
    time_ += clock().deltaTime();
    const int count = static_cast<int>(frames.size());
    const int reached = static_cast<int>(std::floor(time_ * framesPerSecond));
    if (loop) {
        Show(reached % count);
        return;
    }
    // The last frame gets its full time too: 3 frames at 12 a second end at 0.25 s, not when the
    // third appears.
    if (reached < count) {
        Show(reached);
        return;
    }
    Show(count - 1);
    // Cleared before the listeners run, so that one of them can call Play; the copy lets them
    // change onFinished.
    playing_ = false;
    const auto listeners = onFinished;
    for (const auto& listener : listeners)
        if (listener) scene().Guard("an animation's end", listener);
}

}  // namespace engine
