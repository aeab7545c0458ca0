// The tour of every screen and window, in each language: nothing on the way asks for a picture, clip or term that
// does not exist, and every text fits its box at a readable size.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "tools/playtest/screen_check.h"
#include "tools/playtest/tour.h"

namespace playtest {
namespace {

class EveryScreen : public ::testing::TestWithParam<std::string> {
  protected:
    EveryScreen()
        : scratch_(std::filesystem::temp_directory_path() / ("thistledown-tour-" + std::to_string(::getpid()))) {}
    ~EveryScreen() override { std::filesystem::remove_all(scratch_); }

    std::filesystem::path scratch_;
};

TEST_P(EveryScreen, AsksForNoMissingPictureClipOrTermAndFitsEveryText) {
    const std::string& language = GetParam();
    const auto texts = LanguageTexts(language);
    for (const Leg& leg : Tour()) {
        SCOPED_TRACE(leg.name);
        int stops = 0;
        const auto visit = [&](Driver& driver, const Stop& stop) {
            ++stops;
            SCOPED_TRACE(stop.name);
            EXPECT_THAT(LoggedFaults(driver), ::testing::IsEmpty());
            EXPECT_THAT(CheckScreen(driver, texts), ::testing::IsEmpty());
        };
        EXPECT_THAT(Walk(leg, language, scratch_, visit), ::testing::IsEmpty());
        // A language without stories passes their stops by.
        EXPECT_GE(stops, std::count_if(leg.stops.begin(), leg.stops.end(),
                                       [](const Stop& stop) { return !stop.needsStories; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, ::testing::ValuesIn(TourLanguages()));

TEST_F(EveryScreen, TheCheckSeesTwoTextsOfOnePanelRunIntoEachOtherButNotTextsThatStandCloseOrOnAnotherPanel) {
    app::Options options;
    options.data = scratch_.string();
    options.offline = true;
    Driver driver(options);
    driver.Wait(1);
    const auto texts = LanguageTexts("English");
    ASSERT_THAT(CheckScreen(driver, texts), ::testing::IsEmpty());
    engine::Object* root = driver.app().scene().Find("UI Root");
    ASSERT_TRUE(root);
    engine::Object& above = root->AddChild("Above");
    above.Add<engine::Label>("Two lines that wrap in a narrow box", 40).maxWidth = 300;
    engine::Object& below = root->AddChild("Below");
    below.Add<engine::Label>("Below", 40);
    below.SetLocalPosition({0, -60, 0});
    EXPECT_THAT(CheckScreen(driver, texts), ::testing::ElementsAre(::testing::HasSubstr("runs into")));
    below.SetLocalPosition({0, -120, 0});
    EXPECT_THAT(CheckScreen(driver, texts), ::testing::IsEmpty());
    // A window's texts lie over the screen's beneath it, on a panel of their own.
    below.SetLocalPosition({0, -60, 0});
    below.Add<engine::Panel>().panelDepth = 1;
    EXPECT_THAT(CheckScreen(driver, texts), ::testing::IsEmpty());
}

}  // namespace
}  // namespace playtest
