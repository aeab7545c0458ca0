#pragma once
/// Scrolls the list of places, each time it is shown, so that the row of the place last played is in view.
#include "core/player/social_manager.h"
#include "engine/component.h"
#include "engine/widgets/layout/scroll_view.h"

namespace scene {

class ScrollToPlace : public engine::Component {
  public:
    int placesPerRow = 2;
    float rowPitch = 0;

  protected:
    void OnEnable() override {
        const core::SocialManager* store = core::SocialManager::Instance;
        auto* list = object().Get<engine::ScrollView>();
        if (!store || !list) return;
        // The row before it stays in view too, so that the player sees the way they came.
        const int row = (store->location - 1) / placesPerRow;
        list->ScrollTo(rowPitch * static_cast<float>(row > 0 ? row - 1 : 0));
    }
};

}  // namespace scene
