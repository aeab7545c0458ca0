// The difficulty assist on the level screen: its switch, and the stock draws it rewrites.
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/level.h"

namespace table {
namespace {

constexpr std::string_view GAME_SOURCE = "Game";
constexpr std::size_t NEXT_CARD_MAGIC = 1;

int FailedAttempts() {
    const core::GameManager* manager = Level::GM();
    return manager ? manager->numberFailedAttempts() : 0;
}

}  // namespace

int Level::CheatLevelAttempts() const {
    return rules::CheatLevelAttempts(CurrentLevel());
}

bool Level::isCheatActive() {
    const core::GameManager* manager = GM();
    if (!manager || manager->source != GAME_SOURCE) return _isCheatActive;
    const auto* store = core::SocialManager::Instance;
    const bool nextCard = store && store->is_magic[NEXT_CARD_MAGIC];
    if (!rules::AssistStaysOn(nextCard, core::SocialManager::IsLevelTutorial(CurrentLevel()), FailedAttempts(),
                              CheatLevelAttempts()))
        _isCheatActive = false;
    return _isCheatActive;
}

int Level::CountCards() const {
    return assist.CountCards(level.cards);
}

void Level::SelectOpenCards() {
    Card* stock = currentPackCardObj ? currentPackCardObj->Get<Card>() : nullptr;
    const rules::Suggestion suggestion = assist.SelectOpenCards(level.cards);
    switch (suggestion.kind) {
        case rules::Suggestion::Kind::GiveUp: {
            // Three suggestions ignored in a row: the player does not want the help, and one failure is forgiven.
            const int failures = FailedAttempts() - 1;
            engine::Log::Info("<color=magenta> NumberOfCardsSkipped {}> 2; numberFailedAttempts-1={}  </color>",
                              rules::Assist::SKIPS_TO_GIVE_UP, failures);
            if (core::GameManager* manager = GM()) manager->SetNumberFailedAttempts(failures);
            _isCheatActive = false;
            if (stock) stock->OnClickCard();
            return;
        }
        case rules::Suggestion::Kind::PlainDraw:
            if (stock) stock->OnClickCard();
            return;
        case rules::Suggestion::Kind::Substitute:
            CardSubstitution(suggestion);
            return;
    }
}

void Level::CardSubstitution(const rules::Suggestion& suggestion) {
    if (currentPackCard < 0 || !currentPackCardObj) return;
    ItemCard& slot = level.cards[static_cast<std::size_t>(currentPackCard)];
    slot.card = suggestion.face;
    slot.value = suggestion.value;
    // The object carries its face's name, and the face and page-flip picture follow from it.
    currentPackCardObj->SetName(std::string(MemberName(suggestion.face)));
    if (Card* stock = currentPackCardObj->Get<Card>()) stock->OnClickCard();
    assist.isDeleteOldResult = false;
}

}  // namespace table
