#pragma once
/// The name of the place on show, on the map's ribbon under the header: it follows the location the store names.
#include <string>

#include "core/player/social_manager.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/drawing/label.h"

namespace scene {

class PlaceTitle : public engine::Component {
  public:
    static constexpr const char* TERM_PREFIX = "Location/Name_";

    engine::Ref<engine::Label> label;

  protected:
    void LateUpdate() override {
        const core::SocialManager* store = core::SocialManager::Instance;
        engine::Label* shown = label.TryGet();
        if (!store || !shown) return;
        std::string key = TERM_PREFIX + std::to_string(store->location);
        if (shown->key != key) shown->key = std::move(key);
    }
};

}  // namespace scene
