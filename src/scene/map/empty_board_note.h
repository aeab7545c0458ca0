#pragma once
/// A line on the leaderboard's parchment that shows while the list on show has no row to show, so that an empty
/// board tells why it is empty.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace scene {

class EmptyBoardNote : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Object>> lists;

  protected:
    void LateUpdate() override {
        bool anyRow = false;
        for (const auto& list : lists)
            if (const engine::Object* shown = list.TryGet(); shown && shown->activeSelf())
                for (const auto& row : shown->children())
                    anyRow = anyRow || row->alpha() > 0;
        object().SetAlpha(anyRow ? 0 : 1);
    }
};

}  // namespace scene
