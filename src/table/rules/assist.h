#pragma once
/// The difficulty assist of a player who keeps failing a level without stars: when the stock runs short, the
/// stock card turned next is rewritten to fit the open card whose chain of plays clears most target cards.
/// Three suggestions ignored in a row make it give up for the attempt. The level screen holds one `Assist`.
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "table/item_card.h"
#include "table/rules/assist_search.h"

namespace table::rules {

/// Failures a level allows before the assist comes on, by the 1-based level.
int CheatLevelAttempts(int currentLevel);

/// The switch a deal sets: more failures than the level allows, and no stars yet.
bool AssistAtDeal(int numberFailedAttempts, int threshold, int stars);

/// Whether the switch stays on when it is read on the level screen.
bool AssistStaysOn(bool nextCardMagicActive, bool tutorialLevel, int numberFailedAttempts, int threshold);

/// Whether a tap on the stock goes to the assist: few stock cards left for the target cards, and one at least.
bool AssistTakesStockTap(int cardCount, int currentPackCard, int countCards, int countPackCard);

struct Suggestion {
    enum class Kind {
        /// Nothing to suggest: the stock card is drawn as it is.
        PlainDraw,
        /// The third suggestion ignored: the draw is plain, the assist goes off and one failure is forgiven.
        GiveUp,
        /// The stock card becomes `face` (of rank `value`) before it is drawn.
        Substitute,
    };
    Kind kind = Kind::PlainDraw;
    NameCard face = NameCard::Card2Red;
    int value = 0;
    /// The open card the rewritten stock card fits.
    std::size_t openCard = 0;
};

class Assist {
  public:
    /// Fewest ignored suggestions in a row that make the assist give up.
    static constexpr int SKIPS_TO_GIVE_UP = 3;

    /// At the deal: the field and the target set afresh, the target cards marked.
    void CheatStart(std::span<ItemCard> cards);
    /// A grid card landed on the pile: it leaves the field, and the next assisted draw rebuilds.
    void LeaveField(std::size_t slot);
    /// An assisted draw: rewrites the stock card for the best open card, or moves on to the next best when the
    /// last suggestion was ignored.
    Suggestion SelectOpenCards(std::span<ItemCard> cards);
    /// Target cards still on the field.
    int CountCards(std::span<const ItemCard> cards) const { return rules::CountCards(cards, cardsOnField); }

    Slots cardsOnField;
    Slots cardsNeedRemote;
    /// Each candidate open card with the chain of plays it starts, in field order.
    std::vector<std::pair<std::size_t, Slots>> Dresult;
    /// The open card of the last suggestion.
    std::optional<std::size_t> res;
    bool isDeleteOldResult = true;
    int NumberOfCardsSkipped = 0;
    /// Kept across deals, so that the same rank is not given twice in a row.
    int pastSuitableCardValue = 0;

  private:
    void Rebuild(std::span<ItemCard> cards);
    Suggestion Choose(std::span<ItemCard> cards);
};

}  // namespace table::rules
