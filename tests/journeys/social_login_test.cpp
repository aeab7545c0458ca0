// The social login window over the stand-in social network: the log-in button opens the stand-in's sign-in dialog,
// signing in there turns the window's button into a log-out, and the back key closes the window. With
// THISTLEDOWN_SHOTS set to a folder, the pictures are kept there for a person to look at.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/settings.h"
#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "online/network_api.h"
#include "scene/windows/social_login_window.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// Drives the social login by taps and the back key, then checks the result at several levels: the
// objects listed by the "scene" command, the scene's clock, the player-state store, and the log
// and event files. Each test starts its own Driver over the fixture's emptied folder and goes from
// the start menu to the window and from there to the dialog. That order matters, because each
// button exists only once the step before it is done. Waits between the commands give windows and
// logins time to finish before they are read.
class SocialLoginJourney : public ::testing::Test {
  protected:
    SocialLoginJourney() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-social-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.seed = 7;
        // Without the variable, the pictures go to the test's own folder and are deleted with it;
        // a folder named by the variable is left in place.
        const char* kept = std::getenv("THISTLEDOWN_SHOTS");
        shots_ = kept ? std::filesystem::path(kept) : folder_;
    }
    ~SocialLoginJourney() override { std::filesystem::remove_all(folder_); }

    void Shot(Driver& driver, const std::string& name) {
        const auto file = shots_ / (name + ".png");
        ASSERT_TRUE(driver.Run("shot " + file.string())["ok"]);
        // A PNG of a nearly blank screen compresses to very little, so the size serves as a rough
        // sign that something was drawn.
        EXPECT_GT(std::filesystem::file_size(file), 10'000u);
    }
    // Returns a copy of the first object of that name, or JSON null when there is none. Reading
    // "tappable" from that null gives null again, so a check on a missing button fails without
    // throwing.
    static json Find(Driver& driver, const std::string& name) {
        const json scene = driver.Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == name) return object;
        return nullptr;
    }
    // A file that is missing or empty gives an empty string, which fails a HasSubstr check but
    // passes a negated one.
    std::string DataFile(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(folder_ / name).rdbuf();
        return text.str();
    }

    std::filesystem::path folder_, shots_;
    app::Options options_;
};

TEST_F(SocialLoginJourney, SigningInOnTheStandInsDialogTurnsTheWindowsButtonIntoALogOut) {
    Driver driver(options_);
    driver.Run("wait 2");
    // The start menu's log-in button opens the window.
    ASSERT_TRUE(driver.Run("tap LogInButton")["ok"]);
    driver.Run("wait 0.6");
    EXPECT_NE(Find(driver, "SocialLogInButton"), nullptr);
    EXPECT_EQ(Find(driver, "SocialLogOutButton"), nullptr);
    Shot(driver, "social_login_window");

    ASSERT_TRUE(driver.Run("tap SocialLogInButton")["ok"]);
    driver.Run("wait 0.3");
    EXPECT_EQ(Find(driver, "SignInButton")["tappable"], true);
    EXPECT_EQ(driver.app().scene().clock().timeScale(), 0) << "the game stands still under the network's screen";
    Shot(driver, "social_sign_in_dialog");
    // The window beneath takes no tap while the dialog is up.
    EXPECT_FALSE(driver.Run("tap SocialLogInButton")["ok"]);

    ASSERT_TRUE(driver.Run("tap SignInButton")["ok"]);
    driver.Run("wait 0.5");
    EXPECT_EQ(Find(driver, "SignInDialog"), nullptr);
    EXPECT_EQ(Find(driver, "SocialLogInButton"), nullptr);
    EXPECT_EQ(Find(driver, "SocialLogOutButton")["tappable"], true);
    Shot(driver, "social_login_window_signed_in");

    // The back key closes the window and leaves the start menu.
    driver.Run("back");
    driver.Run("wait 0.6");
    EXPECT_EQ(Find(driver, "SocialLoginWindow(Clone)"), nullptr);
    EXPECT_NE(Find(driver, "StartGameWindow"), nullptr);
    // One press closes one layer only. Had the key also reached the start menu, the game could
    // have been asked to quit.
    EXPECT_FALSE(driver.app().QuitRequested());

    // The game server took the social id as the account, and the login after it brought the friends in.
    driver.Run("wait 2");
    const core::SocialManager& store = *core::SocialManager::Instance;
    EXPECT_EQ(store.UserId, "7100000000000001");
    EXPECT_EQ(store.socialNet, "Facebook");
    EXPECT_EQ(store.SocialData.count("7100000000000004"), 1u);
    EXPECT_EQ(store.OwnProfile()->FirstName, "Rowan");

    // What the stand-ins would have sent is in the data folder, and no log line holds a secret of the settings.
    EXPECT_THAT(DataFile("social.jsonl"), HasSubstr(R"("event":"signedIn")"));
    EXPECT_THAT(DataFile("devtodev.jsonl"), HasSubstr(R"("name":"App launch")"));
    EXPECT_THAT(DataFile("gameanalytics.jsonl"), HasSubstr(R"("name":"App_launch")"));
    const core::Settings& settings = driver.app().settings();
    const json log = driver.Run("log");
    // With an empty log the loops below would check nothing and still pass.
    ASSERT_FALSE(log["lines"].empty());
    // The key is read after the login, so it is the one in use at this point of the run; the
    // others come from the settings.
    std::vector<std::string> secrets{online::NetworkApi::Instance->AuthKey};
    for (const char* key : {"server.app_secret", "server.key", "server.iv", "store.password", "store.salt",
                            "analytics.devtodev_secret_key"})
        secrets.push_back(settings.String(key));
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        // Every string contains the empty one, so an unset secret would make each check below fail
        // with a misleading message.
        ASSERT_FALSE(secret.empty());
        for (const auto& line : log["lines"]) {
            EXPECT_THAT(line["text"].get<std::string>(), Not(HasSubstr(secret)));
            EXPECT_NE(line["type"], "error") << line["text"];
        }
        // This negated check would also pass on a missing file; the "App launch" check above is
        // what shows that the file has content.
        EXPECT_THAT(DataFile("devtodev.jsonl"), Not(HasSubstr(secret)));
    }
}

