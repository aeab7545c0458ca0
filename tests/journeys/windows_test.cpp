// The game opens past its loading window, its windows are drawn from the shared theme, and a promotion's badge reads
// in the player's language. With THISTLEDOWN_SHOTS set to a folder, the pictures are kept there for a person to
// look at.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/content_root.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "scene/map/meta_windows.h"
#include "scene/theme/badge.h"
#include "scene/theme/button.h"
#include "scene/theme/window_frame.h"
#include "shop/promotion_action_activate.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

// Each test starts from an empty data folder and builds its own Driver from options_. The driver
// is a local of the test body, so it is gone before the fixture's destructor removes the folder
// beneath it.
class Windows : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes running side by side apart. The
    // folder is also removed first, since an id can come round again and saved data left under it
    // would change the start-up.
    Windows() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-windows-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.offline = true;
        options_.seed = 7;
        // When the variable is unset, the pictures go into the data folder and disappear with it
        // in the destructor. When it is set, they lie outside that folder and outlive the test.
        const char* kept = std::getenv("THISTLEDOWN_SHOTS");
        shots_ = kept ? std::filesystem::path(kept) : folder_;
    }
    ~Windows() override { std::filesystem::remove_all(folder_); }

    /// Photographs the frame and checks that something was painted.
    void Shot(Driver& driver, const std::string& name) {
        const auto file = shots_ / (name + ".png");
        // A failed ASSERT returns from this helper, not from the calling test. It still has to
        // come before the size check, because file_size throws when the file does not exist.
        ASSERT_TRUE(driver.Run("shot " + file.string())["ok"]);
        // The size stands in for the content: a flat, empty frame compresses to very little as a
        // PNG, so a file above 10,000 bytes has detail in it.
        EXPECT_GT(std::filesystem::file_size(file), 10'000u);
    }
    /// The first active object of the name, or at the path.
    static json Find(Driver& driver, const std::string& nameOrPath) {
        // Each call takes a new snapshot of the scene, so a result held across a "wait" describes
        // the earlier moment.
        const json scene = driver.Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == nameOrPath || object["path"] == nameOrPath) return object;
        // This gives a JSON null, which the tests compare with nullptr to say that an object is
        // absent. Indexing the returned null with a key gives another null, so an expectation on a
        // missing object fails as a comparison and does not crash.
        return nullptr;
    }

    std::filesystem::path folder_, shots_;
    app::Options options_;
};

TEST_F(Windows, OfflineTheLoadingWindowGivesWayOnceTheStartUpHasSetThePlayerUp) {
    Driver driver(options_);
    EXPECT_NE(Find(driver, "LoadingWindow"), nullptr);
    // A tap while loading lands on the loading window and goes no further.
    EXPECT_TRUE(driver.Run("tap LoadingWindow")["ok"]);
    driver.Run("wait 2");
    EXPECT_EQ(Find(driver, "LoadingWindow"), nullptr);
    // The log is read after the wait, so it also covers the start-up that took place behind the
    // loading window.
    const json log = driver.Run("log");
    for (const auto& line : log["lines"])
        EXPECT_NE(line["type"], "error") << line["text"];
}

TEST_F(Windows, AServiceMessageDropsInWithItsTextInEveryLanguageAndGoesByItself) {
    const struct {
        const char* language;
        const char* code;
        const char* shown;
    } cases[] = {
        {"English", "error_buy", "The shop is not available right now."},
        {"Russian", "error_give", "Зарабатывание золотых слитков недоступно!"},
    };
    Driver driver(options_);
    driver.Run("wait 2");
    // Both cases share one driver, so the second message also shows that the first left nothing
    // behind that blocks it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(c.language));
        core::SocialManager::Instance->ServicesMessage(c.code);
        driver.Run("wait 0.5");
        EXPECT_EQ(Find(driver, "Message")["text"], c.shown);
        const auto* label = driver.app().scene().Find("Message")->Get<engine::Label>();
        // The translated text differs in length from language to language, so the laid-out size is
        // held against the label's own limits as well as the wording.
        EXPECT_LE(label->Layout().Width(), label->maxWidth);
        EXPECT_LE(label->Layout().Height(), label->maxHeight);
        // Half a second after the call the drop must be over, with the popup at rest at height 0.
        // The blocker must be taking the taps meanwhile.
        EXPECT_EQ(Find(driver, "Popup")["y"], 0);
        EXPECT_EQ(Find(driver, "Blocker")["tappable"], true);
        Shot(driver, std::string("services_message_") + c.language);
        // With the 0.5 seconds above, this makes 2.9 seconds of waiting, by which time the message
        // must have closed without a tap.
        driver.Run("wait 2.4");
        EXPECT_EQ(Find(driver, "ServicesMessageWindow(Clone)"), nullptr);
        // The flag is static and outlives the window, so the window's disappearance alone does not
        // prove that it was cleared.
        EXPECT_FALSE(core::GameManager::is_popup);
    }
}

