/*
 * Finds the level flow's component on the object the shop hands over and redraws through it. An
 * object without that component is left as it is.
 */
#include "scene/flow/magic_card_marks.h"

#include <string>

#include "core/player/social_manager.h"
#include "engine/widgets/drawing/label.h"
#include "flow/common/level_flow.h"
#include "flow/magic/magic_card.h"
#include "flow/magic/magic_card_level.h"

namespace scene {

void FlowMagicCardMarks::MarkOfferPurchasing(engine::Object& magicCard) {
    auto* button = magicCard.Get<flow::MagicCardLevel>();
    if (!button) return;
    button->isOfferPurchasing = true;
    // Comes after the flag, so the redraw runs with the purchase already marked.
    button->UpdateInfo();
}

void FlowMagicCardMarks::ShowBoughtCard(engine::Object& toggle, int card, bool reachable) {
    auto* magic = toggle.Get<flow::MagicCard>();
    const core::SocialManager* store = core::SocialManager::Instance;
    // Everything is checked before any icon changes: with four cards, an index of -1 or 4 leaves
    // the toggle untouched.
    if (!magic || !store || card < 0 || card >= static_cast<int>(store->magic_cards.size())) return;
    // Goes first, so that it can't undo what is shown next.
    magic->DeacktivateIcons();
    flow::Show(magic->number, true);
    if (engine::Object* count = magic->number.TryGet())
        if (auto* label = count->Get<engine::Label>())
            label->text = std::to_string(store->magic_cards[static_cast<std::size_t>(card)]);
    if (!reachable) flow::Show(magic->plus, true);
}

}  // namespace scene
