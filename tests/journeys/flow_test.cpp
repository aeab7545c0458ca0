// The level flow by real taps against the stand-in server: magic cards chosen on the start window, a booster
// bought, a win counted and Next, and the map dealing the next level with the chosen cards on Play; a booster tapped
// short of gold, the shop it opens and the gold bought there; a count that ends at one score whenever it is tapped; a
// win that outlives the end of the process right after its window opens; and a star of the bar held under a finger.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/player/social_manager.h"
#include "engine/localization/localization.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/drawing/label.h"
#include "flow/boosters/booster.h"
#include "flow/magic/magic_card_level.h"
#include "journeys/on_screen.h"
#include "table/level.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

/// The 3 on the grid hides the only fairy and fits the 2 on the pile; two stock cards wait.
constexpr const char* LEVEL = R"({"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":1,"row":3,"column":5,"under":2,"layer":1},{"card":20,"row":3,"column":11},
 {"card":0,"status":3},{"card":3,"status":1},{"card":5,"status":1}]})";
/// The 5 on the grid fits neither the 3 on the pile nor the 9 of the stock: the moves run out at once.
constexpr const char* STUCK_LEVEL = R"({"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":3,"row":3,"column":9,"under":3},{"card":1,"status":3},{"card":20,"status":1}]})";
/// Level 5 is shuffled; with every card but the pile a joker, the card over the fairy fits whatever the shuffle.
constexpr const char* SHUFFLED_LEVEL = R"({"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":26,"row":3,"column":5,"under":2,"layer":1},{"card":0,"status":3},{"card":26,"status":1},{"card":26,"status":1}]})";
/// As the stuck level, with a bandage on a second grid card: the continue window offers the sets that free obstacles.
constexpr const char* STUCK_WITH_OBSTACLE_LEVEL =
    R"({"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":3,"row":3,"column":9,"under":3},{"card":7,"row":3,"column":13,"state":3},{"card":1,"status":3},
 {"card":20,"status":1}]})";
constexpr int SHUFFLED = 5;
constexpr int LEVELS = 8;
constexpr int STUCK = LEVELS + 1;
constexpr int STUCK_WITH_OBSTACLE = STUCK + 1;
constexpr int CONTINUE_PRICE = 9;
constexpr int BOOSTER_PRICE = 12;
constexpr int TUTORIAL_STEPS_MOST = 5;

