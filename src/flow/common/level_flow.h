#pragma once
/// What the boosters, magic cards and the windows around a level look up alike: the store, the game manager, the
/// analytics wrapper that keeps the attempt's counters, the level screen, and the row a button sits in.
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/object.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "table/level.h"

namespace flow {

inline core::SocialManager* Store() {
    return core::SocialManager::Instance;
}

/// The analytics wrapper of the scene, whose counters belong to the attempt in play; nullptr without one.
online::DevtodevTarnwick* Counters(const engine::Scene& scene);

/// The level screen on the active "LevelWindow", or nullptr.
table::Level* ActiveLevel(const engine::Scene& scene);

/// Lays out again the row that holds `button`, as a button appears or goes.
void RelayoutRowOf(engine::Object& button);

/// Opens a window from its template; nullptr when there is no template or no game manager.
engine::Object* OpenWindow(const engine::Template& window);

/// Shows an object held by handle, when it still exists.
void Show(const engine::Ref<engine::Object>& object, bool shown);

/// Sets the text of the active label named `name`, when there is one.
void SetLabel(const engine::Scene& scene, std::string_view name, std::string text);

/// The translation of a term.
std::string Term(std::string_view term);

}  // namespace flow

namespace flow {

/// Starts or stops one method of `owner` listening for every redraw event of gold and counts.
template <class C, class Base>
void ListenForRedraws(C& owner, void (Base::*method)(), bool on);

}  // namespace flow

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"

template <class C, class Base>
void flow::ListenForRedraws(C& owner, void (Base::*method)(), bool on) {
    for (std::string_view name : core::ServerResultEvent::REDRAWS) {
        core::Listener listener(owner, method);
        if (on)
            core::EventManager::StartListening(name, std::move(listener));
        else
            core::EventManager::StopListening(name, listener);
    }
}
