#pragma once
/// Re-lays its own table of buttons around a centre when asked, a few times over two seconds so that the row
/// settles after buttons appear or go; a row of six buttons or more is shrunk to fit, and stays so.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/layout/layout.h"

namespace core {

class RepositionLayout : public engine::Component {
  public:
    /// When the re-layouts run after InvokeReposition, in seconds of game time.
    static constexpr double DELAYS[] = {0.5, 1, 2};
    /// From this many active tap areas in the table the row is shrunk.
    static constexpr int CROWDED = 6;
    static constexpr float CROWDED_SCALE = 0.9f;

    engine::Ref<engine::Layout> table;
    engine::Ref<engine::Object> scrolTransform;
    float x = 0;
    /// Where the row is centred.
    engine::Ref<engine::Object> center;

    void InvokeReposition();
    void Reposition();

  protected:
    void Start() override;
};

}  // namespace core
