// The game manager: the start gate, focus and the lives notices, the promotion notices of a first install, gold
// after a select, the location of the next level and the failed-attempts counter.
#include "core/game/game_manager.h"

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/android_notification_system.h"
#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "engine/engine_fixture.h"
#include "engine/localization/localization.h"
#include "engine/localization/localization_store.h"
#include "engine/widgets/drawing/label.h"
#include "platform/memory_store.h"
#include "platform/services.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a GameManager through simulated frames in a small scene and checks what comes out: window
// visibility, the interface language, the local notices asked for, label texts and stored keys.
// The fixture installs the platform fakes first, then builds the store object, and switches the
// manager's object on last, once its fields are filled. A test then changes the store's fields,
// the login flag or the focus, runs a frame and reads the recorders. GameServer::IsLoggedIn is
// static, so the tests that loop over logins lower it again at the end of each pass.
constexpr double DAY = 24 * 60 * 60;

/// Writes down what it is asked: "schedule <id> <delay> <message>" and "cancel <id>"; refuses when told to.
class RecordingNotices : public platform::Notices {
  public:
    void Schedule(const platform::LocalNotice& notice) override {
        // Throws before recording, so a refused notice leaves no entry in scheduled.
        if (refuse) throw platform::NoticeError("no permission");
        scheduled.push_back(notice);
    }
    void Cancel(int id) override { cancelled.push_back(id); }
    // Reduces the recorded notices to their delays in the order they were asked, so one vector
    // comparison checks a whole schedule.
    std::vector<double> Delays() const {
        std::vector<double> delays;
        for (const auto& notice : scheduled)
            delays.push_back(notice.delaySeconds);
        return delays;
    }
    std::vector<platform::LocalNotice> scheduled;
    std::vector<int> cancelled;
    bool refuse = false;
};

class Launches : public AppAnalytics {
  public:
    void AppLaunch() override { ++launches; }
    void ExitLevelTap() override {}
    void FriendsInvitation() override {}
    int launches = 0;
};

class GameManagerTest : public engine::testing::EngineTest {
  protected:
    GameManagerTest() {
        services_.secure = &secure;
        services_.clock = &clock;
        services_.random = &random;
        services_.notices = &notices;
        services_.app.systemLanguage = "Russian";
        install_.emplace(services_);
        engine::Localization::Instance().AddLanguage("English", {});
        engine::Localization::Instance().AddLanguage("Russian", {});
        engine::Localization::Instance().AddLanguage("German", {});
        engine::LocalizationStore::Instance().AddLanguage("English",
                                                          {{"Store/LifeNotification_1", "Your lives are back!"},
                                                           {"Store/ActionNotice_1", "A present is waiting"},
                                                           {"Store/ActionNotice_2", "The sale ends soon"}});

        scene.Create("EventManager").Add<EventManager>();
        // The store's own start-up stays off: these tests set its fields by hand.
        engine::Object& storeObject = scene.Create("SocialManager");
        // With the object off, the component can be disabled before it would start; switching the
        // object on again leaves it present but disabled.
        storeObject.SetActive(false);
        storeObject.Add<SocialManager>().SetEnabled(false);
        storeObject.SetActive(true);
        store = engine::RefTo(*SocialManager::Instance);
        // Five lives is the neutral state: losing focus schedules nothing until a test lowers the
        // number.
        store->life = 5;
        store->life_timer = 0;

        loading = scene.Create("LoadingWindow").ref();
        menu = scene.Create("StartGameWindow").ref();
        menu->SetActive(false);
        engine::Object& managerObject = scene.Create("GameManager");
        // The object stays off until the windows and analytics are set, so the manager finds them
        // at its start, when it reports the launch.
        managerObject.SetActive(false);
        managerObject.Add<AndroidNotificationSystem>();
        GameManager& created = managerObject.Add<GameManager>();
        created.loadWnd = loading;
        created.startGameWnd = menu;
        launches = engine::RefTo(scene.Create("Analytics").Add<Launches>());
        created.analytics = launches;
        managerObject.SetActive(true);
        manager = engine::RefTo(created);
        Frames(1);
    }
    // Ends the scene while the services and the fakes still exist; members are destroyed after
    // this body.
    ~GameManagerTest() override { scene.End(); }

