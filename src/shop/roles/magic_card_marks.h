#pragma once
/// The magic-card buttons of the level flow as the shop redraws them after a purchase: an in-level button marked by
/// an offer purchase shows its count even while its card is in play, until its next tap; a start-window toggle of a
/// card just bought shows its new count, or its buy mark when the device is unreachable. The buttons live with the
/// level flow; what redraws them is found by type.
#include "engine/component.h"
#include "engine/object.h"

namespace shop {

class MagicCardMarks : public engine::Component {
  public:
    /// Sets the offer-purchase mark of the in-level magic-card button on `magicCard`.
    virtual void MarkOfferPurchasing(engine::Object& magicCard) = 0;
    /// Hides the toggle's tick, plus and count icons, then shows its count, and its plus too when `reachable` is
    /// false; with `reachable` the count shows the owned cards of `card`.
    virtual void ShowBoughtCard(engine::Object& toggle, int card, bool reachable) = 0;
};

}  // namespace shop
