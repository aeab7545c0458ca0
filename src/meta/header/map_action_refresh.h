#pragma once
/// Passes a change of language's request for fresh promotion timers on to the map's header, which sits beside it
/// on "MapWindow".
#include "core/roles/map_promotions.h"
#include "meta/header/screen_header.h"

namespace meta {

class MapActionRefresh : public core::MapPromotions {
  public:
    void ActionRefresh() override {
        if (auto* header = object().Get<ScreenHeader>()) header->ActionRefresh();
    }
};

}  // namespace meta
