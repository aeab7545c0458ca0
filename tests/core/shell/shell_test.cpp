// The rate window, the cross-promotion window and the developers' promotion switch.
#include <gmock/gmock.h>

#include "core/menu/shell_fixture.h"
#include "core/shell/debug_testing.h"
#include "core/shell/play_together.h"
#include "core/shell/rate_us.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds each window's content in the shell fixture's scene, taps its buttons or presses back, and
// compares what follows: the links opened, the analytics lines and the windows that appear. The
// fake analytics turns each event it records into one line of text in reports, so a test checks
// the content, number and order of events at once. The fixture's constructor puts that fake in the
// scene before a test builds its window.
class FakeAnalytics : public ShellAnalytics {
  public:
    // These three events leave no line, so they cannot disturb the exact lists the tests compare.
    void AppLaunch() override {}
    void ExitLevelTap() override {}
    void FriendsInvitation() override {}
    void GameStarted() override { reports.emplace_back("started"); }
    void RateAlert(std::string choice) override { reports.push_back("rate alert " + choice); }
    void CustomEvent(std::string eventName, std::string key, std::string value) override {
        reports.push_back(eventName + " " + key + "=" + value);
    }
    std::vector<std::string> reports;
};

class Shell : public ShellTest {
  protected:
    Shell() { analytics = engine::RefTo(scene().Create("Analytics").Add<FakeAnalytics>()); }

    /// The rate window with its two buttons; the win window follows it.
    engine::Ref<RateUs> OpenRate(std::string storeHost = "apps.example.org") {
        const auto fill = [storeHost](engine::Object& popup) {
            auto& rate = popup.Add<RateUs>();
            rate.wndWinner = Window("WinnerLevelWindow");
            rate.storeHost = storeHost;
            AddButton(popup, "RateButton", {0, 0}).onClick.push_back([&rate] { rate.Rate(); });
            AddButton(popup, "LaterButton", {0, -200}).onClick.push_back([&rate] { rate.Exit(true); });
        };
        engine::Object* window = AddWindow(scene(), Window("RateUsWindow", fill), false);
        RunFor(0.5);
        // RateUs sits on the Popup child rather than on the window's root, hence the search.
        return engine::RefTo(*window->FindChild("Popup")->Get<RateUs>());
    }
    int Winners() { return static_cast<int>(scene().FindAll("WinnerLevelWindow(Clone)").size()); }

    engine::Ref<FakeAnalytics> analytics;
};

TEST_F(Shell, TheBackKeyOnTheRateWindowReportsCloseAndStillOpensTheWinWindowOnce) {
    const auto rate = OpenRate();
    Back();
    // The second key press and the touch on LaterButton come after the first press has settled the
    // choice. They must add neither a report nor a second win window.
    Back();
    Touch("LaterButton");
    RunFor(0.5);
    EXPECT_THAT(analytics->reports, ElementsAre("rate alert close"));
    EXPECT_EQ(Winners(), 1);
    EXPECT_FALSE(rate);
}

TEST_F(Shell, RatingOpensTheStoreAppsLinkReportsRateAndOpensTheWinWindow) {
    OpenRate();
    Tap("RateButton");
    Touch("RateButton");
    RunFor(0.5);
    EXPECT_THAT(links.opened, ElementsAre("market://details?id=com.example.patience"));
    EXPECT_THAT(analytics->reports, ElementsAre("rate alert rate"));
    EXPECT_EQ(Winners(), 1);
}

TEST_F(Shell, TheStoreLinkIsTheStoreAppsOnAndroidAskedNativelyAndElseTheStoresWebPage) {
    const auto rate = OpenRate();
    // The market link needs both the android platform and the native flag; with either changed,
    // the link is the web page built from storeHost.
    const struct {
        const char* platform;
        bool native;
        const char* link;
    } cases[] = {
        {"android", true, "market://details?id=com.example.patience"},
        {"android", false, "https://apps.example.org/store/apps/details?id=com.example.patience"},
        {"ios", true, "https://apps.example.org/store/apps/details?id=com.example.patience"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rate->GetAppLink(c.platform, c.native), c.link) << c.platform << " " << c.native;
    // The check uses ios because the native android link contains no host, so clearing the host
    // would not show there.
    rate->storeHost.clear();
    EXPECT_EQ(rate->GetAppLink("ios", true), "") << "without a store host the page is not set";
}

TEST_F(Shell, TheOtherRateButtonOpensTheGameManagersStoreLinkWhenThereIsOne) {
    for (const char* link : {"", "https://apps.example.org/thistledown"}) {
        SCOPED_TRACE(link);
        links.opened.clear();
        manager->googleUrl = link;
        OpenRate()->GoToGoogleStore();
        RunFor(0.5);
        // The first character of link decides: a null character expects no opened link, anything
        // else expects that link alone.
        EXPECT_EQ(links.opened, *link ? std::vector<std::string>{link} : std::vector<std::string>{});
    }
    // Each round adds a win window, whether or not a link was opened.
    EXPECT_EQ(Winners(), 2);
}

TEST_F(Shell, EachCrossPromotionTapOpensItsGamesLinkAndIsReportedAndTheContentsBindingsStay) {
    int bound = 0;
    engine::Object& window = scene().Create("PlayTogetherWindow");
    // The window is inactive while its links and buttons are assigned, and is switched on when
    // they are in place.
    window.SetActive(false);
    auto& together = window.Add<PlayTogether>();
    together.quillhavenURL = "https://apps.example.org/quillhaven";
    engine::Button& quill = AddButton(window, "QuillhavenButton", {-200, 0});
    quill.onClick.push_back([&bound] { ++bound; });
    together.qhBtn = engine::RefTo(quill);
    // No link is set for this game, so its tap is expected in the reports but not among the opened
    // links.
    together.lvBtn = engine::RefTo(AddButton(window, "LanternVoyageButton", {200, 0}));
    window.SetActive(true);
    Frames(1);

    Tap("QuillhavenButton");
    Tap("QuillhavenButton");
    Tap("LanternVoyageButton");
    EXPECT_THAT(links.opened,
                ElementsAre("https://apps.example.org/quillhaven", "https://apps.example.org/quillhaven"));
    EXPECT_THAT(analytics->reports, ElementsAre("PlayOurGames GameName=Quillhaven", "PlayOurGames GameName=Quillhaven",
                                                "PlayOurGames GameName=LanternVoyage"));
    // Both taps on the first button also reach the handler bound before the window was switched
    // on, so PlayTogether must add its own handler and not replace the list.
    EXPECT_EQ(bound, 2);
}

TEST_F(Shell, SettingTheDevelopersFlagOpensOnePromotionPopup) {
    auto& debug = scene().Create("DebugPanel").Add<DebugTesting>();
    debug.actionWindow = Window("ActionWindow");
    debug.flag = true;
    // The flag is set once but three frames run, so a flag that stayed set could open further
    // popups.
    Frames(3);
    EXPECT_FALSE(debug.flag);
    EXPECT_EQ(scene().FindAll("ActionWindow(Clone)").size(), 1u);
    EXPECT_TRUE(GameManager::is_popup);
    EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
}  // namespace core::testing
