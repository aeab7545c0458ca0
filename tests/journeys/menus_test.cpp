// The start menu and the windows around it, driven as a player would: one choice of language changes every text
// on screen and both language settings, the sound and music switches outlive a restart, the credits write to the
// team where the game has an address for it, and the developers' panel stays out of reach. With THISTLEDOWN_SHOTS
// set to a folder, the pictures are kept there for a person to look at.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/content_root.h"
#include "core/player/social_manager.h"
#include "core/windows/add_window.h"
#include "engine/localization/localization.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "platform/links.h"
#include "scene/screens/shell_screens.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

// Ends in a slash so that a button's name can be appended. Taps use it as it stands, while a
// lookup by full path needs "UI Root/" in front.
constexpr const char* SETTINGS_CONTENT = "SettingsWindow(Clone)/Popup/Panel/Content/";

// One language under its three names: the interface's, which also names the text file, the
// store's, which the settings list shows too, and the object to tap in the menu's list.
struct Language {
    const char* interface;
    const char* store;
    const char* entry;
};
// The game starts in English, so English comes last and each of the three choices is a real
// change.
constexpr Language LANGUAGES[] = {
    {"Russian", "Русский", "LanguageRussian"},
    {"German", "Deutsch", "LanguageGerman"},
    {"English", "English", "LanguageEnglish"},
};

class Menus : public ::testing::Test {
  protected:
    Menus() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-menus-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.offline = true;
        options_.seed = 7;
        const char* kept = std::getenv("THISTLEDOWN_SHOTS");
        // Without the variable the pictures go into the data folder and are deleted with it.
        shots_ = kept ? std::filesystem::path(kept) : folder_;
    }
    ~Menus() override { std::filesystem::remove_all(folder_); }

    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test runs
    // on to its next line.
    static void Ok(Driver& driver, const std::string& command) {
        const json answer = driver.Run(command);
        ASSERT_TRUE(answer["ok"]) << command << ": " << answer.dump();
    }
    void Shot(Driver& driver, const std::string& name) {
        const auto file = shots_ / (name + ".png");
        Ok(driver, "shot " + file.string());
        EXPECT_GT(std::filesystem::file_size(file), 10'000u);
    }
    // Matches a bare name or a full path and returns a copy of the first hit, or a JSON null.
    // Where several objects may share a name, pass the path.
    static json Find(Driver& driver, const std::string& nameOrPath) {
        const json scene = driver.Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == nameOrPath || object["path"] == nameOrPath) return object;
        return nullptr;
    }
    /// A language's texts, as the game reads them.
    static std::map<std::string, std::string> Texts(const std::string& language) {
        std::ifstream file(app::ContentRoot({}) / "text" / (language + ".json"));
        // A file that is absent or is not a flat map of strings throws here, which fails the test.
        return json::parse(file).get<std::map<std::string, std::string>>();
    }
    /// Checks every label with a key that is drawn now: it shows its text in `language`, never a term, and fits.
    static int CheckLabels(Driver& driver, const std::string& language) {
        const auto texts = Texts(language);
        int checked = 0;
        std::vector<engine::Object*> stack;
        for (const auto& root : driver.app().scene().roots())
            stack.push_back(root.get());
        while (!stack.empty()) {
            engine::Object* object = stack.back();
            stack.pop_back();
            // Skipped before its children are pushed, so everything below a hidden or fully
            // transparent object is left out as well.
            if (!object->activeInHierarchy() || object->WorldAlpha() <= 0) continue;
            for (const auto& child : object->children())
                stack.push_back(child.get());
            const auto* label = object->Get<engine::Label>();
            if (!label || label->key.empty()) continue;
            // Counts only labels with a key. Callers demand a minimum, since a screen that failed
            // to open would otherwise pass with nothing checked.
            ++checked;
            SCOPED_TRACE(object->Path());
            const auto text = texts.find(label->key);
            EXPECT_NE(text, texts.end()) << label->key << " has no " << language << " text";
            // EXPECT_NE does not stop the function, so the end iterator must be kept from being
            // read here.
            if (text != texts.end()) {
                EXPECT_EQ(label->ShownText(), text->second);
            }
            // A limit of 0 means none is set. One unit of slack is allowed: with a limit of 200, a
            // width of 200.6 passes and 201.5 fails.
            if (label->maxWidth > 0) {
                EXPECT_LE(label->Layout().Width(), label->maxWidth + 1);
            }
            if (label->maxHeight > 0) {
                EXPECT_LE(label->Layout().Height(), label->maxHeight + 1);
            }
        }
        return checked;
    }
    /// Opens one of the shell's windows that other screens open, as they will.
    static void Open(Driver& driver, const engine::Template& window) {
        ASSERT_NE(core::AddWindow(driver.app().scene(), window, false), nullptr);
        driver.Run("wait 0.5");
    }
    static void CloseAll(Driver& driver) {
        // The answers are ignored on purpose: fewer than three windows may be open, and a back
        // that is refused must not fail the test.
        for (int i = 0; i < 3; ++i)
            driver.Run("back");
        driver.Run("wait 0.6");
    }

    std::filesystem::path folder_, shots_;
    // The fixture keeps no Driver. Each test builds its own, so it can change these options first
    // or start the game a second time on the same folder.
    app::Options options_;
};

