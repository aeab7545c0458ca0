#pragma once
/// An event without arguments that the server client raises after it has handled a gold, give or wheel reply, for
/// the components that follow gold as it changes (the level's undo control greys its badge by it). A component
/// subscribes while it is active and unsubscribes when it stops; a listener whose owner is gone is skipped.
#include <vector>

#include "core/events/listener.h"

namespace online {

class GoldFlowEvent {
  public:
    void Subscribe(core::Listener listener);
    void Unsubscribe(const core::Listener& listener);
    /// Calls the listeners it had when it began, in the order they subscribed.
    void Raise();
    void Clear() { listeners_.clear(); }

  private:
    std::vector<core::Listener> listeners_;
};

}  // namespace online
