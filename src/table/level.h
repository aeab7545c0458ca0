#pragma once
/// The level screen: one component on "LevelWindow", alive for the whole run and enabled while a level is shown.
/// It deals the current level record into card objects and flies them to their places, keeps the attempt's
/// score, streaks and stars, runs the end test after every move, and around play redraws the lives, the gold and
/// the promotion countdown and hears the back key. Each concern has its own file: level.cpp (enabling, the frame,
/// focus), level_deal.cpp and level_deal_cards.cpp (the deal), level_clear.cpp (the teardown), level_hud.cpp (the
/// labels and the back key), level_timers.cpp (the countdowns and the offer), level_score.cpp (score and stars),
/// level_end.cpp (the end test, continue, win and lose) and level_cheat.cpp (the difficulty assist).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/roles/level_screen.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "table/attempt.h"
#include "table/card_motion.h"
#include "table/level_object.h"
#include "table/random_range.h"
#include "table/roles/level_analytics.h"
#include "table/roles/level_tutorial.h"
#include "table/rules/assist.h"
#include "table/rules/end_test.h"
#include "table/rules/score.h"
#include "table/undo_data.h"

namespace core {
class GameManager;
}

namespace table {

class Card;
class LevelDailyTask;

/// The background pictures of the levels, one for each ten levels.
struct FonesKeeper {
    std::vector<std::string> fones;
};

/// The score counters (`Score`, `Steps`, `maxCombo`, `scoreBonus`, `countPrizeCard`, `cardBlue`, `cardBlueCombo`,
/// `comboBlue`, `isCombo`, `countPackCard`) are the screen's own fields, shared with the score rules.
class Level : public core::LevelScreen, public rules::ScoreState {
  public:
    static constexpr std::string_view LEVEL_WINDOW = "LevelWindow";
    static constexpr std::string_view CONTENT = "Content";
    /// Give-up and out-of-moves states of ExitLevel.
    static constexpr int GIVE_UP = 0;
    static constexpr int NO_MOVE_LEFT = -1;

    /// The level screen of the scene, when it is active.
    static Level* Find(const engine::Scene& scene);

    // The attempt's cards.
    LevelObject level;
    int currentCard = 0;
    engine::Ref<engine::Object> currentCardObj;
    int currentBonusCard = 0;
    engine::Ref<engine::Object> currentBonusCardObj;
    int currentPackCard = 0;
    engine::Ref<engine::Object> currentPackCardObj;
    /// The card put aside by the aside magic card, -1 when none.
    int backupCard = -1;
    engine::Ref<engine::Object> backupCardObj;
    std::vector<engine::Ref<engine::Object>> cardsLevel;
    std::vector<engine::Ref<engine::Object>> bonusCardsLevel;

    // Templates: the card, the drop and the tracks under cards, the floating points and the mix's moving picture.
    engine::Template card, drop, dropTrack, ledyBirdTrack, HUD, cardMoveEffect;
    engine::Ref<engine::Object> magicBackupCard, magicNextCard;
    engine::Ref<engine::Object> cardsBooster, jokerBooster, bandageBooster, lockBooster, lianaBooster, branchBooster,
        chainBooster;
    engine::Ref<engine::Object> backupMagicCard, nextMagicCard, turnMagicCard, freeMagicCard;
    engine::Ref<engine::Object> slotPackCards, slotRightCards, slotBonusCards;
    engine::Template greenLedyBird, purpleLedyBird, orangeLedyBird, yellowLedyBird, blueLedyBird, redLedyBird;

    // Geometry of the table, in the units of "Content".
    /// A grid card's scale once it has landed, and the scale an undone card returns to.
    engine::Vec3 scaleCards{1.05f, 1.2f, 1};
    engine::Vec2 positionPackCards{0, 355};
    engine::Vec2 positionRightCards{-300, 355};
    engine::Vec2 positionBonusCards{305.5f, 355};
    /// The top stock card's, the pile card's and the top bonus card's scale.
    engine::Vec3 scalePackCards{1.3f, 1.3f, 1};
    float speedPutCards = 0.1f;
    float delayPutCard = 0.01f;
    int startXPutCards = 135;
    int startYPutCards = 545;
    int offsetXPutCards = 29;
    int offsetYPutCards = 42;
    float speedCollectingCards = 0.2f;
    engine::Ref<engine::Object> rotationCard;
    float speedRotationCard = 0.3f;

