#pragma once
/// On the developers' panel, which players never see: setting `flag` opens the promotion popup once.
#include "engine/component.h"
#include "engine/template.h"

namespace core {

class DebugTesting : public engine::Component {
  public:
    /// The promotion popup.
    engine::Template actionWindow;
    bool flag = false;

    void PopUpAction();

  protected:
    void Update() override;
};

/// The developers' panel's log view, which shows nothing.
class LogsInDebugPanel : public engine::Component {};

}  // namespace core
