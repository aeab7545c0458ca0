#pragma once
/// The way out of the buy-life window: inside a level it leads to the map; the back key does the same unless the
/// shop lies over the window.
#include "engine/component.h"

namespace flow {

class ExitBuyLifeWindow : public engine::Component {
  public:
    void ExitWindow();

  protected:
    void Update() override;
};

}  // namespace flow