    // Screens, panels and windows.
    engine::Ref<engine::Object> wndLevelContainer;
    engine::Ref<engine::Object> actionPanel;
    engine::Ref<engine::Object> wndMap, wndLocations;
    engine::Template wndWinnerCalculation, wndWinner, wndLose, wndContinue, wndRateUs, wndExit;
    engine::Ref<LevelTutorial> tutorial;
    /// Found by type when the screen is enabled, if the scene leaves it empty.
    engine::Ref<LevelAnalytics> analytics;
    engine::Ref<engine::Picture> levelBG;
    FonesKeeper fonesArray;
    /// Every level record; index CurLevel.
    std::vector<LevelObject> Levels;

    // Counters of the deal; the score counters are those of ScoreState.
    int countPutCard = 0;
    int countBonusCard = 0;
    /// Bar position: 0 at the start, 1 at the third threshold, not capped.
    float progress = 0;
    bool deferred = false;
    bool winnerFlag = false;
    static constexpr float progressRange1 = rules::PROGRESS_RANGE_1;
    static constexpr float progressRange2 = rules::PROGRESS_RANGE_2;
    /// The first, second and third star are still to be announced in this attempt.
    bool soundFlag1 = true, soundFlag2 = true, soundFlag3 = true;

    // Obstacles.
    static constexpr int countLianaCard = 17;
    static constexpr int countBranchCard = 8;
    static constexpr int countChainCard = 3;
    int countMachete = 0;
    int currentLiana = 0;
    int countBranch = 0, currentBranch = 0, beginBranch = 0;
    int countChain = 0, currentChain = 0, beginChain = 0;
    /// The branch and chain cards of the level in play.
    static inline std::vector<engine::Ref<engine::Object>> ChainsAndBranchesCardsList;

    // Redraw flags and countdowns of the HUD: a cleared flag asks the next frame to redraw.
    bool lifeData = true;
    /// Seconds left until the next life, as shown.
    float secondsTimer = 0;
    engine::Ref<engine::Label> lifeTimerLabel, lifeTimerFull;
    /// The attempt ended won (win count) or lost (lose window) and waits for the lives redraw.
    bool lifeDataWinner = false;
    bool lifeDataEnd = false;
    bool actData = true;
    float actSecondsTimer = 0;
    /// Ticks since the promotion timers were last asked for.
    float actSecondsTimerListener = 0;

    // Removers blocked once their obstacle has gone.
    bool bandageBoosterBlock = false, lockBoosterBlock = false, lianaBoosterBlock = false, branchBoosterBlock = false,
         chainBoosterBlock = false;
    // exitLevel (the exit window was opened in this level) and goldData come with the screen's roles.

    // The difficulty assist (level_cheat.cpp).
    bool _isCheatActive = false;
    rules::Assist assist;
    /// Failures the level in play allows before the assist comes on.
    int CheatLevelAttempts() const;
    /// The switch as the deal leaves it; reading it on the level screen turns it off for the rest of the attempt
    /// when the next-card magic card is active, on a tutorial level, or once the failures fall below the threshold.
    bool isCheatActive();
    /// Target cards still on the field.
    int CountCards() const;
    /// An assisted draw: the top stock card is rewritten to fit the best open card, then drawn.
    void SelectOpenCards();
    void CardSubstitution(const rules::Suggestion& suggestion);

    // The end of an attempt.
    /// Cards left on the field with a binding obstacle when the moves ran out; decides the continue offers.
    int lockedLeftCars = 0;
    float delayLosePackInSecond = 3.5f;
    /// Alternates the continue offers, across levels.
    bool isEven = false;

    /// Where the attempt stands, and the cards in motion that the end test and the taps wait for.
    Attempt attempt;
    CardMotion motion;
    /// The shuffles' random draws; the platform's by default.
    RandomRange random;

    // Properties.
    int CurLevel = 0;
    int CurrentLevel() const override { return CurLevel + 1; }
    int AttemptScore() const override { return Score; }
    void SetCurrentLevel(int currentLevel) { CurLevel = currentLevel - 1; }
    /// The game manager, or nullptr before it has started.
    static core::GameManager* GM();
    /// The scene's daily-task controller, looked for each time.
    LevelDailyTask* DRController() const;

