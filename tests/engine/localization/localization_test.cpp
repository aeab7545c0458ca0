/*
 * Exercises two separate text registries, one filled from a folder of JSON files and one filled by
 * code, on top of the widget scene fixture. Both are reached through Instance(), so what one test
 * loads must be gone before the next one runs; the last test shows that scene.End() empties both.
 * The JSON files live in a temporary folder that exists only as long as the test object.
 */
#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/localization/localization.h"
#include "engine/localization/localization_store.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Localizing : public WidgetTest {
  protected:
    Localizing() { std::filesystem::create_directories(folder); }
    ~Localizing() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The process id keeps test processes that run side by side out of each other's folder. As a
    // member initializer it is ready before the constructor body creates the directory.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("localizing-" + std::to_string(::getpid()));
    Localization& texts = Localization::Instance();
};

TEST_F(Localizing, AFolderOfTextsGivesTheLanguagesAndASwitchIsHeard) {
    Write("English.json", R"({"Menu/Play":"Play","Menu/Exit":"Exit"})");
    // Menu/Exit is left out here, so the lookup after the switch has to fall back to the key
    // itself and not to the English text.
    Write("Russian.json", R"({"Menu/Play":"Играть"})");
    Write("notes.txt", "not a language");
    texts.LoadFolder(folder);
    EXPECT_THAT(texts.knownLanguages(), ElementsAre("English", "Russian"));
    EXPECT_EQ(texts.language(), "English");

    Object& owner = scene.Create("Menu");
    auto& listener = owner.Add<Component>();
    int heard = 0;
    texts.AddListener(listener, [&] { ++heard; });
    EXPECT_TRUE(texts.SetLanguage("Russian"));
    EXPECT_EQ(texts.Get("Menu/Play"), "Играть");
    EXPECT_EQ(texts.Get("Menu/Exit"), "Menu/Exit");
    EXPECT_FALSE(texts.SetLanguage("Klingon"));
    EXPECT_TRUE(texts.SetLanguage("Russian"));  // already so: nobody is told
    EXPECT_EQ(heard, 1);
    // The frame after Destroy() lets the removal complete before the language changes again.
    owner.Destroy();
    Frames(1);
    texts.SetLanguage("English");
    EXPECT_EQ(heard, 1);  // the listener lapsed with its owner
}

TEST_F(Localizing, ABrokenFileIsNamedAndNothingOfTheFolderIsTaken) {
    Write("English.json", R"({"Menu/Play":"Play"})");
    // A number stands where a text is expected. English.json is well formed, so the empty language
    // list at the end shows that a load is all or nothing.
    Write("German.json", R"({"Menu/Play": 3})");
    try {
        texts.LoadFolder(folder);
        FAIL() << "a broken file was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("German.json"));
        EXPECT_THAT(error.what(), HasSubstr("Menu/Play"));
    }
    EXPECT_TRUE(texts.knownLanguages().empty());
    // Refused in turn: a top level that is not an object, a text that ends early, and a number
    // beyond the range of a double, which stops near 1.8e308.
    EXPECT_THROW(ParseTermTable("[1, 2]", "list.json"), std::runtime_error);
    EXPECT_THROW(ParseTermTable("{\"a\":", "cut.json"), std::runtime_error);
    EXPECT_THROW(ParseTermTable("{\"a\": 1e1301}", "huge.json"), std::runtime_error);
}

TEST_F(Localizing, TheStoreKeepsItsOwnLanguageApartFromTheInterfaces) {
    LocalizationStore& store = LocalizationStore::Instance();
    store.AddLanguage("English", {{"Store/Level", "Level"}});
    store.AddLanguage("Русский", {{"Store/Level", "Уровень"}});
    // The false keeps Deutsch out of GetAllLanguages() below.
    store.AddLanguage("Deutsch", {{"Store/Level", "Stufe"}}, false);
    texts.AddLanguage("English", {});
    texts.AddLanguage("Russian", {});
    EXPECT_THAT(store.GetAllLanguages(), ElementsAre("English", "Русский"));
    EXPECT_TRUE(store.SetCurrentLanguage("Русский"));
    EXPECT_EQ(store.GetTermTranslation("Store/Level"), "Уровень");
    EXPECT_EQ(texts.language(), "English");
    texts.SetLanguage("Russian");
    EXPECT_EQ(store.CurrentLanguage(), "Русский");
    EXPECT_EQ(store.GetTermTranslation("Store/Missing"), "Store/Missing");
    // The same missing term is asked for twice, yet one warning is expected.
    EXPECT_EQ(store.GetTermTranslation("Store/Missing"), "Store/Missing");
    EXPECT_EQ(warnings.size(), 1u);

    scene.End();
    EXPECT_TRUE(store.GetAllLanguages().empty());
    EXPECT_TRUE(texts.knownLanguages().empty());
}

}  // namespace
}  // namespace engine::testing
