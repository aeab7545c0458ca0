/*
 * Decides when a struggling player gets help and which card that help suggests for the stock.
 * CheatStart stores the field and target slots of a deal, LeaveField keeps them current, and
 * SelectOpenCards turns them into a Suggestion. Between draws the candidates wait in Dresult and
 * the last pick in res, while isDeleteOldResult tells whether they must be searched again.
 * CheatStart has to come before the first assisted draw, because the search looks at the stored
 * slots alone.
 */
#include "table/rules/assist.h"

#include <algorithm>

namespace table::rules {
namespace {

constexpr int FIRST_LEVEL_OF_SECOND_BAND = 26;
constexpr int FIRST_LEVEL_OF_SCALED_BAND = 51;
constexpr int LEVELS_PER_EXTRA_ATTEMPT = 10;
constexpr int SCALED_BAND_BASE = 5;

// A bandaged candidate carries an empty chain and so scores 0.
int Score(std::span<const ItemCard> cards, const Slots& chain) {
    return static_cast<int>(
        std::ranges::count_if(chain, [&](std::size_t slot) { return cards[slot].isNuisanceCards; }));
}

}  // namespace

int CheatLevelAttempts(int currentLevel) {
    if (currentLevel < FIRST_LEVEL_OF_SECOND_BAND) return 1;
    if (currentLevel < FIRST_LEVEL_OF_SCALED_BAND) return 2;
    // Integer division: level 51 gives 51 / 10 + 5 = 10 and level 60 gives 11.
    return currentLevel / LEVELS_PER_EXTRA_ATTEMPT + SCALED_BAND_BASE;
}

bool AssistAtDeal(int numberFailedAttempts, int threshold, int stars) {
    return numberFailedAttempts > threshold && stars == 0;
}

bool AssistStaysOn(bool nextCardMagicActive, bool tutorialLevel, int numberFailedAttempts, int threshold) {
    // Inclusive, where the deal's test is strict: with a threshold of 2, two failures keep the
    // assist on but do not start it.
    return !nextCardMagicActive && !tutorialLevel && numberFailedAttempts >= threshold;
}

bool AssistTakesStockTap(int cardCount, int currentPackCard, int countCards, int countPackCard) {
    // With 3 target cards left, the assist steps in once 4 stock cards remain.
    return cardCount - currentPackCard <= countCards + 1 && countPackCard >= 1;
}

void Assist::CheatStart(std::span<ItemCard> cards) {
    cardsOnField.clear();
    Dresult.clear();
    res.reset();
    isDeleteOldResult = true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].isCardOnField) cardsOnField.push_back(i);
    }
    cardsNeedRemote = NeedRemote(cards, cardsOnField);
    for (const std::size_t slot : cardsNeedRemote) {
        cards[slot].isNuisanceCards = true;
    }
}

void Assist::LeaveField(std::size_t slot) {
    std::erase(cardsOnField, slot);
    std::erase(cardsNeedRemote, slot);
    // Dresult may still name the slot that left, so its chains cannot be reused.
    isDeleteOldResult = true;
}

Suggestion Assist::SelectOpenCards(std::span<ItemCard> cards) {
    // A lone candidate leaves nothing to move on to, so it is searched afresh and the skip count
    // restarts. Giving up therefore takes four candidates: two skips leave 3, then 2, and the
    // third ends it.
    if (!isDeleteOldResult && Dresult.size() >= 2) {
        if (++NumberOfCardsSkipped >= SKIPS_TO_GIVE_UP) {
            NumberOfCardsSkipped = 0;
            return {.kind = Suggestion::Kind::GiveUp};
        }
        std::erase_if(Dresult, [this](const auto& entry) { return entry.first == res; });
    } else {
        Rebuild(cards);
    }
    return Choose(cards);
}

void Assist::Rebuild(std::span<ItemCard> cards) {
    Dresult.clear();
    const Slots open = OpenCards(cards, cardsOnField);
    // The open marks are set afresh, so a card covered again since an earlier search is not taken for open.
    for (const std::size_t slot : cardsOnField) {
        cards[slot].isOpen = std::ranges::find(open, slot) != open.end();
    }
    for (const std::size_t slot : open) {
        if (cards[slot].card == NameCard::CardJoker) continue;
        // The empty chain keeps a bandaged card eligible, though any chain with a target card
        // beats it.
        Slots chain = cards[slot].state == StateCard::Bandage ? Slots{} : ChooseComboCards(cards, slot, cardsOnField);
        Dresult.emplace_back(slot, std::move(chain));
    }
    NumberOfCardsSkipped = 0;
}

Suggestion Assist::Choose(std::span<ItemCard> cards) {
    if (Dresult.empty()) return {};
    const auto* best = &Dresult.front();
    for (const auto& entry : Dresult) {
        // The strict comparison leaves a tie with the earlier card in field order.
        if (Score(cards, entry.second) > Score(cards, best->second)) best = &entry;
    }
    res = best->first;
    const int rank = SuitableRank(cards[best->first].value, pastSuitableCardValue);
    // From here another draw counts as a skip, unless LeaveField raises the flag first.
    isDeleteOldResult = false;
    return {.kind = Suggestion::Kind::Substitute, .face = RedFace(rank), .value = rank, .openCard = best->first};
}

}  // namespace table::rules
