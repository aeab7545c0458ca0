/*
 * Counts the final score in three steps, stock, pile and bonus stack, then shows the stars and
 * closes the window. Start launches PackCards, and each step hands on to the next: a temporary
 * card flies in, a Finished method starts delayed routines for the cards, and the routine marked
 * last begins what follows. The points go into the level's own Score. A tap sets discontinue, and
 * routines that read it afterwards drop their delays, flights, sounds and label updates but still
 * add the points.
 */
#include "flow/windows/end_level.h"

#include <fmt/format.h>

#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/common/level_flow.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/guarded.h"

namespace flow {
namespace {

using table::StatusCard;

constexpr float STEP_WAIT = 0.4f;
constexpr float QUIT_AFTER_PILE = 1.5f;
constexpr float QUIT_AFTER_BONUS = 2;
constexpr double TEMPORARY_CARD_STAYS = 0.5;
constexpr double FLIGHT_SECONDS = 0.15;
constexpr engine::Vec3 FLIGHT_TO{0, 5, 0};
constexpr float TEMPORARY_SCALE = 1.7f;
constexpr int TEMPORARY_DEPTH = 7;
constexpr int TEMPORARY_SHADOW_DEPTH = 6;
constexpr float SECOND_STAR_SOUND = 0.4f;
constexpr float THIRD_STAR_SOUND = 0.8f;
constexpr const char* CARD_CLIP = "cards";
constexpr const char* LEVEL_TERM = "Store/Level";
constexpr const char* RESULT_LABEL = "EndResult";
constexpr const char* TITLE_LABEL = "TitleStartLevel";
constexpr const char* FAILURE = "### Try_Catch_Exeption EndLevel.FinishedPackCards() ";

std::string SpriteOf(const engine::Ref<engine::Object>& object) {
    const engine::Object* found = object.TryGet();
    const auto* sprite = found ? found->Get<engine::Sprite>() : nullptr;
    return sprite ? sprite->name : std::string();
}

void Transparent(const engine::Ref<engine::Object>& object) {
    if (engine::Object* found = object.TryGet()) found->SetAlpha(0);
}

}  // namespace

// An undrawn stock card is off the grid too; its CardBack status keeps it out, as the stock has
// its own step.
bool EndLevel::IsCountedCard(const table::ItemCard& card) {
    return card.row == table::RowCard::None && card.column == table::ColumnCard::None &&
           card.status != StatusCard::CardBack && card.status != StatusCard::RightOpen;
}

std::string EndLevel::CountedFace(const table::ItemCard& card) {
    const std::string face(table::MemberName(card.card));
    switch (card.type) {
        case table::TypeCard::Gold:
            return face + "_Gold";
        case table::TypeCard::Blue:
            return face + "_Blue";
        default:
            return face + "_";
    }
}

void EndLevel::Start() {
    m_level = engine::Ref<table::Level>::Of(ActiveLevel(scene()));
    const table::Level* level = m_level.TryGet();
    if (!level) return;
    SetLabel(scene(), TITLE_LABEL, fmt::format("{} {}", Term(LEVEL_TERM), level->CurrentLevel()));
    ShowScore();
    StartRoutine(PackCards());
}

// Nothing is cut off at once: a wait already running goes on to its end, and the flag takes effect
// when a routine next reads it.
void EndLevel::OnClick() {
    discontinue = true;
}

void EndLevel::ShowScore() {
    if (const table::Level* level = m_level.TryGet()) SetLabel(scene(), RESULT_LABEL, std::to_string(level->Score));
}

engine::Routine EndLevel::PackCards() {
    co_await engine::Seconds(STEP_WAIT);
    table::Level* level = m_level.TryGet();
    if (!level) co_return;
    // An index of -1 skips the stock step, and the count goes straight to the pile.
    if (level->currentPackCard == -1) {
        table::Guarded(
            std::string(FAILURE) + "#Насчитывание дополнительных баллов за собранные карты (200 баллов за карту)# ",
            [this] { StartRoutine(PutCards()); });
        co_return;
    }
    if (discontinue) {
        FinishedPackCards();
        co_return;
    }
    FlyTemporaryCard(Step::Stock, &EndLevel::FinishedPackCards);
}

void EndLevel::FinishedPackCards() {
    table::Guarded(FAILURE + std::string(" "), [this] {
        const table::Level* level = m_level.TryGet();
        if (!level) return;
        // The cards score a third of delayPutCard apart: at 0.3 and four cards the delays are 0,
        // 0.1, 0.2 and 0.3 seconds. All routines start together, so the last one has the longest
        // wait and can start the next step.
        const float d = level->delayPutCard;
        const int count = level->countPackCard;
        for (int i = 0; i < count; ++i)
            StartRoutine(ScorePackCards(d / 3 * static_cast<float>(i), i == count - 1));
        // Nothing left to count in the stock: the step ends as after its last card.
        if (count <= 0) StartRoutine(PutCards());
    });
}

engine::Routine EndLevel::ScorePackCards(float delay, bool last) {
    co_await engine::Seconds(discontinue ? 0 : delay);
    table::Level* level = m_level.TryGet();
    if (!level) co_return;
    // The points are added even after a tap; the label, the sound and the card's later removal
    // depend on discontinue.
    level->Score += STOCK_POINTS;
    if (!discontinue) {
        ShowScore();
        PlayCardSound();
    }
    if (last) {
        if (!discontinue) DestroyTemporaryCardLater();
        StartRoutine(PutCards());
    }
}

engine::Routine EndLevel::PutCards() {
    co_await engine::Seconds(discontinue ? 0 : STEP_WAIT);
    if (discontinue) {
        FinishedPutCards();
        co_return;
    }
    FlyTemporaryCard(Step::Pile, &EndLevel::FinishedPutCards);
}

// Runs in two phases. First each counted card shows its face on the temporary card, one per
// delayPutCard, then a closing call carries the number k and starts the scoring. With three cards
// at 0.3 seconds the faces change at 0, 0.3 and 0.6, and the closing call comes at 0.9.
void EndLevel::FinishedPutCards() {
    const table::Level* level = m_level.TryGet();
    if (!level) return;
    const float d = level->delayPutCard;
    int k = 0;
    for (const table::ItemCard& record : level->level.cards) {
        if (!IsCountedCard(record)) continue;
        StartRoutine(ShowPutCards(d * static_cast<float>(k), CountedFace(record), false, 0));
        ++k;
    }
    StartRoutine(ShowPutCards(d * static_cast<float>(k), "", true, k));
}

// The sprite name is taken by value because the routine still needs it after the caller's string
// is gone.
engine::Routine EndLevel::ShowPutCards(float delay, std::string spriteName, bool last, int countPutCards) {
    co_await engine::Seconds(discontinue ? 0 : delay);
    const table::Level* level = m_level.TryGet();
    if (!level) co_return;
    if (!discontinue && !spriteName.empty())
        if (engine::Object* shown = scene().Find(TEMPORARY_CARD))
            if (auto* sprite = shown->Get<engine::Sprite>()) sprite->name = spriteName;
    if (last) {
        // With no cards there is no ScorePutCards to carry the last mark, so the bonus step has to
        // be started here.
        if (countPutCards == 0) {
            if (!discontinue) DestroyTemporaryCardLater();
            StartRoutine(BonusPutCards());
        } else {
            const float d = level->delayPutCard;
            for (int i = 0; i < countPutCards; ++i)
                StartRoutine(ScorePutCards(d / 5 * static_cast<float>(i), i == countPutCards - 1));
        }
    }
    if (!discontinue) PlayCardSound();
}

engine::Routine EndLevel::ScorePutCards(float delay, bool last) {
    co_await engine::Seconds(discontinue ? 0 : delay);
    table::Level* level = m_level.TryGet();
    if (!level) co_return;
    level->Score += PILE_POINTS;
    if (!discontinue) ShowScore();
    if (last) {
        if (!discontinue) DestroyTemporaryCardLater();
        StartRoutine(BonusPutCards());
    }
}

engine::Routine EndLevel::BonusPutCards() {
    co_await engine::Seconds(discontinue ? 0 : STEP_WAIT);
    const table::Level* level = m_level.TryGet();
    if (!level) co_return;
    // An index of -1 means there is no third step, and the window closes after the shorter pause
    // of 1.5 seconds.
    if (level->currentBonusCard == -1) {
        StartRoutine(Quit(QUIT_AFTER_PILE));
        co_return;
    }
    if (discontinue) {
        FinishedBonusPutCards();
        co_return;
    }
    FlyTemporaryCard(Step::Bonus, &EndLevel::FinishedBonusPutCards);
}

void EndLevel::FinishedBonusPutCards() {
    const table::Level* level = m_level.TryGet();
    if (!level) return;
    const float d = level->delayPutCard;
    // BonusPutCards has already turned -1 away, so the loop starts at a real index. With
    // delayPutCard 0.5, currentBonusCard 2 and five records, cards 2, 3 and 4 score at 0.2, 0.3
    // and 0.4 seconds.
    const int records = static_cast<int>(level->level.bonusCards.size());
    // The delay follows the record index, so the first card left waits for the ones played before it.
    for (int i = level->currentBonusCard; i < records; ++i)
        StartRoutine(ScoreBonusPutCards(d / 5 * static_cast<float>(i), i == records - 1));
    // Past the last record the loop starts no routine, so Quit must be started here or the count
    // would end without closing the window.
    if (level->currentBonusCard >= records) StartRoutine(Quit(QUIT_AFTER_BONUS));
}

engine::Routine EndLevel::ScoreBonusPutCards(float delay, bool last) {
    co_await engine::Seconds(discontinue ? 0 : delay);
    table::Level* level = m_level.TryGet();
    if (!level) co_return;
    level->Score += BONUS_POINTS;
    if (!discontinue) ShowScore();
    if (last) {
        if (!discontinue) ShowStars();
        StartRoutine(Quit(QUIT_AFTER_BONUS));
    }
    if (!discontinue) PlayCardSound();
}

// The stars come before the wait, so they show even when the count was cut short. After a bonus
// count they may be up already, which ShowStars allows for.
engine::Routine EndLevel::Quit(float delay) {
    ShowStars();
    co_await engine::Seconds(discontinue ? 0 : delay);
    CloseWithEvent();
}

void EndLevel::CloseWithEvent() {
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(true);
}

engine::Routine EndLevel::PlayStarSound(float delay) {
    co_await engine::Seconds(delay);
    for (auto* sound : object().GetAll<engine::ClickSound>())
        sound->Play();
}

// May be called repeatedly: a star is shown and sounded only while it is still inactive. Three
// stars appear at once, but their sounds start at 0, 0.4 and 0.8 seconds.
void EndLevel::ShowStars() {
    const table::Level* level = m_level.TryGet();
    if (!level) return;
    const int n = level->GetStars();
    if (n <= 0) return;
    const auto hidden = [](const engine::Ref<engine::Object>& star) {
        const engine::Object* found = star.TryGet();
        return found && !found->activeSelf();
    };
    if (hidden(stars[0])) {
        Show(stars[0], true);
        StartRoutine(PlayStarSound(0));
    }
    if (n < 2) return;
    if (hidden(stars[1])) {
        Show(stars[1], true);
        StartRoutine(PlayStarSound(SECOND_STAR_SOUND));
    }
    if (n > 2 && hidden(stars[2])) {
        Show(stars[2], true);
        StartRoutine(PlayStarSound(THIRD_STAR_SOUND));
    }
}

void EndLevel::PlayCardSound() {
    engine::Object* shown = scene().Find(TEMPORARY_CARD);
    if (!shown) return;
    for (auto* sound : shown->GetAll<engine::ClickSound>())
        if (sound->clip == CARD_CLIP) sound->Play();
}

void EndLevel::DestroyTemporaryCardLater() {
    Invoke(
        [this] {
            if (engine::Object* shown = scene().Find(TEMPORARY_CARD)) shown->Destroy();
        },
        TEMPORARY_CARD_STAYS);
}

// Shows one enlarged copy of a card for the step and calls finished when it has landed, so the
// step's points start after the flight. If the level, the holder or the template is missing,
// finished runs at once instead.
void EndLevel::FlyTemporaryCard(Step step, void (EndLevel::*finished)()) {
    table::Level* level = m_level.TryGet();
    engine::Object* holder = object().FindChild(CALCULATION_CARDS);
    if (!holder) holder = scene().Find(CALCULATION_CARDS);
    const engine::Template* from = card ? &card : level ? &level->card : nullptr;
    if (!level || !holder || !from || !*from) {
        // Without a card to show, the step counts all the same.
        (this->*finished)();
        return;
    }
    engine::Object* made = nullptr;
    table::Guarded(std::string(FAILURE) + "#Создание карты# ", [&] {
        made = &scene().Instantiate(*from, holder);
        made->SetName(std::string(TEMPORARY_CARD));
        std::string face;
        // The stock step shows a card back; the other two copy the sprite of their stack's current
        // card.
        switch (step) {
            case Step::Stock:
                face = "CardBack";
                break;
            case Step::Pile:
                face = SpriteOf(level->currentCardObj);
                break;
            case Step::Bonus:
                face = SpriteOf(level->currentBonusCardObj);
                break;
        }
        if (auto* sprite = made->Get<engine::Sprite>()) sprite->name = face;
        made->SetDepth(TEMPORARY_DEPTH);
        if (auto* button = made->Get<engine::Button>()) button->isEnabled = false;
        // The copy must not play as a card of the table.
        if (auto* dealt = made->Get<table::Card>()) dealt->SetEnabled(false);
    });
    table::Guarded(std::string(FAILURE) + "#Тень под картой# ", [&] {
        const auto* dealt = made->Get<table::Card>();
        if (engine::Object* shadow = dealt ? dealt->shadow.TryGet() : nullptr) {
            // One depth below the card's 7, so that the shadow lies under it.
            shadow->SetDepth(TEMPORARY_SHADOW_DEPTH);
            shadow->SetActive(true);
        }
    });
    table::Guarded(std::string(FAILURE) + "#Параметры карты# ", [&] {
        // The real cards of the stack turn transparent so that the flying copy is seen in their
        // place. The index is raised to at least 0 before the cast, because -1 would become a huge
        // unsigned value.
        engine::Vec2 slot;
        switch (step) {
            case Step::Stock:
                slot = level->positionPackCards;
                for (std::size_t i = static_cast<std::size_t>(std::max(level->currentPackCard, 0));
                     i < level->cardsLevel.size(); ++i)
                    Transparent(level->cardsLevel[i]);
                break;
            case Step::Pile:
                slot = level->positionRightCards;
                for (std::size_t i = 0; i < level->level.cards.size() && i < level->cardsLevel.size(); ++i)
                    if (!level->level.cards[i].OnGrid()) Transparent(level->cardsLevel[i]);
                break;
            case Step::Bonus:
                slot = level->positionBonusCards;
                for (std::size_t i = static_cast<std::size_t>(std::max(level->currentBonusCard, 0));
                     i < level->bonusCardsLevel.size(); ++i)
                    Transparent(level->bonusCardsLevel[i]);
                break;
        }
        made->SetLocalScale({TEMPORARY_SCALE, TEMPORARY_SCALE, 0});
        // The start is an offset from the stack's position: a slot at 105, -870 with a flightFrom
        // of 0, 50 gives 105, -820. The target does not depend on the stack; it is the fixed point
        // FLIGHT_TO.
        made->SetLocalPosition({slot.x + flightFrom.x, slot.y + flightFrom.y, 0});
        made->SetActive(true);
    });
    table::Guarded(std::string(FAILURE) + "#Перемещение карты# ", [&] {
        engine::TweenPosition(*made, FLIGHT_TO, FLIGHT_SECONDS,
                              engine::Done(*this, [this, finished] { (this->*finished)(); }));
    });
}

}  // namespace flow
