/*
 * Handles a button's tap in one of two modes, chosen by `destroy`: opening a template through
 * AddWindow or closing an existing window through its WindowAnimation.
 */
#include "core/windows/window_control.h"

#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"

namespace core {

void WindowControl::OnClick() {
    // A disabled button swallows the tap.
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    SwichWnd();
}

void WindowControl::SwichWnd() {
    if (!destroy) {
        // A template named "HelpWindow" is looked for as "HelpWindow(Clone)"; a copy still sliding
        // shut counts as open.
        if (!window || scene().Find(window.name + "(Clone)")) return;
        AddWindow(scene(), window, scalable);
        return;
    }
    engine::Object* open = windowObject.TryGet();
    if (WindowAnimation* animation = open ? open->Get<WindowAnimation>() : nullptr) animation->CloseWindow(true);
}

}  // namespace core