TEST_F(SocialLoginJourney, TheBackKeyCancelsTheDialogAndLeavesTheWindowOpen) {
    Driver driver(options_);
    driver.Run("wait 2");
    ASSERT_TRUE(driver.Run("tap LogInButton")["ok"]);
    driver.Run("wait 0.6");
    ASSERT_TRUE(driver.Run("tap SocialLogInButton")["ok"]);
    driver.Run("wait 0.3");
    // With both the dialog and the window open, the key must go to the dialog alone.
    driver.Run("back");
    driver.Run("wait 0.5");
    EXPECT_EQ(Find(driver, "SignInDialog"), nullptr);
    EXPECT_NE(Find(driver, "SocialLoginWindow(Clone)"), nullptr);
    EXPECT_EQ(Find(driver, "SocialLogInButton")["tappable"], true);
    // Cancelling has to set the clock going again, just as signing in does, or the window beneath
    // would stay frozen.
    EXPECT_EQ(driver.app().scene().clock().timeScale(), 1);
    bool cancelled = false;
    const json log = driver.Run("log");
    // The text must match the whole line, and one such line anywhere in the log is enough.
    for (const auto& line : log["lines"])
        cancelled = cancelled || line["text"] == "User cancelled login";
    EXPECT_TRUE(cancelled);
}

TEST_F(SocialLoginJourney, EveryTextOfTheWindowAndTheDialogFitsItsBoxInEachLanguage) {
    Driver driver(options_);
    driver.Run("wait 2");
    engine::Scene& scene = driver.app().scene();
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        // The language is set before the window opens, so both the window and the dialog are built
        // in it.
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(language));
        ASSERT_TRUE(driver.Run("tap LogInButton")["ok"]);
        driver.Run("wait 0.6");
        ASSERT_TRUE(driver.Run("tap SocialLogInButton")["ok"]);
        driver.Run("wait 0.3");
        // The language in the name keeps the second pass from overwriting the first one's picture.
        Shot(driver, std::string("social_sign_in_dialog_") + language);
        // The dialog lies over the window without closing it, so both roots are in the scene and
        // can be checked in one pass.
        for (const char* root : {"SocialLoginWindow(Clone)", "SignInDialog"})
            for (const engine::Label* label : scene.Find(root)->GetAllInChildren<engine::Label>(true)) {
                SCOPED_TRACE(label->object().name() + ": " + label->ShownText());
                EXPECT_TRUE(label->key.empty() || label->ShownText() != label->key) << "a raw term";
                // A limit of 0 means no limit; any other must be kept exactly, without a margin.
                EXPECT_TRUE(label->maxWidth == 0 || label->Layout().Width() <= label->maxWidth);
                EXPECT_TRUE(label->maxHeight == 0 || label->Layout().Height() <= label->maxHeight);
            }
        // The dialog is cancelled first and the key then closes the window. The next language
        // needs the start menu uncovered, since its first step is to tap LogInButton there.
        driver.Run("tap SignInCancelButton");
        driver.Run("back");
        driver.Run("wait 0.6");
        ASSERT_EQ(scene.Find("SocialLoginWindow(Clone)"), nullptr);
    }
}

}  // namespace
}  // namespace playtest