TEST_F(Menus, OneChoiceOfLanguageChangesEveryTextOnScreenAndBothSettings) {
    Driver driver(options_);
    Ok(driver, "wait 3");
    EXPECT_EQ(engine::LocalizationStore::Instance().CurrentLanguage(), "English") << "the store follows at start";
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.interface);
        Ok(driver, "tap Language");
        Ok(driver, std::string("tap ") + language.entry);
        EXPECT_EQ(engine::Localization::Instance().language(), language.interface);
        EXPECT_EQ(engine::LocalizationStore::Instance().CurrentLanguage(), language.store);
        EXPECT_EQ(core::SocialManager::Instance->language, language.interface);
        for (const Language& other : LANGUAGES) {
            // Looked up in the live scene because the marks differ by alpha, not by presence.
            // After German is chosen, its mark has alpha 1 and the other two have 0. Comparing
            // addresses works since both references point into LANGUAGES.
            const engine::Object* mark = driver.app().scene().Find(std::string(other.entry) + "/LanguageCheck");
            EXPECT_EQ(mark->alpha(), &other == &language ? 1 : 0) << other.entry;
        }

        Ok(driver, "tap SettingsButton");
        Ok(driver, "wait 0.6");
        EXPECT_GE(CheckLabels(driver, language.interface), 4);
        Shot(driver, std::string("start_menu_") + language.interface);

        Ok(driver, "tap OptionsButton");
        Ok(driver, "wait 0.5");
        // The list shows the language's own name for itself, such as Deutsch, and not the
        // interface's German.
        EXPECT_EQ(Find(driver, std::string("UI Root/") + SETTINGS_CONTENT + "Languages/LanguageList")["text"],
                  language.store);
        EXPECT_GE(CheckLabels(driver, language.interface), 8);
        Shot(driver, std::string("settings_") + language.interface);
        for (const char* second : {"HelpButton", "CreditsButton"}) {
            // The full path is needed because a CreditsButton can also be reached outside the
            // settings window, as openCredits does by its bare name.
            Ok(driver, std::string("tap ") + SETTINGS_CONTENT + second);
            Ok(driver, "wait 0.5");
            EXPECT_GE(CheckLabels(driver, language.interface), 4);
            Shot(driver, std::string(second) + "_" + language.interface);
            Ok(driver, "back");
            Ok(driver, "wait 0.5");
        }
        CloseAll(driver);
        Ok(driver, "tap SettingsButton");
        Ok(driver, "wait 0.6");

        const core::Settings& settings = driver.app().settings();
        Open(driver, scene::RateWindow(settings, {}));
        EXPECT_GE(CheckLabels(driver, language.interface), 4);
        Shot(driver, std::string("rate_") + language.interface);
        CloseAll(driver);
        Open(driver, scene::PlayTogetherWindow(settings));
        EXPECT_GE(CheckLabels(driver, language.interface), 5);
        Shot(driver, std::string("play_together_") + language.interface);
        CloseAll(driver);
    }
}

TEST_F(Menus, AChoiceInTheSettingsListOfLanguagesIsTheSameChoice) {
    Driver driver(options_);
    Ok(driver, "wait 3");
    Ok(driver, "tap SettingsButton");
    Ok(driver, "wait 0.6");
    Ok(driver, "tap OptionsButton");
    Ok(driver, "wait 0.5");
    Ok(driver, std::string("tap ") + SETTINGS_CONTENT + "Languages/LanguageList");
    // The rows of the opened list are named by the store's name for the language.
    Ok(driver, "tap LanguageList List/Русский");
    EXPECT_EQ(engine::Localization::Instance().language(), "Russian");
    EXPECT_EQ(engine::LocalizationStore::Instance().CurrentLanguage(), "Русский");
    EXPECT_EQ(core::SocialManager::Instance->language, "Russian");
    EXPECT_GE(CheckLabels(driver, "Russian"), 8);
    // The menu's own language button must follow a choice made in the settings window.
    EXPECT_EQ(Find(driver, "Language")["sprite"], "language_button_Russian");
}

