#pragma once
/// The event bus: components that hold no references to each other learn by name that something happened (a
/// server request ended, a window closed). An event carries no data; listeners read the shared state they need.
/// One active bus lives in the scene; the static operations find it on first use.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/listener.h"
#include "engine/component.h"

namespace engine {
class Scene;
}

namespace core {

class EventManager : public engine::Component {
  public:
    /// The bus of the scene, found on first use and searched for again while there is none; logs an error
    /// and gives nullptr when the scene has no active bus.
    static EventManager* instance(engine::Scene& scene);

    /// Appends the listener to the name's list; without a bus it is logged and dropped.
    static void StartListening(std::string_view eventName, Listener listener);
    /// Removes every registration of the listener. Never searches the scene, so once the bus is gone this
    /// does nothing, as when screens switch off while the scene is torn down.
    static void StopListening(std::string_view eventName, const Listener& listener);
    /// Runs the listeners that the name had when the trigger began, in the order they were added; changes
    /// made meanwhile count from the next trigger. A listener's failure ends the trigger and reaches the caller.
    static void TriggerEvent(engine::Scene& scene, std::string_view eventName);

  private:
    // Names compare exactly; an entry stays once made, even when its list empties.
    std::map<std::string, std::vector<Listener>, std::less<>> eventDictionary_;
};

}  // namespace core