    // Passes a focus change through the scene's input and runs the frame that delivers it. The
    // changed flag is raised on each call, so a loop may pass the same value several times.
    void Focus(bool focused) {
        scene.input().focusChanged = true;
        scene.input().focused = focused;
        Frames(1);
    }
    // Slot 0 takes the code under test and slot 1 keeps code "0", so a Beginner type in the second
    // place shows that the type may come from either slot while the code comes from the first.
    void SetPromotions(std::string code, TypeAction first, TypeAction second) {
        store->ActionData["0"].Code = std::move(code);
        store->ActionData["0"].type = first;
        store->ActionData["1"].Code = "0";
        store->ActionData["1"].type = second;
    }
    // Raises the static flag and runs a frame in which the manager notices it by itself.
    void LogIn() {
        GameServer::IsLoggedIn = true;
        Frames(1);
    }

    platform::MemoryStore secure;
    // The half second tests that GetCurrentDate drops the fraction: the result is 1'798'761'600,
    // not the 601 that rounding up would give.
    platform::ManualClock clock{1'798'761'600.5};
    // A fixed seed repeats the same draws on each run.
    platform::Random random{11};
    RecordingNotices notices;
    engine::Ref<SocialManager> store;
    engine::Ref<GameManager> manager;
    engine::Ref<Launches> launches;
    engine::Ref<engine::Object> loading, menu;

  private:
    // Declared after the fakes it points at, so it is destroyed before them.
    platform::Services services_;
    // Optional because the installation has to wait for the constructor body to fill services_; a
    // plain member would be built before that body runs.
    std::optional<platform::Services::Install> install_;
};

TEST_F(GameManagerTest, IsReachedOnceStartedAndReportsTheLaunchWithTheClockInWholeSeconds) {
    EXPECT_EQ(GameManager::Instance(), manager.Get());
    EXPECT_EQ(launches->launches, 1);
    EXPECT_EQ(GameManager::GetCurrentDate(), 1'798'761'600);
    EXPECT_FALSE(GameManager::isDEBUG);
}

TEST_F(GameManagerTest, TheGateSwapsTheLoadingWindowForTheStartMenuOnceTheFirstLoginIsHandled) {
    // Several frames without a login show that time alone does not open the gate.
    Frames(5);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(menu->activeSelf());

    LogIn();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_TRUE(manager->isLogged);

    // Later logins drop and raise the flag again; the gate stays open and does not run again.
    menu->SetActive(false);
    GameServer::IsLoggedIn = false;
    // The manager has to see the flag down for a frame, or the next LogIn would not be a new rise.
    Frames(1);
    LogIn();
    // The menu was hidden by hand above, so a second run of the gate would have shown it again.
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(GameManagerTest, TheInterfaceTakesTheSystemLanguageWhenItKnowsItElseEnglish) {
    const struct {
        const char* system;
        const char* shown;
        bool exists;
    } cases[] = {{"Russian", "Russian", true}, {"Klingon", "English", false}, {"", "English", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Lowering isLogged lets the login handling run again for each case, and clearing
        // language_exists keeps the true of the Russian case out of the next one.
        manager->isLogged = false;
        manager->language_exists = false;
        // German is neither a system language nor the fallback here, so the language found
        // afterwards was set by this login.
        engine::Localization::Instance().SetLanguage("German");
        platform::Services::Current().app.systemLanguage = c.system;
        LogIn();
        EXPECT_EQ(engine::Localization::Instance().language(), c.shown);
        // The raw system name is kept even when the interface falls back: "Klingon" stays in
        // my_language while English is shown.
        EXPECT_EQ(manager->my_language, c.system);
        EXPECT_EQ(manager->language_exists, c.exists);
        GameServer::IsLoggedIn = false;
    }
}

// The cases vary the code in slot 0, the types in both slots and the stored mark. The first one
// expects delays of 4 * 86400 = 345600 s and 6 * 86400 = 518400 s; a mark of 1 stops the same
// promotion from scheduling anything.
TEST_F(GameManagerTest, AFirstInstallSchedulesTheBeginnersPromotionNoticesOnceAndOnlyForABeginnersPromotion) {
    const struct {
        const char* code;
        TypeAction first, second;
        int markBefore;
        std::vector<double> delays;
    } cases[] = {
        {"104", TypeAction::Beginner, TypeAction::Normal, 0, {4 * DAY, 6 * DAY}},
        {"104", TypeAction::Normal, TypeAction::Beginner, 0, {4 * DAY, 6 * DAY}},
        {"104", TypeAction::Normal, TypeAction::Normal, 0, {}},
        {"0", TypeAction::Beginner, TypeAction::Beginner, 0, {}},
        {"104", TypeAction::Beginner, TypeAction::Normal, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << static_cast<int>(c.first) << static_cast<int>(c.second));
        // Without this the cases that expect no notices would still find those of the earlier
        // ones.
        notices.scheduled.clear();
        manager->isLogged = false;
        // The previous login left the mark at 1, which would block this case, so it is written
        // afresh.
        secure.SetInt(GameManager::BEGINNER_NOTICE_KEY, c.markBefore);
        SetPromotions(c.code, c.first, c.second);
        LogIn();
        EXPECT_EQ(notices.Delays(), c.delays);
        // The mark is set even when nothing was scheduled, so a first login without a beginners'
        // promotion uses up the chance for later ones.
        EXPECT_EQ(secure.GetInt(GameManager::BEGINNER_NOTICE_KEY), 1);
        GameServer::IsLoggedIn = false;
    }
}

TEST_F(GameManagerTest, PromotionNoticesCarryTheirTextsAndTheBellAndAreNotStored) {
    SetPromotions("102", TypeAction::Beginner, TypeAction::Normal);
    LogIn();
    ASSERT_EQ(notices.scheduled.size(), 2u);
    EXPECT_EQ(notices.scheduled[0].message, "A present is waiting");
    EXPECT_EQ(notices.scheduled[1].message, "The sale ends soon");
    for (const auto& notice : notices.scheduled) {
        EXPECT_EQ(notice.smallIcon, platform::NoticeIcon::Bell);
        EXPECT_EQ(notice.smallIconColor, (engine::Color{0, 0.6f, 1, 1}));
        EXPECT_EQ(notice.ticker, "Ticker");
        EXPECT_EQ(notice.largeIcon, "app_icon");
        EXPECT_TRUE(notice.sound && notice.vibrate && notice.lights);
    }
    // The lives notices store their ids under keys like this one to be cancelled later; the
    // promotion notices leave it unwritten.
    EXPECT_FALSE(secure.HasKey("lifeNoticeId_1"));
}

// The first notice waits for life_timer and the others for one and two days: 1200, 86400 and
// 172800 s. Their ids go into the secure store, which is what lets the return to focus cancel
// exactly these three.
TEST_F(GameManagerTest, LeavingWithLivesMissingSchedulesThreeLivesNoticesAndComingBackCancelsThem) {
    store->life = 3;
    store->life_timer = 1200;
    Focus(false);
    EXPECT_EQ(notices.Delays(), (std::vector<double>{1200, DAY, 2 * DAY}));
    std::vector<int> ids;
    for (std::string_view key : AndroidNotificationSystem::LIFE_NOTICE_KEYS)
        ids.push_back(secure.GetInt(key));
    // One index runs through both lists, so the keys must be filled in the order the notices are
    // scheduled.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(notices.scheduled[i].id, ids[i]);
        EXPECT_EQ(notices.scheduled[i].message, "Your lives are back!");
        EXPECT_EQ(notices.scheduled[i].smallIcon, platform::NoticeIcon::Heart);
        EXPECT_GE(ids[i], 0);
    }
    EXPECT_THAT(notices.cancelled, IsEmpty());  // no ids were stored before

    Focus(true);
    EXPECT_EQ(notices.cancelled, ids);
    // Leaving again cancels the old three before drawing new ids.
    Focus(false);
    // The ids stay stored after the first cancel, so the same three are cancelled twice: 3 + 3 =
    // 6.
    EXPECT_EQ(notices.cancelled.size(), 6u);
    EXPECT_EQ(notices.scheduled.size(), 6u);
}

TEST_F(GameManagerTest, LeavingWithFullLivesOrBeforeTheLivesAreLoadedSchedulesAndCancelsNothing) {
    // With an id stored there is something to cancel, so an empty list means that the cancel was
    // skipped, not that no id was found.
    secure.SetInt("lifeNoticeId_1", 12);
    // Five is full and six is above it. Minus one means not loaded yet and must not be taken for
    // fewer than five.
    for (int lives : {5, 6, -1}) {
        store->life = lives;
        Focus(false);
        EXPECT_THAT(notices.scheduled, IsEmpty()) << lives;
        EXPECT_THAT(notices.cancelled, IsEmpty()) << lives;
    }
}

TEST_F(GameManagerTest, ARefusedLivesNoticeIsLoggedAndTheOthersAreStillAsked) {
    std::vector<std::string> warnings;
    const int id = engine::Log::AddHandler([&](engine::LogType type, std::string_view text) {
        if (type == engine::LogType::Warning) warnings.emplace_back(text);
    });
    // Each Schedule now throws; three warnings mean that the error is caught for each notice and
    // not once around all of them.
    notices.refuse = true;
    store->life = 0;
    // 1799 s is 29 minutes and 59 seconds, printed as 00:29:59. From a day up a day count leads,
    // so two days print as 2.00:00:00.
    store->life_timer = 1799;
    Focus(false);
    // The handler holds a reference to a local, so it is removed before an assertion can leave the
    // test.
    engine::Log::RemoveHandler(id);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "<color=orange> AndroidNotificationSystem.LifeNotification(TimeSpan 00:29:59, int " +
                               std::to_string(secure.GetInt("lifeNoticeId_1")) + ") no permission </color>");
    EXPECT_THAT(warnings[2], ::testing::HasSubstr("TimeSpan 2.00:00:00"));
}

// The window is due at exactly 1. The case with 0 follows a due one, so it also shows that the
// flag is lowered again.
TEST_F(GameManagerTest, ComingBackMarksThePromotionWindowDueWhenTheCounterHasReachedIt) {
    const struct {
        int counter;
        bool due;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        store->counter_action = c.counter;
        Focus(true);
        EXPECT_EQ(GameManager::is_action, c.due) << c.counter;
    }
}

TEST_F(GameManagerTest, ASelectShowsGoldInTheFirstGoldLabelOnShowUnlessGoldIsBeingFetched) {
    auto& map = scene.Create("MapMoneyLabel").Add<engine::Label>("7");
    auto& locations = scene.Create("LocationsMoneyLabel").Add<engine::Label>("7");
    // Minus one marks gold as still being fetched; the label keeps its "7" instead of showing -1.
    store->gold = -1;
    EventManager::TriggerEvent(scene, ServerResultEvent::SelectData_done);
    EXPECT_EQ(map.text, "7");
    store->gold = 42;
    EventManager::TriggerEvent(scene, ServerResultEvent::SelectData_done);
    EXPECT_EQ(map.text, "42");
    EXPECT_EQ(locations.text, "7");
    // With the first label hidden, the next one in line gets the gold.
    map.object().SetActive(false);
    EventManager::TriggerEvent(scene, ServerResultEvent::SelectData_done);
    EXPECT_EQ(locations.text, "42");
}

TEST_F(GameManagerTest, TheLocationIsTheNextLevelDividedByFiftyRoundedUp) {
    // The steps lie at multiples of 50: 50 / 50 gives 1, 51 / 50 = 1.02 gives 2, 499 / 50 = 9.98
    // gives 10, and 0 stays 0.
    const struct { int next, location; } cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {499, 10}};
    // Packs of 20 would put level 51 in location 3 instead of 2, so the cases can tell the two
    // rules apart.
    manager->levelsInPack = 20;  // not what the location goes by
    for (const auto& c : cases) {
        store->next_level = c.next;
        manager->GetLocation();
        EXPECT_EQ(store->location, c.location) << c.next;
    }
}

TEST_F(GameManagerTest, TheFailedAttemptsCounterLivesInTheEncryptedStoreAndReadsZeroWhenMissing) {
    EXPECT_FALSE(secure.HasKey("numberFailedAttempts"));
    EXPECT_EQ(manager->numberFailedAttempts(), 0);
    // Reading a missing counter also writes it, so the getter changes the store.
    EXPECT_TRUE(secure.HasKey("numberFailedAttempts"));
    manager->SetNumberFailedAttempts(3);
    EXPECT_EQ(secure.GetInt("numberFailedAttempts"), 3);
    EXPECT_EQ(manager->numberFailedAttempts(), 3);
}

}  // namespace
}  // namespace core::testing
