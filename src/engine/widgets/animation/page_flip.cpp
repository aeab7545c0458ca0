/*
 * Moves an amount towards `target` at a fixed speed, fires the thresholds crossed on the way and
 * draws the image at a width derived from that amount. Play, Stop and SetAmount each bump a shared
 * counter. Update compares it after each callback to learn whether its step was overtaken.
 */
#include "engine/widgets/animation/page_flip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

void PageFlip::Play(float from) {
    amount_ = from;
    playing_ = true;
    ++changes_;
}

void PageFlip::Stop() {
    playing_ = false;
    ++changes_;
}

void PageFlip::SetAmount(float amount) {
    amount_ = amount;
    ++changes_;
}

void PageFlip::Update() {
    if (!playing_) return;
    const float from = amount_;
    const float step = speed * static_cast<float>(clock().deltaTime());
    const bool falling = target < from;
    const float to = falling ? std::max(target, from - step) : std::min(target, from + step);
    amount_ = to;

    // The thresholds passed in this step, nearest first; the start itself was passed before.
    std::vector<const Threshold*> passed;
    // The start is excluded and the end included, so adjoining steps fire a threshold once: from
    // 100 to 70, those at 80 and 70 fire and one at 100 does not.
    for (const auto& threshold : thresholds)
        if (falling ? threshold.amount < from && threshold.amount >= to
                    : threshold.amount > from && threshold.amount <= to)
            passed.push_back(&threshold);
    std::stable_sort(passed.begin(), passed.end(), [falling](const Threshold* a, const Threshold* b) {
        return falling ? a->amount > b->amount : a->amount < b->amount;
    });
    // Copied because an action may change `thresholds`, which could leave the pointers in `passed`
    // dangling.
    const auto actions = [&] {
        std::vector<std::function<void()>> copied;
        for (const Threshold* threshold : passed)
            copied.push_back(threshold->action);
        return copied;
    }();
    const unsigned before = changes_;
    for (const auto& action : actions) {
        if (action) scene().Guard("a page flip's threshold", action);
        // A callback that restarts, stops or moves the page ends this step.
        if (changes_ != before) return;
    }
    // Not reached when a callback called Play, so a turn restarted from there is not cancelled
    // here.
    if (to == target) playing_ = false;
}

void PageFlip::Draw(DrawList& list, const DrawContext& context) const {
    if (image.empty()) return;
    // An amount of 75 gives half the width, 59 of 118; at 50 nothing is drawn.
    const float width = size.x * std::min(1.f, std::abs(amount_ - EDGE) / EDGE);
    if (width <= 0) return;
    list.push_back(SpriteCommand(context, image, {}, {width, size.y}, color));
}

}  // namespace engine
