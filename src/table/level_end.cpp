// The end of an attempt: the test after every move, the out-of-moves wait and the continue window, the win with
// its end bonus, the lost attempt's life, and the window that opens next. An attempt ends once, however the end
// test, the continue wait and the give-ups overlap.
#include <fmt/format.h>

#include <algorithm>

#include "core/events/window_closed_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "table/level.h"
#include "table/message_activate.h"
#include "table/roles/continue_offers.h"
#include "table/roles/level_daily_task.h"

namespace table {
namespace {

constexpr float WIN_DELAY = 0.1f;
constexpr double LIFE_DELAY = 1;
// Compared with CurLevel, which indexes `stars` from 0, so 4 is the fifth level.
constexpr int RATE_LEVEL = 4;
constexpr float TASK_COMPLETE = 1;
constexpr const char* TASK_CLOSE_BUTTON = "CloseButton";

// EndLevelExt searches the scene for this name to learn whether an instance of the template is
// already there.
std::string CloneName(const engine::Template& window) {
    return window.name + "(Clone)";
}

int CountOfType(const LevelObject& record, TypeCard type) {
    return static_cast<int>(std::ranges::count_if(record.cards, [type](const ItemCard& c) { return c.type == type; }));
}

}  // namespace

// The slot indexes `cardsLevel` in step with `level.cards`. A slot past the end, an object that is
// gone and an object without a button all count as disabled, so HasMove can ask about any card
// without a check of its own.
bool Level::CardEnabled(std::size_t slot) const {
    const engine::Object* cardObject = slot < cardsLevel.size() ? cardsLevel[slot].TryGet() : nullptr;
    const auto* button = cardObject ? cardObject->Get<engine::Button>() : nullptr;
    return button && button->isEnabled;
}

// Gathers the table into the plain values that rules::VerifyEnd judges. Both VerifyEndLevel and
// ContinueLevel take it afresh, because the table can change between the two.
rules::AfterMove Level::TableNow() const {
    // A negative `currentCard` becomes a huge index under this cast, so the size test below also
    // catches it and the pile then has NO_BONUS_VALUE.
    const auto pile = static_cast<std::size_t>(currentCard);
    const int pileValue = pile < level.cards.size() ? level.cards[pile].value : rules::NO_BONUS_VALUE;
    const auto bonus = static_cast<std::size_t>(currentBonusCard);
    const int bonusValue = currentBonusCard >= 0 && bonus < level.bonusCards.size() ? level.bonusCards[bonus].value
                                                                                    : rules::NO_BONUS_VALUE;
    rules::AfterMove now;
    now.moveExists = rules::HasMove(
        level.cards, [this](std::size_t slot) { return CardEnabled(slot); }, pileValue, bonusValue);
    now.countPackCard = countPackCard;
    now.countPrizeCard = countPrizeCard;
    now.goalsMet = GoalsMet();
    now.cardHeldAside = backupCard != -1;
    return now;
}

// Returns true when the attempt is over or out of moves, and false when play goes on or the
// verdict has been put off until the cards settle.
bool Level::VerifyEndLevel() {
    if (attempt.Ended()) return true;
    // No verdict on a table in motion: the last card to land may bring the move back.
    if (motion.Moving()) {
        // Several moves may ask while cards are still flying; the flag lets them share one
        // callback. It is cleared before the test is repeated, so that a table moving again can
        // queue a new one. The callback holds a reference it must resolve first, as the screen may
        // be gone by then.
        if (!verdictWaiting_) {
            verdictWaiting_ = true;
            motion.WhenSettled([screen = engine::RefTo(*this)] {
                if (Level* waiting = screen.TryGet()) {
                    waiting->verdictWaiting_ = false;
                    waiting->VerifyEndLevel();
                }
            });
        }
        return false;
    }
    switch (rules::VerifyEnd(TableNow())) {
        case rules::EndOfMove::PlayOn:
            attempt.PlayOn();
            return false;
        case rules::EndOfMove::Win:
            Win();
            return true;
        case rules::EndOfMove::Lose:
            break;
    }
    // A run-out already under way is not counted again.
    if (countPrizeCard > 0 && !attempt.RunOutOfMoves()) return true;
    core::GameManager* manager = GM();
    const core::SocialManager* store = core::SocialManager::Instance;
    // Only a level without stars counts its failures, so replaying one that has been won leaves
    // the counter alone.
    if (manager && store && store->stars[static_cast<std::size_t>(CurLevel)] == 0) {
        manager->SetNumberFailedAttempts(manager->numberFailedAttempts() + 1);
        engine::Log::Info(
            fmt::format("<color=magenta> numberFailedAttempts={} </color>", manager->numberFailedAttempts()));
    }
    // Taken before ExitLevel because ContinueLevel reads it after its wait to choose the offers.
    lockedLeftCars = rules::LockedLeftCards(level.cards);
    ExitLevel(NO_MOVE_LEFT);
    return true;
}

// End(true) lets only the first caller through, so the bonus for the cards left is added once even
// if the end is detected twice.
void Level::Win() {
    if (!attempt.End(true)) return;
    winnerFlag = true;
    if (core::GameManager* manager = GM()) manager->SetNumberFailedAttempts(0);
    engine::Log::Info("<color=magenta> Reset numberFailedAttempts to 0 </color>");
    // Cards still on the grid pay one at a time, each with its own floating text and a progress
    // update. Two cards worth 100 and 200 would raise Score by 300 in two steps.
    for (std::size_t i = 0; i < level.cards.size(); ++i) {
        if (!level.cards[i].OnGrid()) continue;
        const int bonus = rules::EndBonus(level.cards[i]);
        Score += bonus;
        CalculationProgress();
        ShowFloatingText(static_cast<int>(i), std::to_string(bonus));
        ShowScore();
        ShowProgress();
    }
    BlockCards(true);
    StartAttemptRoutine(EndLevel(true, WIN_DELAY));
}

// Decides what a run-out or a give-up leads to. The attempt is marked as ended before its EndLevel
// routine starts, so a second call during the delay takes the branch for ended attempts and starts
// nothing new.
void Level::ExitLevel(int state) {
    if (attempt.Ended()) {
        // A give-up after the end spends nothing; it only brings the lose window back once the life is spent.
        if (state == GIVE_UP && attempt.Lost() && attempt.LifeSpent()) EndLevelExt();
        return;
    }
    switch (rules::ExitLevel(state == GIVE_UP, countPrizeCard, GoalsMet())) {
        case rules::AttemptEnd::Continue:
            // The run-out's number goes along so that the routine can tell after its wait whether
            // it is still the current one.
            StartAttemptRoutine(ContinueLevel(attempt.runOut()));
            return;
        case rules::AttemptEnd::Lose:
            attempt.End(false);
            StartAttemptRoutine(EndLevel(false, 0));
            return;
        case rules::AttemptEnd::Win:
            attempt.End(true);
            StartAttemptRoutine(EndLevel(true, 0));
            return;
    }
}

void Level::OpenLoseWindow() {
    ExitLevel(GIVE_UP);
}

void Level::ContinueClosed() {
    attempt.PlayOn();
}

// Shows the message, waits, then offers the continue window. Suppose run-out 1 is waiting when an
// undo restores a move and run-out 2 begins: the first routine wakes, finds that the numbers
// differ and stops, so one window opens instead of two.
engine::Routine Level::ContinueLevel(int runOut) {
    if (auto* bubble = scene().FindOfType<MessageActivate>()) bubble->ShowMessage(MessageActivate::Message::Lose);
    co_await engine::RealSeconds(delayLosePackInSecond);
    // Only for the same run-out, still unended and still without a move: a booster or an undo bought meanwhile
    // lets play go on.
    if (attempt.stage() != Attempt::Stage::OutOfMoves || attempt.runOut() != runOut) co_return;
    // The stage alone may not show that a move has come back, so the table is judged again before
    // the player is interrupted.
    if (rules::VerifyEnd(TableNow()) != rules::EndOfMove::Lose) {
        attempt.PlayOn();
        co_return;
    }
    core::GameManager* manager = GM();
    engine::Object* window = manager && wndContinue ? manager->AddWindow(wndContinue, false) : nullptr;
    if (window)
        if (auto* offers = window->GetInChildren<ContinueOffers>(true)) offers->PackSet(lockedLeftCars > 0, isEven);
    // Flips at each offer, so PackSet receives the other value next time.
    isEven = !isEven;
}

// A win opens its window at once. A loss only sets flags: `lifeDataEnd` asks UpdateLives to open
// the lose window, while `lifeData` holds UpdateLives back until EndLevelLose has taken the life.
engine::Routine Level::EndLevel(bool winner, float delay) {
    co_await engine::Seconds(delay);
    lifeDataWinner = winner;
    if (winner) {
        EndLevelExt();
        co_return;
    }
    lifeDataEnd = true;
    lifeData = true;
    co_await EndLevelLose();
}

engine::Routine Level::EndLevelLose() {
    co_await engine::Seconds(LIFE_DELAY);
    if (core::SocialManager* store = core::SocialManager::Instance) store->LifeData(-1);
    // ExitLevel reopens the lose window only after this mark. Clearing `lifeData` comes last, as
    // it releases UpdateLives.
    attempt.SpendLife();
    lifeData = false;
}

// Opens the window that follows the attempt unless one of the three end windows is already in the
// scene, so repeated calls do not stack them.
void Level::EndLevelExt() {
    const bool open = std::ranges::any_of(
        std::array{&wndWinner, &wndWinnerCalculation, &wndLose},
        [this](const engine::Template* window) { return *window && scene().Find(CloneName(*window)) != nullptr; });
    core::GameManager* manager = GM();
    if (!open && manager) {
        const engine::Template& next = lifeDataWinner ? wndWinnerCalculation : wndLose;
        if (next) manager->AddWindow(next, false);
    }
    // The win is used up here; a later call chooses the lose window unless EndLevel sets the flag
    // again.
    lifeDataWinner = false;
}

void Level::WinnerWindow() {
    core::SocialManager* store = core::SocialManager::Instance;
    core::GameManager* manager = GM();
    if (!store || !manager) return;
    LevelDailyTask* task = DRController();
    const auto current = static_cast<std::size_t>(CurLevel);
    // The daily task is credited only while this level still has no stars, so a replay adds
    // nothing.
    if (task && store->stars[current] == 0 && !task->IsDRCompleat() && store->next_level >= task->drStartShowLevel)
        task->DalyRewardCount(goldCardsOnCurrentLevel(), blueCardsOnCurrentLevel(), countPackCard, GetStars() > 2,
                              manager->numberFailedAttempts() == 0);
    // Saves the first level without stars, counted from 1: with stars {3, 2, 0, 0} the index is 2
    // and level 3 is saved. When every level has stars, nothing is saved.
    if (auto unstarred = std::ranges::find(store->stars, 0); unstarred != store->stars.end())
        store->SaveNextLevel(static_cast<int>(unstarred - store->stars.begin()) + 1);
    if (CurLevel == RATE_LEVEL) {
        if (wndRateUs) manager->AddWindow(wndRateUs, false);
    } else if (task && task->drProgressValue >= TASK_COMPLETE) {
        // Shown first, because the search below can find the task's window only once it is in the
        // scene.
        task->DRPopUpShow();
        // The task's window is left through its buttons that lead on to the win window.
        if (engine::Object* window = scene().Find(core::WindowClosedEvent::DaylyReward))
            for (auto* button : window->GetAllInChildren<engine::Button>(true))
                if (button->object().name() == TASK_CLOSE_BUTTON) {
                    button->object().SetActive(false);
                    break;
                }
    } else if (wndWinner) {
        manager->AddWindow(wndWinner, false);
    }
}

// Counts in the `Levels` record for CurLevel and not in `level`, the table in play.
int Level::goldCardsOnCurrentLevel() const {
    return CountOfType(Levels.at(static_cast<std::size_t>(CurLevel)), TypeCard::Gold);
}

int Level::blueCardsOnCurrentLevel() const {
    return CountOfType(Levels.at(static_cast<std::size_t>(CurLevel)), TypeCard::Blue);
}

// Keeps the id of each delayed step of the attempt so that StopAttemptRoutines can cancel them
// together. Ids of finished routines stay in the list until then.
void Level::StartAttemptRoutine(engine::Routine routine) {
    attemptRoutines_.push_back(StartRoutine(std::move(routine)));
}

void Level::StopAttemptRoutines() {
    for (engine::RoutineId id : attemptRoutines_)
        StopRoutine(id);
    attemptRoutines_.clear();
}

}  // namespace table
