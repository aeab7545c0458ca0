#pragma once
/// A button that opens a window from its template, once: while a copy is open a tap does nothing. In close mode
/// it closes a window with its close event instead. It hears the taps of its own object, and none while the
/// object's button is disabled.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace core {

class WindowControl : public engine::Component {
  public:
    /// The window to open.
    engine::Template window;
    /// In close mode, the open window to close.
    engine::Ref<engine::Object> windowObject;
    /// Close `windowObject` instead of opening `window`.
    bool destroy = false;
    /// Open under "UI Root Main Menu".
    bool scalable = false;

    void OnClick() override;
    void SwichWnd();
};

}  // namespace core
