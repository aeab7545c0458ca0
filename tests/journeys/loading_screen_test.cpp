// The game starts without a display and shows its loading screen, drawn from the baked art.
#include <gmock/gmock.h>

#include <filesystem>

#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

class Journey : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes that run at once apart. Whatever an earlier
    // process with the same id left there is removed first, so no test starts from old saved data.
    Journey() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-journey-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.offline = true;
        options_.seed = 7;
    }
    // Each test holds its Driver as a local, so the game is gone before its folder is deleted.
    ~Journey() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    app::Options options_;
};

// Gives a copy of the first object with this name, or a JSON null if there is none. That null
// equals nullptr, and reading "sprite" from it gives null again, so a missing object fails a check
// instead of crashing the test.
json FindObject(const json& scene, const std::string& name) {
    for (const auto& object : scene["objects"])
        if (object["name"] == name) return object;
    return nullptr;
}

TEST_F(Journey, TheLoadingScreenShowsTheMeadowTheTitleAndATurningSeed) {
    Driver driver(options_);
    const json first = driver.Run("scene");
    ASSERT_TRUE(first["ok"]);
    EXPECT_EQ(FindObject(first, "Background")["sprite"], "loading_background");
    EXPECT_EQ(FindObject(first, "Title")["sprite"], "title_logo");
    ASSERT_TRUE(driver.Run("wait 0.5")["ok"]);

    const auto shot = folder_ / "loading.png";
    ASSERT_TRUE(driver.Run("shot " + shot.string())["ok"]);
    EXPECT_GT(std::filesystem::file_size(shot), 10'000u);  // a painted picture, not an empty frame
}

TEST_F(Journey, TheDriverAnswersEveryLineWithJsonAndNamesWhatWentWrong) {
    Driver driver(options_);
    // The error is a fragment to look for in the answer, used only where ok is false.
    const struct {
        const char* line;
        bool ok;
        const char* error;
    } cases[] = {
        {"wait 0.1", true, ""},
        {"wait soon", false, "wait takes"},
        {"wait nan", false, "wait takes"},
        {"clock 1e300", false, "clock takes"},
        {"tap Nowhere", false, "no active object Nowhere"},
        {"tap Title", false, "takes no taps"},
        {"reachable maybe", false, "on or off"},
        {"clock -3600", true, ""},
        {"fly away", false, "unknown command: fly"},
        {"log", true, ""},
    };
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on such text by
    // default, so a reply that plainly echoed the name could not be written.
    EXPECT_THAT(driver.RunLine("tap \xff"), ::testing::HasSubstr("\"ok\":false"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const json answer = driver.Run(c.line);
        EXPECT_EQ(answer["ok"], c.ok);
        if (!c.ok) {
            EXPECT_THAT(answer["error"].get<std::string>(), ::testing::HasSubstr(c.error));
        }
    }
}

TEST_F(Journey, TheLevelCommandHidesTheScreenItDealsFromAsThePlayButtonDoes) {
    Driver driver(options_);
    ASSERT_TRUE(driver.Run("wait 3")["ok"]);
    // Without this check, the button's absence after the deal would prove nothing.
    ASSERT_NE(FindObject(driver.Run("scene"), "PlayButton"), nullptr);
    ASSERT_TRUE(driver.Run("level 3")["ok"]);
    ASSERT_TRUE(driver.Run("wait 1")["ok"]);
    // Left active under the table, the start menu's buttons would take the taps that miss a card.
    const json scene = driver.Run("scene");
    for (const char* button : {"PlayButton", "SettingsButton", "Language"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(FindObject(scene, button), nullptr);
    }
    EXPECT_NE(FindObject(scene, "LevelWindow"), nullptr);
}

}  // namespace
}  // namespace playtest
