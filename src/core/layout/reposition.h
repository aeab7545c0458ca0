#pragma once
/// Re-lays a table of buttons each time its own object is switched on.
#include "engine/component.h"
#include "engine/widgets/layout/layout.h"

namespace core {

class Reposition : public engine::Component {
  public:
    engine::Ref<engine::Layout> table;

  protected:
    void OnEnable() override;
};

}  // namespace core