TEST_F(Menus, TheSoundAndMusicSwitchesShowTheirStateAndOutliveARestart) {
    {
        // This Driver lives in an inner block, so the first game has ended before the second
        // starts on the same folder.
        Driver driver(options_);
        Ok(driver, "wait 3");
        Ok(driver, "tap SettingsButton");
        Ok(driver, "wait 0.6");
        Ok(driver, "tap OptionsButton");
        Ok(driver, "wait 0.5");
        Ok(driver, "tap VolumeOn");
        Ok(driver, "tap MusicOn");
        // Music is switched off, on and off again, so the switch is shown to work both ways and
        // still ends off for the restart.
        Ok(driver, "tap MusicOff");
        Ok(driver, "tap MusicOn");
        EXPECT_EQ(Find(driver, "VolumeOn"), nullptr);
        EXPECT_NE(Find(driver, "VolumeOff"), nullptr);
        EXPECT_NE(Find(driver, "MusicOff"), nullptr);
        Shot(driver, "settings_switched_off");
    }
    Driver driver(options_);
    Ok(driver, "wait 3");
    // Read before the settings window is opened, so the values come from the restarted game and
    // not from anything the window does.
    EXPECT_EQ(driver.Run("player")["soundOn"], 0);
    EXPECT_EQ(driver.Run("player")["musicOn"], 0);
    Ok(driver, "tap SettingsButton");
    Ok(driver, "wait 0.6");
    Ok(driver, "tap OptionsButton");
    Ok(driver, "wait 0.5");
    EXPECT_EQ(Find(driver, "VolumeOn"), nullptr);
    EXPECT_EQ(Find(driver, "MusicOn"), nullptr);
    Ok(driver, "tap VolumeOff");
    EXPECT_EQ(driver.Run("player")["soundOn"], 1);
}

/// Keeps the addresses that the game opens.
class RecordingLinks : public platform::Links {
  public:
    bool Open(std::string_view url) override {
        // Stores a copy, as the characters behind a string_view may not outlive the call.
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST_F(Menus, TheCreditsWriteToTheTeamWhenTheGameHasAnAddressForIt) {
    const auto openCredits = [](Driver& driver) {
        for (const char* step : {"wait 3", "tap SettingsButton", "wait 0.6", "tap CreditsButton", "wait 0.5"})
            Ok(driver, step);
    };
    {
        // First run, with no support address set: the credits open, but without the button.
        Driver driver(options_);
        openCredits(driver);
        ASSERT_NE(Find(driver, "CreditsWindow(Clone)"), nullptr);
        EXPECT_EQ(Find(driver, "SupportButton"), nullptr);
    }
    const auto overrides = folder_ / "support.toml";
    std::filesystem::create_directories(folder_);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the next Driver is built.
    std::ofstream(overrides) << "[links]\nsupport_email = \"help@thistledown.test\"\n";
    options_.settings = overrides.string();
    Driver driver(options_);
    RecordingLinks links;
    // Put in place before any tap, so the address is recorded here and no mail program is opened.
    driver.app().services().links = &links;
    openCredits(driver);
    ASSERT_TRUE(Find(driver, "SupportButton")["tappable"]);
    Shot(driver, "credits_support");

    Ok(driver, "tap SupportButton");
    Ok(driver, "wait 0.5");
    // While the game is offline, the tap brings up a message window and opens no address.
    EXPECT_NE(Find(driver, "ServicesMessageWindow(Clone)"), nullptr);
    EXPECT_TRUE(links.opened.empty());

    Ok(driver, "wait 3");
    Ok(driver, "reachable on");
    Ok(driver, "tap SupportButton");
    // Exactly one entry is expected, so the tap made offline must not have been kept and sent
    // later.
    EXPECT_THAT(links.opened, ::testing::ElementsAre("mailto:help@thistledown.test?subject=Thistledown"));
}

TEST_F(Menus, NoTapOfThePlayerReachesTheDevelopersPanel) {
    Driver driver(options_);
    Ok(driver, "wait 3");
    ASSERT_NE(driver.app().scene().Find("StartGameWindow"), nullptr);
    // Searches the whole path of every listed object, so a child of the panel is caught as well as
    // the panel itself.
    const auto noPanel = [&driver](const char* when) {
        SCOPED_TRACE(when);
        const json scene = driver.Run("scene");
        for (const auto& object : scene["objects"])
            EXPECT_EQ(object["path"].get<std::string>().find("DebugPanel"), std::string::npos) << object["path"];
    };
    noPanel("on the menu");
    for (const char* step : {"tap SettingsButton", "wait 0.6", "tap Language", "tap Language", "tap OptionsButton",
                             "wait 0.5", "back", "wait 0.5", "tap PlayButton", "wait 0.5"})
        Ok(driver, step);
    noPanel("after Play");
    // Shows that Play really left the menu, so the second search covered a different screen from
    // the first.
    EXPECT_EQ(Find(driver, "StartGameWindow"), nullptr);
    // A step can answer ok and still log an error, so the log is checked as well.
    const json log = driver.Run("log");
    for (const auto& line : log["lines"])
        EXPECT_NE(line["type"], "error") << line["text"];
}

}  // namespace
}  // namespace playtest
