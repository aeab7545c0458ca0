#pragma once
/// Redraws the level flow's magic-card buttons after the shop sold cards: the shop knows only their objects, the
/// level flow their components.
#include "shop/roles/magic_card_marks.h"

namespace scene {

class FlowMagicCardMarks : public shop::MagicCardMarks {
  public:
    void MarkOfferPurchasing(engine::Object& magicCard) override;
    void ShowBoughtCard(engine::Object& toggle, int card, bool reachable) override;
};

}  // namespace scene
