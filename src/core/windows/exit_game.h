#pragma once
/// The back key of the bottom screen: it ends the app, unless a popup or the shop is open (a second popup or a
/// story does not hold it back).
#include "engine/component.h"

namespace core {

class ExitGame : public engine::Component {
  public:
    /// Ends the app's process after this frame, with no confirmation and no saving step.
    void Exit();

  protected:
    void Update() override;
};

}  // namespace core
