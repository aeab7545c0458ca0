#pragma once
/// Re-lays the table on its own object twice shortly after the object is switched on, once the cells have their
/// contents.
#include "engine/component.h"

namespace core {

class RepositionTable : public engine::Component {
  public:
    /// When the re-layouts run after the object is switched on, in seconds of game time.
    static constexpr double DELAYS[] = {0.5, 1};

    void Reposition();

  protected:
    void OnEnable() override;
};

}  // namespace core
