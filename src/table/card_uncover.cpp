// The uncover rule as the table shows it: faces, glows and which buttons take taps.
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/level.h"
#include "table/rules/uncover.h"

namespace table {
namespace {

constexpr engine::Color GLOW_TINT{1, 1, 1, Card::GLOW_ALPHA};

}  // namespace

// The rule gives one verdict for each slot, and the loop carries it over to the card object of the
// same index, stopping at the shorter list.
void Card::OpenCard() {
    if (!m_level) m_level = engine::Ref<Level>::Of(scene().FindOfType<Level>());
    Level& lv = level();
    const std::vector<rules::Uncovering> uncovered = rules::Uncover(lv.level.cards, lv.currentCard);
    for (std::size_t i = 0; i < uncovered.size() && i < lv.cardsLevel.size(); ++i) {
        if (uncovered[i] == rules::Uncovering::Stay || !lv.cardsLevel[i]) continue;
        engine::Object& object = *lv.cardsLevel[i];
        Card* card = object.Get<Card>();
        // The face needs no change here, so only the button is enabled.
        if (uncovered[i] == rules::Uncovering::Enable) {
            if (card) card->SetButtonEnabled(true);
            continue;
        }
        const ItemCard& slot = lv.level.cards[i];
        if (auto* sprite = object.Get<engine::Sprite>()) sprite->name = SpriteName(slot, CardLook::FaceUp);
        // Only gold and blue cards glow, gold at once and blue after BLUE_GLOW_DELAY through a
        // routine run by this card.
        if (card && card->blik && (slot.type == TypeCard::Gold || slot.type == TypeCard::Blue)) {
            if (auto* glow = card->blik->Get<engine::Sprite>()) glow->color = GLOW_TINT;
            if (slot.type == TypeCard::Gold) {
                card->blik->SetActive(true);
            } else {
                StartRoutine(lv.DelayBlik(card->blik, BLUE_GLOW_DELAY));
            }
        }
        // Any other verdict that reaches this point shows the face but leaves the button as it
        // was.
        if (card && uncovered[i] == rules::Uncovering::ShowFaceAndEnable) card->SetButtonEnabled(true);
    }
    // Each bonus card is enabled, not just the top one, because TapTarget passes a tap within the
    // stack on to the top card, whose own button is then checked.
    for (const auto& bonus : lv.bonusCardsLevel)
        if (Card* card = bonus ? bonus->Get<Card>() : nullptr) card->SetButtonEnabled(true);
}

}  // namespace table
