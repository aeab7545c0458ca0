/*
 * Runs a window's slides as a chain in which Slide receives the stage to run next. Opening dips
 * the panel and brings it back to zero; closing dips it, lifts it to GONE and ends in
 * DestroyWindow. The kind's flag is found by the object's name both when set and when cleared, so
 * the name must not change while the window is open.
 */
#include "core/windows/window_animation.h"

#include "core/events/event_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tweens.h"

namespace core {

void WindowAnimation::OpenWindow() {
    FlagOf(KindOfWindow(object().name())) = true;
    holdsFlag_ = true;
    Slide(OPEN_DIP, OPEN_DELAY_1, &WindowAnimation::OnSpringDown);
}

void WindowAnimation::OnSpringDown() {
    Slide({}, OPEN_DELAY_2, nullptr);
}

void WindowAnimation::CloseWindow(bool on_event) {
    if (destroyed_) return;
    trigger = on_event;
    closing_ = true;
    // This must follow closing_, since ShowInput decides by TakesInput.
    ShowInput();
    Slide(CLOSE_DIP, CLOSE_DELAY_1, &WindowAnimation::OnSpringUp);
}

void WindowAnimation::OnSpringUp() {
    Slide(GONE, CLOSE_DELAY_2, &WindowAnimation::DestroyWindow);
}

void WindowAnimation::DestroyWindow() {
    // The close event is raised at most once, even if a repeated CloseWindow leads here twice.
    if (destroyed_) return;
    destroyed_ = true;
    FlagOf(KindOfWindow(object().name())) = false;
    // Cleared before the event, because a listener may open another window of the same kind and
    // set the flag again; OnDestroy then leaves that flag alone.
    holdsFlag_ = false;
    // Listeners run now, the closing window's own included; the destruction takes effect at the end of the frame.
    if (trigger) EventManager::TriggerEvent(scene(), object().name());
    object().Destroy();
}

void WindowAnimation::SetBusy(bool busy) {
    busy_ = busy;
    ShowInput();
}

void WindowAnimation::OnDestroy() {
    if (holdsFlag_) FlagOf(KindOfWindow(object().name())) = false;
    holdsFlag_ = false;
}

void WindowAnimation::Slide(engine::Vec3 to, float seconds, void (WindowAnimation::*next)()) {
    engine::Object* panel = popup.TryGet();
    if (!panel) {
        engine::Log::Error("{} has no panel to slide", object().name());
        // Without a panel the next stage runs at once, so a close still reaches DestroyWindow,
        // within the same call.
        if (next) (this->*next)();
        return;
    }
    engine::Done done;
    if (next) done = engine::Done(*this, [this, next] { (this->*next)(); });
    engine::TweenPosition(*panel, to, seconds, std::move(done));
}

void WindowAnimation::ShowInput() {
    if (TakesInput()) {
        for (const auto& area : stilled_)
            if (engine::TapArea* still = area.TryGet()) still->SetEnabled(true);
        stilled_.clear();
        return;
    }
    for (engine::TapArea* area : object().GetAllInChildren<engine::TapArea>(true))
        if (area->enabled() && !(blocker == area)) {
            area->SetEnabled(false);
            stilled_.push_back(engine::RefTo(*area));
        }
}

}  // namespace core