class FlowJourney : public ::testing::Test {
  protected:
    FlowJourney() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-flow-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "levels");
        std::string levels = R"({"surprises":[],"levels":[)";
        for (int i = 0; i < LEVELS; ++i)
            levels += std::string(i ? "," : "") + (i + 1 == SHUFFLED ? SHUFFLED_LEVEL : LEVEL);
        std::ofstream(folder_ / "levels" / "01.json")
            << levels << "," << STUCK_LEVEL << "," << STUCK_WITH_OBSTACLE_LEVEL << "]}";
        options_.data = (folder_ / "data").string();
        options_.levels = (folder_ / "levels").string();
        options_.seed = 7;
    }
    ~FlowJourney() override {
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }
    void Start(bool offline) {
        options_.offline = offline;
        driver_ = std::make_unique<Driver>(options_);
        Run("wait 3");
    }
    json Run(const std::string& command) {
        json answer = driver_->Run(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    json Player() { return Run("player"); }
    bool Shown(std::string_view name) { return driver_->app().scene().Find(name) != nullptr; }
    std::string Text(std::string_view name) {
        engine::Object* object = driver_->app().scene().Find(name);
        const auto* label = object ? object->Get<engine::Label>() : nullptr;
        return label ? label->text : "(none)";
    }
    /// Levels 7 and 8 teach the magic cards and the blue card: each of their steps closes by a tap on the dimmer.
    void PastTheTutorial() {
        for (int step = 0; step < TUTORIAL_STEPS_MOST && Shown("TutorialDimmer"); ++step) {
            Run("tap TutorialDimmer");
            Run("wait 1.2");
        }
        ASSERT_FALSE(Shown("TutorialDimmer"));
    }
    /// Frees the fairy, then lets the score count and the win window come.
    void Win(bool skipCount) {
        Run("card 0");
        Run("wait 1.2");
        ASSERT_TRUE(Shown("EndLevelWindow(Clone)"));
        if (skipCount) Run("tap SkipArea");
        Run(skipCount ? "wait 2" : "wait 8");
        ASSERT_TRUE(Shown("WinnerLevelWindow(Clone)"));
    }

    /// The counts that the level screen shows, by the player's field they stand for ("gold", "extra5_joker/0",
    /// "magic_cards/2"): a count badge says its number, a price badge in its place says none is owned, and a button
    /// that shows neither (an active magic card, under its mark) says nothing.
    std::map<std::string, int> ShownCounts() {
        const auto visible = [](const engine::Object* object) { return object && object->activeInHierarchy(); };
        std::map<std::string, int> shown{{"gold", std::stoi(Text("MoneyLabel"))}};
        const auto note = [&](const std::string& field, const engine::Label* count, const engine::Object* price) {
            if (count && visible(&count->object())) {
                shown[field] = std::stoi(count->text);
            } else if (visible(price)) {
                shown[field] = 0;
            }
        };
        for (const auto* booster : driver_->app().scene().FindAllOfType<flow::Booster>())
            if (!booster->IsRemover())
                note(fmt::format("extra5_joker/{}", booster->nameInPP == flow::Booster::EXTRA5 ? 0 : 1),
                     booster->sumCards.TryGet(), booster->goldSprite ? &booster->goldSprite->object() : nullptr);
        for (const auto* magic : driver_->app().scene().FindAllOfType<flow::MagicCardLevel>())
            note(fmt::format("magic_cards/{}", magic->index), magic->number.TryGet(),
                 magic->cost ? &magic->cost->object() : nullptr);
        return shown;
    }

    /// Every label of the open window fits its box and shows no raw term.
    void ExpectTextsFit(std::string_view window) {
        engine::Object* root = driver_->app().scene().Find(window);
        ASSERT_NE(root, nullptr) << window;
        for (const engine::Label* label : root->GetAllInChildren<engine::Label>(true)) {
            SCOPED_TRACE(label->object().name() + ": " + label->ShownText());
            EXPECT_TRUE(label->key.empty() || label->ShownText() != label->key) << "a raw term";
            EXPECT_EQ(label->ShownText().find('/'), std::string::npos) << "a raw term";
            EXPECT_TRUE(label->maxWidth == 0 || label->Layout().Width() <= label->maxWidth);
            EXPECT_TRUE(label->maxHeight == 0 || label->Layout().Height() <= label->maxHeight);
        }
    }

    std::filesystem::path folder_;
    app::Options options_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(FlowJourney, MagicCardsChosenABoosterBoughtAWinCountedAndNextAllAgreeWithTheServer) {
    Start(false);
    Run("level 7");
    Run("wait 1.5");
    PastTheTutorial();
    const int gold = Player()["gold"];
    const json magicBefore = Player()["magic_cards"];
    ASSERT_GE(gold, 2 * BOOSTER_PRICE);

    const int stock = Run("table")["countPackCard"];
    Run("tap CardsBooster");
    Run("wait 1");
    EXPECT_EQ(Run("table")["countPackCard"], stock + 5);
    EXPECT_EQ(Player()["gold"], gold - BOOSTER_PRICE);
    Win(true);
    Run("tap NextButton");
    Run("wait 1.5");
    ASSERT_TRUE(Shown("StartLevelWindow(Clone)"));
    EXPECT_EQ(Text("InfoStartDescription"), engine::LocalizationStore::Instance().GetTermTranslation("Store/Target1"));

    Run("tap Magic0");
    Run("tap Magic1");
    EXPECT_EQ(Player()["is_magic"], json({true, true, false, false}));
    Run("tap UI Root/StartLevelWindow(Clone)/Popup/Panel/Content/PlayButton");
    Run("wait 2");
    EXPECT_FALSE(Shown("StartLevelWindow(Clone)"));
    EXPECT_EQ(Run("table")["CurLevel"], 7);
    PastTheTutorial();
    EXPECT_TRUE(Shown("MagicBackupCard")) << "the aside slot of the chosen aside card";
    EXPECT_TRUE(Shown("MagicNextCard"));
    const json magicAfter = Player()["magic_cards"];
    EXPECT_EQ(magicAfter[0], magicBefore[0].get<int>() - 1);
    EXPECT_EQ(magicAfter[1], magicBefore[1].get<int>() - 1);

    Run("tap CardsBooster");
    Run("wait 1");
    Win(false);
    const json player = Player();
    EXPECT_EQ(player["gold"], gold - 2 * BOOSTER_PRICE);
    EXPECT_EQ(Text("MoneyLabel"), std::to_string(player["gold"].get<int>()));
    EXPECT_EQ(player["stars"][6], 3);
    EXPECT_EQ(player["stars"][7], 3);
    const std::map<std::string, int> shown = ShownCounts();
    EXPECT_GE(shown.size(), 4U) << "the gold, the two stocked boosters and the magic cards not in play";
    // The next run's login brings the server's gold, magic cards and stars: the same as shown.
    driver_.reset();
    Start(false);
    const json again = Player();
    for (const auto& [field, count] : shown)
        EXPECT_EQ(count, again[json::json_pointer("/" + field)]) << field << " as shown and as the server has it";
    EXPECT_EQ(again["gold"], player["gold"]);
    EXPECT_EQ(again["magic_cards"], player["magic_cards"]);
    EXPECT_EQ(again["extra5_joker"], player["extra5_joker"]);
    EXPECT_EQ(again["stars"][6], 3);
    EXPECT_EQ(again["stars"][7], 3);
}

TEST_F(FlowJourney, ABoosterTappedShortOfGoldOpensTheShopWhoseGoldThenBuysIt) {
    Start(false);
    Run("level 3");
    Run("wait 1.5");
    // Spent down below one booster's price.
    for (int tap = 0; tap < 10 && Player()["gold"].get<int>() >= BOOSTER_PRICE; ++tap) {
        Run("tap CardsBooster");
        Run("wait 1");
    }
    const int stock = Run("table")["countPackCard"];
    const int gold = Player()["gold"];
    ASSERT_LT(gold, BOOSTER_PRICE);
    Run("tap CardsBooster");
    Run("wait 1");
    ASSERT_TRUE(Shown("ShopGoldWindow(Clone)"));
    EXPECT_EQ(Run("table")["countPackCard"], stock) << "nothing added for lack of gold";
    EXPECT_EQ(Player()["gold"], gold);
    // The 20 gold lot, paid on the test store's dialog; the credit closes the shop over the level.
    Run("tap BuyButton5");
    Run("tap PayButton");
    Run("wait 2");
    EXPECT_FALSE(Shown("ShopGoldWindow(Clone)"));
    EXPECT_TRUE(Shown("LevelWindow"));
    ASSERT_EQ(Player()["gold"], gold + 20);
    Run("tap CardsBooster");
    Run("wait 1");
    EXPECT_EQ(Run("table")["countPackCard"], stock + 5);
    const int left = Player()["gold"];
    EXPECT_EQ(left, gold + 20 - BOOSTER_PRICE);
    EXPECT_EQ(Text("MoneyLabel"), std::to_string(left));
    driver_.reset();
    Start(false);
    EXPECT_EQ(Player()["gold"], left) << "the server's balance";
}

TEST_F(FlowJourney, TheCountEndsAtTheSameScoreWhetherAndWheneverItIsTapped) {
    Start(true);
    std::vector<int> scores;
    // No tap, then a tap at moments through the count, from the stock step's first wait to just before it closes.
    for (const double tapAt : {-1.0, 0.2, 0.6, 1.0, 1.8}) {
        SCOPED_TRACE(tapAt);
        Run("level 3");
        Run("wait 1.5");
        Run("card 0");
        Run("wait 1.2");
        ASSERT_TRUE(Shown("EndLevelWindow(Clone)"));
        const int before = Run("table")["Score"];
        if (tapAt >= 0) {
            Run("wait " + std::to_string(tapAt));
            Run("tap SkipArea");
        }
        Run("wait 8");
        ASSERT_TRUE(Shown("WinnerLevelWindow(Clone)"));
        scores.push_back(Run("table")["Score"].get<int>());
        EXPECT_GT(scores.back(), before) << "the stock cards left count";
        Run("back");
        Run("wait 1.5");
    }
    EXPECT_EQ(std::ranges::count(scores, scores.front()), std::ssize(scores));
}

TEST_F(FlowJourney, AContinueBoughtWhenTheMovesRunOutGivesItsCardsAndPlayGoesOn) {
    Start(false);
    Run("level " + std::to_string(STUCK));
    Run("wait 1.5");
    const int gold = Player()["gold"];
    Run("card 2");
    Run("wait 5");
    ASSERT_TRUE(Shown("ContinueLevelWindow(Clone)"));
    const int stock = Run("table")["countPackCard"];
    Run("tap UI Root/ContinueLevelWindow(Clone)/Popup/Panel/Content/Offers/GoOn_X5/BuyButton");
    Run("wait 2");
    EXPECT_FALSE(Shown("ContinueLevelWindow(Clone)"));
    EXPECT_EQ(Run("table")["countPackCard"], stock + 5);
    EXPECT_EQ(Player()["gold"], gold - CONTINUE_PRICE);
    EXPECT_EQ(Player()["life"], 5) << "no life is spent while play goes on";
    EXPECT_FALSE(Shown("LoseLevelWindow(Clone)"));
}

TEST_F(FlowJourney, AWinOfLevelFiveAsksForARatingAndTheWinWindowFollows) {
    Start(false);
    // Level 5 opens the first story of the seashore unless it has been read.
    core::SocialManager::Instance->story = 1;
    Run("level " + std::to_string(SHUFFLED));
    Run("wait 1.5");
    Run("card 0");
    Run("wait 1.2");
    Run("tap SkipArea");
    Run("wait 2.5");
    EXPECT_TRUE(Shown("RateUsWindow(Clone)"));
    EXPECT_FALSE(Shown("WinnerLevelWindow(Clone)"));
    Run("tap LaterButton");
    Run("wait 1.5");
    EXPECT_TRUE(Shown("WinnerLevelWindow(Clone)"));
}

TEST_F(FlowJourney, TheLoseWindowsRetryDealsTheLevelAgainAndItsBackKeyLeaves) {
    Start(false);
    for (const char* way : {"retry", "back"}) {
        SCOPED_TRACE(way);
        Run("level " + std::to_string(STUCK));
        Run("wait 1.5");
        const int lives = Player()["life"];
        Run("card 2");
        Run("wait 5");
        Run("tap UI Root/ContinueLevelWindow(Clone)/Popup/Panel/Content/GiveUpButton");
        Run("wait 3");
        ASSERT_TRUE(Shown("LoseLevelWindow(Clone)"));
        EXPECT_EQ(Player()["life"], lives - 1);
        if (std::string_view(way) == "retry") {
            Run("tap UI Root/LoseLevelWindow(Clone)/Popup/Panel/Content/AgainButton");
            Run("wait 1.5");
            EXPECT_FALSE(Shown("LoseLevelWindow(Clone)"));
            const json table = Run("table");
            EXPECT_EQ(table["CurLevel"], STUCK - 1);
            EXPECT_EQ(table["Score"], 0);
            EXPECT_EQ(table["countPackCard"], 1) << "dealt anew, the stock full again";
        } else {
            Run("back");
            Run("wait 1");
            EXPECT_FALSE(Shown("LoseLevelWindow(Clone)"));
        }
        EXPECT_EQ(Player()["life"], lives - 1);
    }
}

TEST_F(FlowJourney, EveryTextOfTheWindowsAroundALevelFitsItsBoxInEachLanguage) {
    Start(false);
    const struct {
        const char* interface;
        const char* terms;
    } languages[] = {{"English", "English"}, {"Russian", "Русский"}, {"German", "Deutsch"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.interface);
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(language.interface));
        ASSERT_TRUE(engine::LocalizationStore::Instance().SetCurrentLanguage(language.terms));
        Run("level 7");
        Run("wait 1.5");
        PastTheTutorial();
        Win(true);
        ExpectTextsFit("WinnerLevelWindow(Clone)");
        Run("tap NextButton");
        Run("wait 1.5");
        ExpectTextsFit("StartLevelWindow(Clone)");
        Run("tap MagicHelpButton");
        Run("wait 1");
        ExpectTextsFit("HelpMagicCardWindow(Clone)");
        Run("back");
        Run("wait 1");
        Run("back");
        Run("wait 1");
        Run("level " + std::to_string(STUCK));
        Run("wait 1.5");
        Run("card 2");
        Run("wait 5");
        ExpectTextsFit("ContinueLevelWindow(Clone)");
        Run("tap UI Root/ContinueLevelWindow(Clone)/Popup/Panel/Content/GiveUpButton");
        Run("wait 3");
        ExpectTextsFit("LoseLevelWindow(Clone)");
        Run("back");
        Run("wait 1");
    }
}

TEST_F(FlowJourney, AStarOfTheBarSwellsWhileAFingerRestsOnItAndStandsPlainOnceItLifts) {
    Start(true);
    Run("level 3");
    Run("wait 1.5");
    engine::Scene& scene = driver_->app().scene();
    engine::Object* area = scene.Find("TwoStarArea");
    engine::Object* star = scene.Find("TwoStar");
    engine::Object* other = scene.Find("OneStar");
    ASSERT_TRUE(area && star && other);
    const engine::Vec2 at = area->ToWorld({});
    ASSERT_EQ(scene.HitTest(at), area->Get<engine::TapArea>()) << "nothing lies over the star";
    const auto scales = [&] {
        std::vector<float> seen;
        for (int frame = 0; frame < 30; ++frame) {
            driver_->Step();
            seen.push_back(star->localScale().x);
        }
        return seen;
    };
    scene.PointerDown(at);
    const std::vector<float> held = scales();
    EXPECT_GT(*std::ranges::max_element(held), 1.1f);
    EXPECT_EQ(other->localScale().x, 1) << "only the star under the finger";
    scene.PointerUp(at);
    const std::vector<float> lifted = scales();
    EXPECT_TRUE(std::ranges::all_of(lifted, [](float scale) { return scale == 1; }));
    // The bar's own pulse, which announces a star reached, still plays.
    for (auto* tween : star->GetAll<engine::Tweener>())
        if (tween->group == 0) tween->PlayForward();
    const std::vector<float> pulsed = scales();
    EXPECT_GT(*std::ranges::max_element(pulsed), 1);
}

TEST_F(FlowJourney, AWinOutlivesTheProcessEndingRightAfterItsWindowOpens) {
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        std::filesystem::remove_all(options_.data);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The game, ended as a kill would end it: nothing is closed or written on the way out.
            Start(offline);
            Run("level 2");
            Run("wait 1.5");
            Run("card 0");
            Run("wait 1.2");
            Run("tap SkipArea");
            Run("wait 1.2");
            std::_Exit(Shown("WinnerLevelWindow(Clone)") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the win window opened before the end";
        Start(offline);
        const json player = Player();
        EXPECT_EQ(player["stars"][1], 3);
        EXPECT_GT(player["points"][1], 0);
        driver_.reset();
    }
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

/// The design events of a won level's end, in the order they are sent; each with the value of this journey.
std::vector<std::string> EndOfLevelDesignEvents(int level, int gold, int extra5, int stars) {
    const std::string at = std::to_string(level);
    const std::pair<const char*, int> spent[] = {
        {"Extra5", extra5},  {"Joker", 0},          {"Ropes_remover", 0},    {"Key", 0},
        {"Vine_remover", 0}, {"Branch_remover", 0}, {"Chain_remover", 0},    {"Aside", 0},
        {"Next_card", 0},    {"FaceUp", 0},         {"Obstacles_remover", 0}};
    std::vector<std::string> events;
    const auto add = [&events](const std::string& name, int value) {
        events.push_back(name + " = " + std::to_string(value));
    };
    add("Level_" + at + ":spent:Gold", gold);
    for (const auto& [item, value] : spent)
        add("Level_" + at + ":spent:" + item, value);
    add("Level_" + at + ":earned:Gold", 0);
    add("Level_" + at + ":earned:Stars", stars);
    add("Gold:Spent:AtLevel_" + at, gold);
    add("Gold:Earned:AtLevel_" + at, 0);
    add("Stars:Earned:AtLevel_" + at, stars);
    for (const auto& [item, value] : spent)
        add(std::string(item) + ":Spent:AtLevel_" + at, value);
    add("Spent:Gold:AtLevel_" + at, gold);
    add("Earned:Gold:AtLevel_" + at, 0);
    add("Earned:Stars:AtLevel_" + at, stars);
    for (const auto& [item, value] : spent)
        add("Spent:" + std::string(item) + ":AtLevel_" + at, value);
    return events;
}

TEST_F(FlowJourney, ALevelWonByTapsSendsTheFortyTwoDesignEventsOfItsEndInOrder) {
    Start(false);
    // Level 3 is entered as a player enters it, through the start window that Next of level 2 opens.
    constexpr int LEVEL_PLAYED = 3;
    Run("level " + std::to_string(LEVEL_PLAYED - 1));
    Run("wait 1.5");
    Win(true);
    Run("tap NextButton");
    Run("wait 1.5");
    Run("tap UI Root/StartLevelWindow(Clone)/Popup/Panel/Content/PlayButton");
    Run("wait 2");
    ASSERT_EQ(Run("table")["CurLevel"], LEVEL_PLAYED - 1);
    Run("tap CardsBooster");
    Run("wait 1");
    Win(true);
    const int stars = Player()["stars"][LEVEL_PLAYED - 1];
    std::ifstream file(std::filesystem::path(options_.data) / "gameanalytics.jsonl");
    std::vector<std::string> sent;
    bool ended = false;
    for (std::string line; std::getline(file, line);) {
        const json event = json::parse(line);
        // The events after the last level's completion.
        if (event["event"] == "progression" && event["status"] == "complete") {
            ended = true;
            sent.clear();
        }
        if (ended && event["event"] == "design") {
            const double value = event.value("value", 0.0);
            sent.push_back(event["name"].get<std::string>() + " = " + std::to_string(static_cast<int>(value)));
        }
    }
    ASSERT_TRUE(ended) << "the level's completion was reported";
    EXPECT_EQ(sent, EndOfLevelDesignEvents(LEVEL_PLAYED, BOOSTER_PRICE, 1, stars));
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

TEST_F(FlowJourney, EachContinueOfferGivesWhatItSaysAndTheServerKeepsTheGoldItTook) {
    const struct {
        const char* offer;
        int level;
        /// Continues bought before it, at earlier run-outs of the same attempt: the second set follows the first.
        std::vector<const char*> before;
        int stockCards, jokers;
        int core::SocialManager::*price;
    } cases[] = {
        {"GoOn_X5", STUCK, {}, 5, 0, &core::SocialManager::GoOn_X5},
        {"GoOn_Joker", STUCK, {}, 0, 1, &core::SocialManager::GoOn_Joker},
        {"GoOn_X10", STUCK, {}, 10, 0, &core::SocialManager::GoOn_X10},
        {"GoOn_2Joker", STUCK, {}, 0, 2, &core::SocialManager::GoOn_2Joker},
        {"GoOn_X5Joker", STUCK, {"GoOn_X5"}, 5, 1, &core::SocialManager::GoOn_X5Joker},
        {"GoOn_X5JokerFree", STUCK_WITH_OBSTACLE, {}, 5, 1, &core::SocialManager::GoOn_X5JokerFree},
    };
    const std::string offers = "UI Root/ContinueLevelWindow(Clone)/Popup/Panel/Content/Offers/";
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        options_.data = (folder_ / ("continue-" + std::to_string(++run))).string();
        // One game at a time: the one going would reset the single instances of the one coming.
        driver_.reset();
        Start(false);
        // Level 10 opens a story unless it has been read.
        core::SocialManager::Instance->story = 2;
        Run("level " + std::to_string(c.level));
        Run("wait 1.5");
        const auto runOut = [&] {
            Run("card " + std::to_string(Run("table")["currentPackCard"].get<int>()));
            Run("wait 5");
        };
        runOut();
        for (const char* earlier : c.before) {
            ASSERT_TRUE(Shown("ContinueLevelWindow(Clone)"));
            Run("tap " + offers + earlier + "/BuyButton");
            Run("wait 2");
            // The cards it gave run out too: every stock card is drawn onto the pile.
            for (int left = Run("table")["countPackCard"]; left > 0; --left) {
                Run("card " + std::to_string(Run("table")["currentPackCard"].get<int>()));
                Run("wait 1");
            }
            Run("wait 5");
        }
        ASSERT_TRUE(Shown("ContinueLevelWindow(Clone)"));
        const json table = Run("table");
        const int gold = Player()["gold"];
        const int price = core::SocialManager::Instance->*c.price;
        Run("tap " + offers + c.offer + "/BuyButton");
        Run("wait 2");
        EXPECT_FALSE(Shown("ContinueLevelWindow(Clone)"));
        EXPECT_EQ(Run("table")["countPackCard"], table["countPackCard"].get<int>() + c.stockCards);
        EXPECT_EQ(Run("table")["countBonusCard"], table["countBonusCard"].get<int>() + c.jokers);
        const int left = Player()["gold"];
        EXPECT_EQ(left, gold - price);
        // The screen shows what was bought: the gold left and the stock and joker counts.
        EXPECT_EQ(ShownGold(*driver_), std::to_string(left));
        EXPECT_EQ(ShownText(*driver_, "PackCardsLabel"), std::to_string(Run("table")["countPackCard"].get<int>()));
        // The joker badge hides while it would read 0.
        EXPECT_EQ(ShownText(*driver_, "BonusCardsLabel").value_or("0"),
                  std::to_string(Run("table")["countBonusCard"].get<int>()));
        // The next run's login brings the server's balance: the same.
        driver_.reset();
        Start(false);
        EXPECT_EQ(Player()["gold"], left);
    }
}

}  // namespace
}  // namespace playtest