TEST_F(Windows, APromotionBadgeNamesItsSetAndItsPriceInTheLanguageOfTheGame) {
    // These are indexes into the Koefs of a promotion, one for a set and one for a gold lot.
    constexpr int SENSIBLE_APPROACH = 9;
    constexpr int BIGGEST_GOLD_LOT = 0;
    Driver driver(options_);
    driver.Run("wait 2");
    core::SocialManager& player = *core::SocialManager::Instance;
    // One driver serves the three languages, so each pass replaces both promotion slots first.
    // Otherwise the second pass would start with the beginner promotion that the first left in
    // slot 0.
    for (const char* language : {"English", "Russian", "German"}) {
        SCOPED_TRACE(language);
        // The expected wording is read straight from the language's text file, so it does not
        // depend on the Localization object that the badge uses.
        std::ifstream file(app::ContentRoot({}) / "text" / (std::string(language) + ".json"));
        const auto texts = json::parse(file).get<std::map<std::string, std::string>>();
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(language));
        // Opens the promotion window for a slot, reads the badge and closes the window again. The
        // wait at the end lets the closing finish, so that the next search by name cannot meet the
        // previous window's label.
        const auto badgeInfo = [&](bool beginner, int slot) {
            engine::Object* window =
                core::AddWindow(driver.app().scene(), scene::ActionWindowTemplate(beginner), false);
            window->Get<shop::ActionActivate>()->Init(slot);
            std::string shown = driver.app().scene().Find("ActionInfoStartWnd")->Get<engine::Label>()->ShownText();
            window->Get<core::WindowAnimation>()->CloseWindow(false);
            driver.Run("wait 0.5");
            return shown;
        };

        // One set cheaper: the badge names the set.
        player.ActionData["0"] = {};
        player.ActionData["0"].Code = "0";
        player.ActionData["1"] = {};
        player.ActionData["1"].Code = "102";
        player.ActionData["1"].Koefs[SENSIBLE_APPROACH] = 0.7f;
        const auto setName = texts.find("Store/SensibleApproach");
        ASSERT_NE(setName, texts.end());
        EXPECT_EQ(badgeInfo(false, 1), setName->second);

        // The new players' gold lot cheaper: the badge says what it costs now.
        player.ActionData["1"].Code = "0";
        player.ActionData["0"].Code = "104";
        player.ActionData["0"].type = core::TypeAction::Beginner;
        player.ActionData["0"].Koefs[BIGGEST_GOLD_LOT] = 0.8f;
        const auto info = texts.find("Store/ActionInfo");
        ASSERT_NE(info, texts.end());
        // The price itself is not pinned down. The shown text must begin with whatever precedes
        // the placeholder, be longer than that, and no longer contain "{money}". If the text had
        // no placeholder, find would give npos, `before` would be the whole text, and a badge
        // showing just that text would fail the length check.
        const std::string before = info->second.substr(0, info->second.find("{money}"));
        const std::string shown = badgeInfo(true, 0);
        EXPECT_THAT(shown, ::testing::StartsWith(before));
        EXPECT_GT(shown.size(), before.size());
        EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr("{money}")));
    }
}

/// A window as the level windows will build theirs: a title, a count, body text and two buttons.
void BuildSample(engine::Object& root) {
    using namespace scene::theme;
    WindowLook look;
    look.size = {960, 1040};
    look.title = Words::Text("Level 12");
    const WindowParts parts = BuildWindowFrame(root, look);
    AddLabel(parts.content, "Goal", Words::Text("Free all three fairies and clear two blue cards."), TextStyle::Body,
             50, {parts.contentSize.x, 200})
        .object()
        .SetLocalPosition({0, 250, 0});
    AddBadge(parts.content, "Lives", "5").object.SetLocalPosition({0, 60, 0});
    AddButton(parts.content, "PlayButton", ButtonStyle::Main, Words::Text("Play"))
        .object()
        .SetLocalPosition({0, -130, 0});
    engine::Button& later = AddButton(parts.content, "LaterButton", ButtonStyle::Other, Words::Text("Later"));
    later.object().SetLocalPosition({0, -300, 0});
    // The button stays visible in the window but disabled, which the test below reads back as
    // "enabled" being false.
    later.isEnabled = false;
}

TEST_F(Windows, AThemedWindowHasItsFrameRibbonCloseButtonAndButtonsThatTakeTaps) {
    Driver driver(options_);
    engine::Scene& scene = driver.app().scene();
    // The window enters the scene as "SampleWindow(Clone)", the template's name with a suffix, and
    // the searches below have to use that form.
    ASSERT_NE(core::AddWindow(scene, {"SampleWindow", BuildSample}, false), nullptr);
    driver.Run("wait 0.5");
    EXPECT_EQ(Find(driver, "UI Root/SampleWindow(Clone)/Popup/Panel/Ribbon/Title")["text"], "Level 12");
    EXPECT_EQ(Find(driver, "Frame")["sprite"], "window_frame");
    EXPECT_EQ(Find(driver, "CloseButton")["tappable"], true);
    EXPECT_EQ(Find(driver, "PlayButton")["tappable"], true);
    EXPECT_EQ(Find(driver, "LaterButton")["enabled"], false);
    Shot(driver, "sample_window");

    scene.Find("SampleWindow(Clone)")->Get<core::WindowAnimation>()->CloseWindow(false);
    // The wait stops partway through the closing: the window is still there to be photographed,
    // but its buttons must already refuse taps. Another 0.3 seconds later it must be gone.
    driver.Run("wait 0.2");
    EXPECT_THAT(driver.Run("tap PlayButton")["error"].get<std::string>(), ::testing::HasSubstr("takes no taps"));
    Shot(driver, "sample_window_closing");
    driver.Run("wait 0.3");
    EXPECT_EQ(Find(driver, "SampleWindow(Clone)"), nullptr);
}

}  // namespace
}  // namespace playtest
