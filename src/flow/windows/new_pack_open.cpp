/*
 * Shows the picture of the location that the player has reached and makes the scene's buttons,
 * except Next, lead to the map. Next works in two steps: it closes the window with its event, and
 * StartWindow, listening for that event, saves the next level, shows the map and opens the start
 * window.
 */
#include "flow/windows/new_pack_open.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/common/level_flow.h"
#include "flow/roles/levels_opener.h"

namespace flow {

void NewPackOpen::Start() {
    if (auto* opener = scene().FindOfType<LevelsOpener>()) map = opener->map;
    level = engine::Ref<table::Level>::Of(scene().FindOfType<table::Level>());
    for (const auto& picture : location)
        Show(picture, false);
    const table::Level* screen = level.TryGet();
    // After a location's last level the quotient is already the 0-based index of the next one: 50
    // / 50 gives 1, the second picture. Without a level screen it is 0.
    currentPackNumber = screen ? screen->CurrentLevel() / LOCATION_LEVELS : 0;
    if (currentPackNumber >= 0 && currentPackNumber < static_cast<int>(location.size()))
        Show(location[static_cast<std::size_t>(currentPackNumber)], true);
    // Every other button leads to the map, while this window lasts.
    const auto self = engine::RefTo(*this);
    for (auto* button : scene().FindAllOfType<engine::Button>()) {
        if (!button || button->object().name() == NEXT_BUTTON) continue;
        // The handler is added to those the button already has and may outlive this window, so it
        // holds a reference that is checked at each tap.
        button->onClick.push_back([self] {
            if (NewPackOpen* window = self.TryGet()) window->OpenMap();
        });
    }
    if (engine::Layout* layout = table.TryGet()) layout->Reposition();
}

void NewPackOpen::OpenMap() {
    // Saved locations count from 1, so index 1 is saved as 2.
    if (core::SocialManager* store = Store()) store->SaveLocation(currentPackNumber + 1);
    Show(map, true);
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(true);
}

void NewPackOpen::NextLevel() {
    // The listener is registered before the close, so the event cannot be missed.
    core::EventManager::StartListening(core::WindowClosedEvent::NewPackOpen,
                                       core::Listener(*this, &NewPackOpen::StartWindow));
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(true);
}

void NewPackOpen::StartWindow() {
    core::SocialManager* store = Store();
    if (!store) return;
    // The index counts from 0 and levels from 1: a first zero at index 50 saves level 51. If no
    // level is without stars, the saved one stays.
    if (auto unstarred = std::ranges::find(store->stars, 0); unstarred != store->stars.end())
        store->SaveNextLevel(static_cast<int>(unstarred - store->stars.begin()) + 1);
    if (core::GameManager* manager = core::GameManager::Instance()) manager->GetLocation();
    if (table::Level* screen = level.TryGet()) Show(screen->wndMap, true);
    OpenWindow(startWindow);
}

}  // namespace flow
