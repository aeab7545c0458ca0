/*
 * Draws up to two sprite commands, the background first so that the fill comes after it in the
 * list.
 */
#include "engine/widgets/controls/progress_bar.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

void ProgressBar::SetValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
}

void ProgressBar::Draw(DrawList& list, const DrawContext& context) const {
    if (!backgroundSprite.empty()) {
        DrawCommand back = SpriteCommand(context, backgroundSprite, {}, size, WHITE);
        SliceBorders(back, scene().assets(), context);
        list.push_back(std::move(back));
    }
    if (fillSprite.empty() || value_ <= 0) return;
    // The inset comes off both sides: 400 by 40 with an inset of 4 leaves 392 by 32, still
    // centred.
    DrawCommand fill = SpriteCommand(context, fillSprite, {}, size - fillInset * 2, fillColor);
    SliceBorders(fill, scene().assets(), context);
    CutToFill(fill, value_);
    list.push_back(std::move(fill));
}

}  // namespace engine
