/*
 * Keeps listeners in subscription order, forgets those whose owner is gone at each raise, and
 * calls the rest.
 */
#include "online/gold_flow.h"

#include <algorithm>

namespace online {

void GoldFlowEvent::Subscribe(core::Listener listener) {
    listeners_.push_back(std::move(listener));
}

void GoldFlowEvent::Unsubscribe(const core::Listener& listener) {
    std::erase_if(listeners_, [&](const core::Listener& held) { return held.SameAs(listener); });
}

void GoldFlowEvent::Raise() {
    std::erase_if(listeners_, [](const core::Listener& held) { return held.OwnerGone(); });
    // A copy, since a listener may subscribe or unsubscribe during its call and change
    // `listeners_`.
    const std::vector<core::Listener> now = listeners_;
    for (const core::Listener& listener : now)
        if (!listener.OwnerGone()) listener();
}

}  // namespace online
