// The windows that lead into a level and out of a lost one: Play and its use request, the continue offers, the
// lose window's promotion and retry, and the new-location window.
#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/events/window_closed_event.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/flow_fixture.h"
#include "flow/roles/level_map.h"
#include "flow/roles/levels_opener.h"
#include "flow/windows/again_level.h"
#include "flow/windows/begin_level.h"
#include "flow/windows/exit_level.h"
#include "flow/windows/help_stars.h"
#include "flow/windows/lose_level.h"
#include "flow/windows/new_pack_open.h"
#include "flow/windows/start_level.h"
#include "table/roles/level_analytics.h"

namespace flow::testing {
namespace {

using table::LevelObject;
using table::NameCard;
using table::testing::Row;

// Deals a one-row level and opens start windows over it. An opened window is named after its
// template with (Clone) added, so a search by name has to include that ending.
class AroundLevel : public FlowTest {
  protected:
    void DealRow() {
        DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black})});
        // Reading the requests empties their record, so a test afterwards sees just those it
        // causes itself.
        Requests();
    }
    // Borrows the plain window's build for the root and hangs the Play button below it. The button
    // keeps a reference to the root, the window it has to close.
    static engine::Template StartTemplate() {
        return {"StartLevelWindow", [](engine::Object& root) {
                    Window("").build(root);
                    auto& play = root.AddChild("PlayButton").Add<BeginLevel>();
                    play.startLevelWnd = root.ref();
                }};
    }
    // The button belongs to the window, so the returned reference is good only until the window
    // closes.
    BeginLevel& OpenStart() {
        engine::Object* window = manager().AddWindow(StartTemplate(), false);
        Frames(1);
        return *window->GetInChildren<BeginLevel>();
    }
    bool Open(std::string_view window) const { return scene().Find(window) != nullptr; }
};

