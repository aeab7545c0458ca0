// The deal: the level record copied and shuffled, the card objects made, and the cards flown to their places.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/audio/background_music.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/stories.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/layout/layout.h"
#include "platform/services.h"
#include "table/guarded.h"
#include "table/level.h"
#include "table/roles/level_ads.h"
#include "table/roles/level_daily_task.h"
#include "table/roles/level_magic_cards.h"
#include "table/roles/map_screen.h"
#include "table/rules/assist.h"
#include "table/rules/shuffles.h"

namespace table {
namespace {

constexpr int LEVELS_PER_STORY = 5;
constexpr int LEVELS_PER_BACKGROUND = 10;
/// The interstitial comes on every fifth level from level 11 on, but for the first level of a location.
constexpr int LEVELS_PER_INTERSTITIAL = 5;
constexpr int FIRST_INTERSTITIAL = 10;
// Zero-based indices, compared with CurLevel. Index 50 divides by five and would otherwise pass
// the test in RunLevel.
constexpr std::array NO_INTERSTITIAL{50, 100, 150};
/// Shuffled from level 5 on, tutorial levels aside.
constexpr int FIRST_SHUFFLED_LEVEL = 5;
constexpr int FIRST_OFFER_LEVEL = 40;
/// A flight starts this long after its turn.
constexpr float FLIGHT_LEAD = 0.1f;
constexpr const char* DEAL_SOUND = "cards";
constexpr const char* LEVEL_TUNE = "romantic";
constexpr const char* LEVEL_TERM = "Store/Level";

core::SocialManager* Store() {
    return core::SocialManager::Instance;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Columns add to x and rows subtract from y. PutCards flies a grid card here and MakeTracks lays
// its track at the same point, so both must keep using this one formula or the track would not lie
// under its card.
engine::Vec3 Level::GridTarget(const ItemCard& slot) const {
    return {static_cast<float>(startXPutCards + offsetXPutCards * Number(slot.column)),
            static_cast<float>(startYPutCards - offsetYPutCards * Number(slot.row)), 0};
}

// Truncation goes towards zero, so 120.7 becomes 120 and -120.7 becomes -120. PutCards casts the
// result to int, which then loses nothing more.
engine::Vec3 Level::PileTarget() const {
    // Whole units, as the grid's are.
    return {std::trunc(positionRightCards.x), std::trunc(positionRightCards.y), 0};
}

// Enters the level that CurLevel points at. An index outside Levels hides the screen and returns
// before the map or the lives are touched; RunLevel relies on this check, as it uses CurLevel as
// an index without one of its own.
void Level::InitLevel() {
    if (CurLevel < 0 || CurLevel >= static_cast<int>(Levels.size())) {
        object().SetActive(false);
        return;
    }
    // The map's background is cleared even when the map is already hidden; its contents are
    // cleared only while it still shows, before it is switched off.
    if (engine::Object* map = wndMap.TryGet()) {
        MapScreen* screen = map->Get<MapScreen>();
        if (screen) screen->ClearBackground();
        if (map->activeInHierarchy()) {
            if (screen) screen->ClearMap();
            map->SetActive(false);
        }
    }
    if (core::SocialManager* store = Store()) store->LifeData(0);
    InitBoosters();
    RunLevel(true);
    secondsTimer = 0;
    InitActionTimer();
}

// Deals the level at CurLevel. The order of the sections carries data: the counters are reset, the
// record is copied and shuffled, the surprises are placed, the objects are made from the finished
// record, the stock is counted, and only then do the cards fly. Moving a step that changes the
// record behind CreateCards would leave objects showing faces that the record no longer holds.
void Level::RunLevel(bool forgetLivesLoop) {
    const auto section = [forgetLivesLoop](const char* name, auto&& step) {
        Guarded(fmt::format("### Try_Catch_Exeption Level.RunLevel({}) #{}# ", TrueFalse(forgetLivesLoop), name), step);
    };
    core::SocialManager* store = Store();
    core::GameManager* manager = GM();
    const int failures = manager ? manager->numberFailedAttempts() : 0;

    // Story k belongs to level 5k and shows only while the store's story number is lower. Level 15
    // asks for story 3, so a player whose number is already 3 does not get it again.
    if (store && CurrentLevel() % LEVELS_PER_STORY == 0 && store->story < CurrentLevel() / LEVELS_PER_STORY)
        if (auto* stories = scene().FindOfType<core::Stories>()) stories->Show(CurrentLevel() / LEVELS_PER_STORY);

    // The assist is decided here, from the failures so far and the stars already won, with zero
    // stars when there is no store. During play isCheatActive can turn it off but not back on.
    const int threshold = rules::CheatLevelAttempts(CurrentLevel());
    _isCheatActive = rules::AssistAtDeal(failures, threshold, store ? store->stars[CurLevel] : 0);
    engine::Log::Info(_isCheatActive
                          ? fmt::format("<color=magenta> CHEAT IS ON: {}>{} </color>", failures, threshold)
                          : fmt::format("<color=magenta> CHEAT IS OFF: {}<{} </color>", failures, threshold));
    // A caller that passes false leaves the lives loop running across the deal; InitLevel passes
    // true.
    if (forgetLivesLoop) StopLivesLoop();
    FlipLadybirdColours();
    if (engine::Object* container = wndLevelContainer.TryGet()) container->SetActive(true);

    section("Инициализация переменных", [this] {
        // Assigning through the base reference resets the whole ScoreState part of the screen at
        // once and leaves the rest of Level alone.
        static_cast<rules::ScoreState&>(*this) = rules::ScoreState{};
        countPutCard = 0;
        progress = 0;
        soundFlag1 = soundFlag2 = soundFlag3 = true;
        // Zero also means "no stock card found yet" to CreateCards. It cannot be mistaken for a
        // real stock card, as the pile card comes before the stock in the list.
        currentPackCard = 0;
        countMachete = countBranch = beginBranch = countChain = beginChain = 0;
        winnerFlag = false;
        bandageBoosterBlock = lockBoosterBlock = lianaBoosterBlock = branchBoosterBlock = chainBoosterBlock = false;
        exitLevel = false;
        StopAttemptRoutines();
        attempt.Deal();
        motion.Reset();
        verdictWaiting_ = false;
        if (LevelDailyTask* task = DRController()) task->ClearCounter();
    });
    section("Реклама/Музыка...", [&] {
        ClearUndo();
        if (auto* magic = object().Get<LevelMagicCards>()) {
            magic->InitMagicBackupCard(false);
            magic->InitMagicNextCard(false);
        }
        // CurLevel 10, 15 and 20 pass, 50 is held back by the list and 55 passes again. Any failed
        // attempt on record holds the video back too, so retrying after a failure does not bring
        // it up.
        const bool interstitial = !core::GameManager::isDEBUG && CurLevel % LEVELS_PER_INTERSTITIAL == 0 &&
                                  CurLevel >= FIRST_INTERSTITIAL && failures == 0 &&
                                  std::ranges::find(NO_INTERSTITIAL, CurLevel) == NO_INTERSTITIAL.end();
        if (interstitial)
            if (auto* ads = scene().FindOfType<Interstitials>()) ads->ShowVideo();
        if (LevelAnalytics* report = analytics.TryGet()) report->StartLevel(CurrentLevel());
        if (engine::Object* music = scene().Find(core::BackgroundMusic::OBJECT_NAME))
            if (auto* tune = music->Get<core::BackgroundMusic>()) tune->ChangeClip(LEVEL_TUNE);
    });
    section("Получаем параметры уровня", [this] {
        // Play works on a copy, because the shuffle, the surprises and the assist's card
        // substitution rewrite the cards. The entry in Levels stays as it was for the next
        // attempt.
        level = DealtCopy(Levels.at(static_cast<std::size_t>(CurLevel)));
        // Comes before MixCards and PlaceSurprises, so the assist starts from the cards as they
        // stand before either changes them.
        assist.CheatStart(level.cards);
        ShowScore();
        ShowProgress();
    });
    section("Таймер жизней", [this] {
        engine::Object* countdown = scene().Find("LifeLabel1");
        engine::Object* full = scene().Find("LifeFull");
        lifeTimerLabel = engine::Ref<engine::Label>::Of(countdown ? countdown->Get<engine::Label>() : nullptr);
        lifeTimerFull = engine::Ref<engine::Label>::Of(full ? full->Get<engine::Label>() : nullptr);
        lifeData = false;
        lifeDataEnd = false;
    });
    section("Перетасовывание карт", [this] {
        if (CurrentLevel() >= FIRST_SHUFFLED_LEVEL && !core::SocialManager::IsLevelTutorial(CurrentLevel())) MixCards();
    });
    // CurLevel 0 to 9 take the first background, 10 to 19 the second. Past the end of the list the
    // picture keeps its present name, which ClearLevel(true) may have emptied.
    const std::size_t background = static_cast<std::size_t>(CurLevel / LEVELS_PER_BACKGROUND);
    if (engine::Picture* picture = levelBG.TryGet(); picture && background < fonesArray.fones.size())
        picture->name = fonesArray.fones[background];
    section("Золото", [this] { ShowMoney(); });
    section("Надпись уровня", [this] {
        LanguageRefresh();
        if (engine::Object* caption = scene().Find("NumLevel")) engine::Tweener::ResetAndPlayForward(*caption, 0);
    });
    // One empty entry per card record, so that an object and its record share an index.
    // CreateCards fills the entries, and PutCards stops at the first one still empty.
    cardsLevel.assign(level.cards.size(), {});
    // Must be known before CreateCards, since DressObstacle works out the length of a vine from
    // it.
    countMachete = static_cast<int>(
        std::ranges::count_if(level.cards, [](const ItemCard& c) { return c.state == StateCard::Machete; }));
    section("Размещение карт-сюрпризов", [this] { PlaceSurprises(); });
    section("Создание карт уровня", [this] {
        ChainsAndBranchesCardsList.clear();
        CreateCards();
    });
    section("Создание бонусных карт уровня", [this] { CreateBonusCards(); });
    section("Бустеры", [this] {
        StateBoster();
        ShowMagicCardButtons();
        if (engine::Object* boosters = jokerBooster.TryGet())
            if (auto* row = boosters->GetInParent<engine::Layout>()) row->repositionNow = true;
        // CreateCards has by now counted the grid cards and the pile card into countPutCard. With
        // 30 cards, 20 of them on the grid, that is 21, which leaves 9 in the stock.
        countPackCard = static_cast<int>(level.cards.size()) - countPutCard;
    });
    section("Подсчет/Отображение", [this] {
        ShowCountPackCards();
        countBonusCard = static_cast<int>(bonusCardsLevel.size());
        ShowCountBonusCards();
    });
    section("Раскладка карт", [this] { PutCards(); });
    section("Показываем панель акции для нового игрока", [this] { OpenActionPanel(); });
    section("Показ офера перед игрой", [this] {
        if (CurrentLevel() >= FIRST_OFFER_LEVEL) StartRoutine(ShowOffer());
    });
}

// The shuffle and the surprises both draw through this, so a source set in random steers the two
// of them. Without one the device's source is used, and its absence is an error.
RandomRange Level::Draws() const {
    if (random) return random;
    platform::Random* device = platform::Services::Current().random;
    if (!device) throw std::runtime_error("the device has no random source");
    return RangeOf(*device);
}

void Level::MixCards() {
    rules::MixCards(level.cards, Draws());
}

// Blocks the cards, then starts one flight for each grid card and for the pile card. Stock cards
// match neither branch and stay at the pack position where CreateCards put them.
void Level::PutCards() {
    BlockCards(true);
    for (std::size_t i = 0; i < cardsLevel.size(); ++i) {
        if (!cardsLevel[i]) break;
        const ItemCard& slot = level.cards[i];
        // Flights are staggered by list index. If delayPutCard were 0.05, the card at index 9
        // would wait 0.45 s and then the lead of 0.1 s. The pile card follows the grid cards in
        // the list, so it leaves last.
        const float delay = delayPutCard * static_cast<float>(i);
        if (slot.OnGrid()) {
            const engine::Vec3 target = GridTarget(slot);
            StartRoutine(PutCard(cardsLevel[i], static_cast<int>(target.x), static_cast<int>(target.y), delay, false));
        } else if (slot.status == StatusCard::RightOpen) {
            const engine::Vec3 target = PileTarget();
            StartRoutine(PutCard(cardsLevel[i], static_cast<int>(target.x), static_cast<int>(target.y), delay, true));
        }
    }
}

engine::Routine Level::PutCard(engine::Ref<engine::Object> cardObject, int targetPosX, int targetPosY, float delay,
                               bool rightOpen) {
    // The card is held by reference and looked up again after the wait, because ClearLevel can
    // destroy it meanwhile; the flight then ends without a trace.
    co_await engine::Seconds(delay + FLIGHT_LEAD);
    engine::Object* flying = cardObject.TryGet();
    if (!flying) co_return;
    const std::string step = fmt::format("### Try_Catch_Exeption PutCard({}, {}, {}, {}) ", flying->name(), targetPosX,
                                         delay, TrueFalse(rightOpen));
    Guarded(step + "#Tween# ", [&] {
        // The pile card's own steps wait for its landing, so that nothing is tapped while it flies.
        engine::Done landed;
        if (rightOpen) landed = engine::Done(*this, [this, cardObject] { PileCardLanded(cardObject); });
        engine::TweenPosition(*flying, {static_cast<float>(targetPosX), static_cast<float>(targetPosY), 0},
                              speedPutCards, landed);
        // A grid card grows or shrinks to its table size on the way. The pile card is left out, as
        // PileCardLanded sets its scale on arrival.
        if (!rightOpen) engine::TweenScale(*flying, scaleCards, speedPutCards);
    });
    Guarded(step + "#Выбирается звук раскладки карт и проигрывается# ", [&] {
        for (auto* sound : flying->GetAll<engine::ClickSound>())
            if (sound->clip == DEAL_SOUND) sound->Play();
    });
    Guarded(step + "#rightOpen# ", [&] {
        if (!rightOpen) ShowShadow(*flying);
    });
}

// Runs when the pile card's flight, the last to start, comes to its end. The cards are opened
// first, and only then may the tutorial and the magic cards act on the table. A pile card
// destroyed in flight ends it all here.
void Level::PileCardLanded(engine::Ref<engine::Object> pileCard) {
    engine::Object* landed = pileCard.TryGet();
    if (!landed) return;
    OpenCard();
    landed->SetLocalScale(scalePackCards);
    core::SocialManager* store = Store();
    const bool removerActive = store && store->is_magic[3];
    // The tutorial stays closed once the player is leaving the level, or while the remover magic
    // is active.
    if (!exitLevel && core::SocialManager::IsLevelTutorial(CurrentLevel()) && !removerActive)
        if (LevelTutorial* guide = tutorial.TryGet()) guide->OpenTutorial();
    if (auto* magic = object().Get<LevelMagicCards>()) {
        magic->InitMagicTurnCard();
        magic->InitMagicFreeCard();
    }
}

// Takes a reference rather than a pointer, because the card and its glow may be gone when the
// delay ends.
engine::Routine Level::DelayBlik(engine::Ref<engine::Object> blik, float delay) {
    co_await engine::Seconds(delay);
    if (engine::Object* glow = blik.TryGet()) glow->SetActive(true);
}

// Serves both the deal and a change of language during play, so it looks the caption up afresh and
// rebuilds the whole text. Where the term translates as "Level", level 12 reads "Level 12".
void Level::LanguageRefresh() {
    engine::Object* caption = scene().Find("NumLevel");
    engine::Label* label = caption ? caption->Get<engine::Label>() : nullptr;
    if (!label) return;
    label->text =
        fmt::format("{} {}", engine::LocalizationStore::Instance().GetTermTranslation(LEVEL_TERM), CurrentLevel());
}

}  // namespace table