    // The deal (level_deal.cpp) and the teardown (level_clear.cpp).
    void InitLevel();
    void RunLevel(bool forgetLivesLoop);
    void ClearLevel(bool background);
    void MixCards();
    void PutCards();
    engine::Routine PutCard(engine::Ref<engine::Object> cardObject, int targetPosX, int targetPosY, float delay,
                            bool rightOpen);
    /// Shows a glow after `delay` seconds of game time, if it still exists.
    engine::Routine DelayBlik(engine::Ref<engine::Object> blik, float delay);
    /// A grid card's place on the table.
    engine::Vec3 GridTarget(const ItemCard& slot) const;
    engine::Vec3 PileTarget() const;

    // The HUD (level_hud.cpp).
    void EventData();
    void ShowCountPackCards();
    void ShowCountBonusCards();
    void LanguageRefresh();
    void ExitLevelWindow();
    void OpenActionPanel();
    /// What the back key does on the screen; the screen's own back button does the same.
    void BackKey();
    /// "29:59", and "1:02:05" for the promotion.
    static std::string MinutesSeconds(float seconds);
    static std::string HoursMinutesSeconds(float seconds);

    // Countdowns (level_timers.cpp).
    void InitActionTimer();
    void UpdateActionTimer();
    engine::Routine ShowOffer();
    engine::Routine TweenReverse(engine::Ref<engine::Object> announced);

    // Boosters and magic cards, through the flow's components on this object when they exist.
    void InitBoosters();
    void StateBoster();
    void BlockBoster(std::string name);

    // Score, streaks and stars (level_score.cpp).
    void CalculationScore(int numCard);
    /// Gives back the score state of an undone move.
    void CalculationScoreUndo(const UndoData& unData);
    void ResetSteps();
    int GetStars() const override;
    void CalculationProgress();
    void ShowScore();
    void ShowProgress();
    void ShowFloatingText(int numCard, std::string text);
    void BlockCards(bool allCards);
    bool GoalsMet() const { return rules::GoalsMet(*this, level); }

    // The end of an attempt (level_end.cpp).
    /// After every move: true when the attempt ended or ran out of moves, false while play goes on. While a
    /// card moves it gives no verdict and runs again once the last card has landed.
    bool VerifyEndLevel();
    void ExitLevel(int state) override;
    void OpenLoseWindow();
    /// The continue window closed: a continue was bought, or the attempt was given up.
    void ContinueClosed();
    void EndLevelExt();
    void WinnerWindow();
    int goldCardsOnCurrentLevel() const;
    int blueCardsOnCurrentLevel() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // level.cpp
    void Listen(bool on);
    void OnFocus();
    /// "Content", under which a deal makes its objects; found also while the table is hidden.
    engine::Object* ContentObject() const;
    RandomRange Draws() const;
    // level_deal.cpp
    void PileCardLanded(engine::Ref<engine::Object> pileCard);
    // level_deal_cards.cpp
    void FlipLadybirdColours();
    void ClearUndo();
    /// The uncover rule over the whole level.
    void OpenCard();
    void ShowShadow(engine::Object& cardObject);
    void PlaceSurprises();
    void CreateCards();
    void DressObstacle(Card& dealt, const ItemCard& r);
    void MakeTracks(engine::Object& content, const ItemCard& r, int l);
    void CreateBonusCards();
    void ShowMagicCardButtons();
    // level_hud.cpp
    void UpdateLives();
    void UpdateGold();
    void UpdateBackKey();
    void ShowMoney() const;
    // level_timers.cpp
    void StartLivesLoop();
    void StopLivesLoop();
    engine::Routine TimerLife();
    void StartActionLoop();
    engine::Routine TimerAction();
    void ShowActionTime() const;
    // level_score.cpp
    void Announce(engine::Object& mark);
    // level_end.cpp
    void Win();
    void StartAttemptRoutine(engine::Routine routine);
    engine::Routine EndLevel(bool winner, float delay);
    engine::Routine ContinueLevel(int runOut);
    engine::Routine EndLevelLose();
    rules::AfterMove TableNow() const;
    bool CardEnabled(std::size_t slot) const;
    void StopAttemptRoutines();

    std::optional<engine::RoutineId> livesLoop_, actionLoop_;
    std::vector<engine::RoutineId> attemptRoutines_;
    /// An end test waits for the cards in motion to land.
    bool verdictWaiting_ = false;
};

}  // namespace table