TEST_F(AroundLevel, PlaySendsTheChosenCardsInOneRequestAndStartsOnTheAnswer) {
    // The places in chosen stand for back, next and turn in that order; the fourth is not used by
    // these cases. Several chosen cards go into one request, joined by a comma. The choice
    // outlasts a success, because the level still has to apply it, and is dropped after an error.
    const struct {
        std::array<bool, 4> chosen;
        const char* request;
        std::string_view answer;
        bool keptAfter;
    } cases[] = {
        {{false, false, false, false}, nullptr, "", false},
        {{true, false, true, false},
         "UseData buy_booster_back,buy_booster_turn",
         core::ServerResultEvent::UseData_success,
         true},
        {{false, true, false, false}, "UseData buy_booster_next", core::ServerResultEvent::UseData_error, false},
    };
    // Counts over all cases, so each case compares with the value it had before its own tap.
    int started = 0;
    core::EventManager::StartListening(
        core::WindowClosedEvent::StartLevelWindow,
        core::Listener(*screen().Get<BoosterRow>(), "counts starts", [&started] { ++started; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request ? c.request : "nothing chosen");
        store().is_magic = c.chosen;
        BeginLevel& play = OpenStart();
        const int before = started;
        play.OnClick();
        // With nothing chosen there is nothing to ask the server, and the window closes without an
        // answer.
        if (c.request) {
            EXPECT_EQ(Requests(), std::vector<std::string>{c.request});
            RunFor(1);
            EXPECT_EQ(started, before) << "the window waits for the answer";
            // An error starts the level just as a success does; only the chosen cards are lost.
            core::EventManager::TriggerEvent(scene(), c.answer);
        }
        RunFor(1);
        EXPECT_EQ(started, before + 1);
        EXPECT_FALSE(Open("StartLevelWindow(Clone)"));
        EXPECT_EQ(store().is_magic[1] || store().is_magic[0], c.keptAfter);
    }
}

TEST_F(AroundLevel, TheContinueWindowShowsTheSetThatFitsTheTable) {
    engine::Object& window = scene().Create("ContinueLevelWindow(Clone)");
    auto& offers = window.Add<ExitLevel>();
    // The last name belongs to no set and has to be hidden in each case. The order matters too,
    // since the names shown are collected in the order of packs.
    for (const char* name :
         {"GoOn_X5", "GoOn_X10", "GoOn_Joker", "GoOn_2Joker", "GoOn_X5Joker", "GoOn_X5JokerFree", "SomethingElse"})
        offers.packs.push_back(window.AddChild(name).ref());
    const struct {
        bool freeOn, even;
        std::vector<std::string> shown;
    } cases[] = {
        {true, false, {"GoOn_X5", "GoOn_Joker", "GoOn_X5JokerFree"}},
        {true, true, {"GoOn_X5Joker", "GoOn_X5JokerFree"}},
        {false, false, {"GoOn_X5", "GoOn_X10", "GoOn_Joker", "GoOn_2Joker"}},
        {false, true, {"GoOn_X5", "GoOn_Joker", "GoOn_X5Joker"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.freeOn << c.even);
        // The same packs serve all the cases, so a call must hide what the previous set showed as
        // well as show its own: GoOn_X10 is on in the third case and off again in the fourth.
        offers.PackSet(c.freeOn, c.even);
        std::vector<std::string> shown;
        for (const auto& pack : offers.packs)
            if (pack->activeSelf()) shown.push_back(pack->name());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(AroundLevel, TheLosePromotionShowsOnLaterLevelsWithAKnownPriceOnly) {
    // The level has to be higher than lvl: 5 against 3 shows the promotion, 3 against 3 does not.
    // The last two cases keep level 5 and change only the price text.
    const struct {
        int level, lvl;
        const char* price;
        bool shown;
    } cases[] = {{5, 3, "1.99", true}, {3, 3, "1.99", false}, {5, 3, "(ﾟ︵ﾟ)", false}, {5, 3, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.price);
        DealAndSettle(std::vector<LevelObject>(6, Row({NameCard::Card5Red}, NameCard::Card2Red, {})), c.level);
        engine::Object& window = scene().Find(core::UI_ROOT)->AddChild("LoseLevelWindow(Clone)");
        // Off while it is filled, so that LoseLevel finds its references and its price set when
        // the window is switched on.
        window.SetActive(false);
        auto& lose = window.Add<LoseLevel>();
        lose.lvl = c.lvl;
        engine::Object& action = window.AddChild("Action");
        lose.action = action.ref();
        auto& price = action.AddChild("Price").Add<engine::Label>(c.price);
        lose.price = engine::RefTo(price);
        lose.bg = engine::RefTo(window.AddChild("Background").Add<engine::Sprite>("panel", engine::Vec2{900, 1000}));
        window.SetActive(true);
        Frames(2);
        // The promotion arithmetic may rewrite the price; a missing promotion leaves it as it was.
        const bool shown = action.activeSelf();
        EXPECT_EQ(shown, c.shown);
        // Measured against what is really shown, not against the case, so the height is checked on
        // its own even when the line above fails.
        EXPECT_EQ(lose.bg->size.y, shown ? LoseLevel::TALL_BACKGROUND : LoseLevel::SHORT_BACKGROUND);
        // The cases share one scene: the window, the cards and the screen of this one have to be
        // out of the way before the next deal.
        window.Destroy();
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(AroundLevel, RetryDealsTheLevelAgainOrOpensTheBuyLifeWindowWithoutLives) {
    for (const char* bottle : {"bottle_3", "bottle_0"}) {
        SCOPED_TRACE(bottle);
        DealRow();
        // The number of lives is read from the name of the bottle's picture, so changing the name
        // is enough to take them away. It is set after the deal and before the tap.
        scene().Find("Bottle")->Get<engine::Sprite>()->name = bottle;
        engine::Object* window = manager().AddWindow(Window("LoseLevelWindow"), false);
        Frames(1);
        auto& again = window->AddChild("AgainButton").Add<AgainLevel>();
        again.wndLoseLevel = window->ref();
        again.wndBuyLife = Window("BuyLifeWindow");
        // A mark that a new deal wipes: finding 0 afterwards proves that the level was dealt again
        // and not merely uncovered.
        level().Score = 700;
        again.OnClick();
        RunFor(1);
        const bool noLife = std::string_view(bottle) == "bottle_0";
        // The whole list of open windows is compared, so the lose window must be gone in both
        // cases.
        EXPECT_EQ(Windows(), noLife ? std::vector<std::string>{"BuyLifeWindow(Clone)"} : std::vector<std::string>{});
        if (!noLife) {
            EXPECT_EQ(level().Score, 0) << "dealt anew";
        }
        for (auto* open : scene().FindAllOfType<core::WindowAnimation>())
            open->object().Destroy();
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

/// The level screen's reports handed to the analytics wrapper, as the game's scene hands them.
class DealReports : public table::LevelAnalytics {
  public:
    // To be set before a level starts, since StartLevel uses it without asking whether it is
    // there.
    online::DevtodevTarnwick* to = nullptr;
    void AppLaunch() override {}
    void ExitLevelTap() override {}
    void FriendsInvitation() override {}
    void StartLevel(int level) override { to->StartLevel(level); }
    void SpecialOfferDisplay(std::string) override {}
    void UndoTap() override {}
};

/// The map through which a start window opened over it reaches the level screen.
class MapHoldingTheLevel : public LevelMap {
  public:
    // Nothing is drawn on this map; it serves only to hold m_level, so there is nothing to clear.
    void ClearBackground() override {}
    void ClearMap() override {}
};

// Follows one purse. It holds 100 when the start window opens; 12 spent make 12 at the first loss,
// and 12 more after a retry make 24, because the retry keeps the first mark. After the reset the
// purse holds 76, the new deal takes that as its mark, and 9 spent make 9.
TEST_F(AroundLevel, TheGoldSpentRunsFromTheStartWindowOverRetriesAndFromTheDealAfterAWindowsExit) {
    auto& reports = scene().Create("DealReports").Add<DealReports>();
    reports.to = &counters();
    // Connects the level to the counters: without it the start of a level would not reach them,
    // and the last part would have no mark to measure from.
    level().analytics = engine::RefTo<table::LevelAnalytics>(reports);
    const auto lose = [this] {
        engine::Object* window = manager().AddWindow(Window("LoseLevelWindow"), false);
        // Switched off and on around Add, so that LoseLevel starts on a window already in place;
        // its start brings spent_gold up to date.
        window->SetActive(false);
        window->Add<LoseLevel>();
        window->SetActive(true);
        Frames(1);
        return window->Get<LoseLevel>();
    };
    const auto spend = [this](int gold) {
        store().gold -= gold;
        Frames(1);
    };
    // The start window finds the level through this map, so the map must be there before the
    // window opens.
    scene().Find(core::UI_ROOT)->AddChild("MapWindow").Add<MapHoldingTheLevel>().m_level = engine::RefTo(level());
    store().gold = 100;
    engine::Object* start = manager().AddWindow({"StartLevelWindow",
                                                 [](engine::Object& root) {
                                                     Window("").build(root);
                                                     root.Add<StartLevel>();
                                                 }},
                                                false);
    Frames(1);
    // The start window has done its work by opening. It and the map go before the deal, as they
    // would on the way into a level.
    start->Destroy();
    scene().Find("MapWindow")->SetActive(false);
    DealRow();
    spend(12);
    LoseLevel* window = lose();
    EXPECT_EQ(counters().spent_gold, 12);
    RetryLevel(scene(), window->object().ref(), {});
    Frames(1);
    spend(12);
    lose();
    EXPECT_EQ(counters().spent_gold, 24) << "a retry runs on from the start window's gold";
    for (auto* open : scene().FindAllOfType<core::WindowAnimation>())
        open->object().Destroy();
    Frames(1);

    // The window's exit clears the counters; the level dealt again without a start window measures from its deal.
    counters().ResetParams();
    level().ClearLevel(false);
    level().RunLevel(false);
    Frames(1);
    spend(9);
    lose();
    EXPECT_EQ(counters().spent_gold, 9);
}

}  // namespace
}  // namespace flow::testing

namespace flow::testing {
namespace {

TEST_F(AroundLevel, TheHelpLabelsTellTheFirstLevelsThresholdsAndLaterOnesKeepTheSceneText) {
    engine::Object& header = screen().AddChild("HelpLabel2Stars");
    auto& label = header.Add<engine::Label>("");
    header.Add<HelpStars>();
    LevelObject row = Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black});
    // Copied into all nine records, so level 8 has a threshold too; that its label shows none
    // comes from the number of the level alone.
    row.progress2Star = 4450;
    DealAndSettle(std::vector<LevelObject>(9, row), 7);
    // The term, untranslated here, followed directly by the threshold.
    EXPECT_EQ(label.text, "Store/HelpProgress2Stars4450");
    level().ClearLevel(false);
    screen().SetActive(false);
    DealAndSettle(std::vector<LevelObject>(9, row), 8);
    // The text of level 7 must not linger: the label is back at the empty text it was made with.
    EXPECT_EQ(label.text, "");
}

}  // namespace
}  // namespace flow::testing

namespace flow::testing {
namespace {

// Adds a map that starts switched off, so that MapShown turns true only when the window has opened
// it. The opener and the level refer to the same map object.
class NewLocation : public AroundLevel {
  protected:
    /// The object through which the window finds the map, as the map's own screen holds it.
    class Opener : public LevelsOpener {};

    NewLocation() {
        engine::Object& map = scene().Find(core::UI_ROOT)->AddChild("MapWindow");
        map.SetActive(false);
        scene().Create("OpenLevels").Add<Opener>().map = map.ref();
        level().wndMap = map.ref();
    }
    // Hides the Open of the base class, which looks for a window by name; tests of this class get
    // the new-location window instead.
    NewPackOpen& Open() {
        engine::Template window{"NewPackOpen", [](engine::Object& root) {
                                    Window("").build(root);
                                    auto& pack = root.Add<NewPackOpen>();
                                    pack.startWindow = Window("StartLevelWindow");
                                    // The three pictures share a name and are told apart by their
                                    // place in location, which currentPackNumber indexes from 0.
                                    for (int i = 0; i < 3; ++i) {
                                        engine::Object& picture = root.AddChild("Location");
                                        pack.location.push_back(picture.ref());
                                    }
                                    engine::Object& next = root.AddChild("NextButton");
                                    // The buttons get no handler here. The window has to attach to
                                    // them itself, which the click in the last test relies on.
                                    next.Add<engine::Button>();
                                    engine::Object& close = root.AddChild("CloseButton");
                                    close.Add<engine::Button>();
                                }};
        engine::Object* open = manager().AddWindow(window, false);
        Frames(1);
        return *open->Get<NewPackOpen>();
    }
    bool MapShown() const { return level().wndMap->activeSelf(); }
};

TEST_F(NewLocation, NextAfterTheFiftiethLevelOpensTheNextPlacesFirstOpenLevel) {
    DealAndSettle(std::vector<LevelObject>(60, Row({NameCard::Card5Red}, NameCard::Card2Red, {})), 51);
    // Stars on the first 50 levels make level 51 the first one still open.
    std::fill_n(store().stars.begin(), 50, 3);
    NewPackOpen& window = Open();
    // Packs count from 0 and hold 50 levels: (51 - 1) / 50 = 1. The place saved in the store
    // counts from 1, so the same pack is stored as 2.
    EXPECT_EQ(window.currentPackNumber, 1);
    EXPECT_TRUE(window.location[1]->activeSelf());
    EXPECT_FALSE(window.location[0]->activeSelf());
    window.NextLevel();
    RunFor(1);
    EXPECT_EQ(store().next_level, 51);
    EXPECT_EQ(store().location, 2);
    EXPECT_TRUE(MapShown());
    EXPECT_EQ(Windows(), std::vector<std::string>{"StartLevelWindow(Clone)"});
}

TEST_F(NewLocation, AnyOtherButtonSavesTheNewPlaceAndLeavesForTheMap) {
    DealAndSettle(std::vector<LevelObject>(110, Row({NameCard::Card5Red}, NameCard::Card2Red, {})), 101);
    NewPackOpen& window = Open();
    // Level 101 opens the third pack, (101 - 1) / 50 = 2, which is stored as place 3.
    EXPECT_EQ(window.currentPackNumber, 2);
    scene().Find("CloseButton")->Get<engine::Button>()->Click();
    RunFor(1);
    EXPECT_EQ(store().location, 3);
    EXPECT_TRUE(MapShown());
    // Unlike NextLevel, this way out opens no start window over the map.
    EXPECT_TRUE(Windows().empty());
}

}  // namespace
}  // namespace flow::testing
