#include "core/layout/fit_aspect_ratio.h"

#include <cmath>

#include "engine/scene.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"

namespace core {

float FitAspectRatio::ScaleFor(float width, float height) {
    const float ratio = (width / height) / DESIGN_ASPECT;
    return ratio < 1 ? ratio : 1;
}

void FitAspectRatio::Start() {
    // The window's view is already in interface units, so no pixel factor is needed on the way.
    const engine::Rect screen = scene().view();
    if (isFB) {
        engine::Object* background = BG.TryGet();
        if (!background) return;
        const engine::Vec2 size{std::round(screen.width), std::round(screen.height)};
        if (auto* sprite = background->Get<engine::Sprite>()) sprite->size = size;
        if (auto* picture = background->Get<engine::Picture>()) picture->size = size;
        return;
    }
    const float ratio = ScaleFor(screen.width, screen.height);
    if (ratio == 1) return;
    object().SetLocalScale({ratio, ratio, 0});
}

}  // namespace core
