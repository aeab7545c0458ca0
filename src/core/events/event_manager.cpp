/*
 * Static calls reach one bus through a cached reference, and the bus keeps an ordered list of
 * listeners for each event name. Registering or triggering may search the scene for the bus, while
 * removal uses only the cached one. Lists are cleaned of dead owners when a listener is added, and
 * triggering checks the owners again.
 */
#include "core/events/event_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/static_reset.h"

namespace core {
namespace {

engine::Ref<EventManager> eventManager;
const engine::StaticReset resetEventManager([] { eventManager = nullptr; });

}  // namespace

EventManager* EventManager::instance(engine::Scene& scene) {
    // A bus that is gone makes TryGet give null, so the next call searches the scene again.
    if (EventManager* found = eventManager.TryGet()) return found;
    eventManager = engine::Ref<EventManager>::Of(scene.FindOfType<EventManager>());
    if (EventManager* found = eventManager.TryGet()) return found;
    engine::Log::Error("The scene has no active EventManager; the event bus needs exactly one.");
    return nullptr;
}

void EventManager::StartListening(std::string_view eventName, Listener listener) {
    engine::Scene* scene = listener.OwnerScene();
    if (!scene) return;  // it could never run
    EventManager* bus = instance(*scene);
    if (!bus) return;
    auto entry = bus->eventDictionary_.find(eventName);
    if (entry == bus->eventDictionary_.end()) entry = bus->eventDictionary_.try_emplace(std::string(eventName)).first;
    // Listeners of destroyed windows are never removed by their owners; let them go here.
    std::erase_if(entry->second, [](const Listener& old) { return old.OwnerGone(); });
    // Duplicates are not checked: a listener registered twice runs twice per trigger, and one
    // StopListening removes both.
    entry->second.push_back(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const Listener& listener) {
    EventManager* bus = eventManager.TryGet();
    if (!bus) return;
    auto entry = bus->eventDictionary_.find(eventName);
    if (entry == bus->eventDictionary_.end()) return;
    std::erase_if(entry->second, [&](const Listener& old) { return old.SameAs(listener); });
}

void EventManager::TriggerEvent(engine::Scene& scene, std::string_view eventName) {
    EventManager* bus = instance(scene);
    if (!bus) return;
    auto entry = bus->eventDictionary_.find(eventName);
    if (entry == bus->eventDictionary_.end()) return;
    // A copy: listeners may change this list, or end the bus, while it runs.
    const std::vector<Listener> listeners = entry->second;
    for (const Listener& listener : listeners)
        if (!listener.OwnerGone()) listener();
}

}  // namespace core
