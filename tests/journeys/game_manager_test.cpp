// The game manager over a whole run: what it leaves behind when the app ends, and the notices it leaves for the
// player while the app is away, in the language the player chose.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/content_root.h"
#include "core/game/android_notification_system.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "platform/sandbox/sandbox_notices.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

// Both drivers share one data folder, so whatever the first run saves is what the second one
// loads. The inner scope is the app's end: its closing brace destroys the first driver. The
// counter is set to 1 there, so the 0 read later can't just be a value nobody touched.
TEST(GameManagerRun, TheAppsEndResetsThePromotionCounterForTheNextRun) {
    const auto folder = std::filesystem::temp_directory_path() / ("thistledown-manager-" + std::to_string(::getpid()));
    // Leftovers of an earlier process with the same id would otherwise be loaded as the player's
    // data.
    std::filesystem::remove_all(folder);
    app::Options options;
    options.data = folder.string();
    options.offline = true;
    {
        Driver first(options);
        first.Run("wait 2");
        core::SocialManager::Instance->SaveCounterAction(1);
    }
    Driver second(options);
    second.Run("wait 2");
    EXPECT_EQ(second.Run("player")["counter_action"], 0);
    std::filesystem::remove_all(folder);
}

/// The texts of one language, as the game reads them.
std::map<std::string, std::string> Texts(const std::string& language) {
    // A file that can't be opened makes the parse throw, so a missing language fails the test
    // rather than giving an empty map.
    std::ifstream file(app::ContentRoot({}) / "text" / (language + ".json"));
    return json::parse(file).get<std::map<std::string, std::string>>();
}

/// The messages of the notices scheduled so far, oldest first.
std::vector<std::string> ScheduledMessages(const std::filesystem::path& file) {
    std::vector<std::string> messages;
    std::ifstream in(file);
    // Each line is a JSON document of its own. With no file the loop never runs and the list stays
    // empty.
    for (std::string line; std::getline(in, line);) {
        const json notice = json::parse(line);
        // Other events are skipped and take nothing back: a notice scheduled and later cancelled
        // would still be listed.
        if (notice["event"] == "schedule") messages.push_back(notice["message"]);
    }
    return messages;
}

TEST(GameManagerRun, TheLivesAndPromotionNoticesSpeakTheLanguageThatThePlayerChose) {
    for (const char* language : {"English", "Russian", "German"}) {
        SCOPED_TRACE(language);
        // A folder for each language keeps one language's notices out of the next one's list.
        const auto folder = std::filesystem::temp_directory_path() /
                            ("thistledown-notices-" + std::to_string(::getpid()) + "-" + language);
        std::filesystem::remove_all(folder);
        app::Options options;
        options.data = folder.string();
        options.offline = true;
        Driver driver(options);
        // The last step joins the two strings, as in "tap LanguageGerman".
        for (const std::string& step :
             {std::string("wait 3"), std::string("tap Language"), std::string("tap Language") + language})
            ASSERT_TRUE(driver.Run(step)["ok"]) << step;
        // Set before the focus goes, so that the game leaves with lives missing.
        core::SocialManager::Instance->life = 3;
        core::SocialManager::Instance->life_timer = 1200;
        ASSERT_TRUE(driver.Run("focus off")["ok"]);
        ASSERT_TRUE(driver.Run("wait 0.1")["ok"]);
        core::AndroidNotificationSystem* notices = core::GameManager::Instance()->notice.TryGet();
        ASSERT_NE(notices, nullptr);
        notices->ActionNotification(1);
        notices->ActionNotification(2);

        const auto texts = Texts(language);
        std::vector<std::string> expected;
        // The comparison covers order and count: three life notices first, then the promotion
        // notices 1 and 2 asked for above.
        for (const char* term : {"Store/LifeNotification_1", "Store/LifeNotification_1", "Store/LifeNotification_1",
                                 "Store/ActionNotice_1", "Store/ActionNotice_2"}) {
            const auto text = texts.find(term);
            ASSERT_NE(text, texts.end()) << term << " has no " << language << " text";
            expected.push_back(text->second);
        }
        EXPECT_EQ(ScheduledMessages(folder / platform::SandboxNotices::FILE_NAME), expected);
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace playtest
