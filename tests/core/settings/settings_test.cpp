// The settings panel's slide, the settings window's sound and music buttons and back key, and the music player.
#include "core/settings/settings_window.h"

#include <gmock/gmock.h>

#include "core/audio/audio_on_off.h"
#include "core/audio/audio_play.h"
#include "core/menu/shell_fixture.h"
#include "core/roles/leaderboard_panel.h"
#include "core/settings/settings_button.h"
#include "engine/log.h"
#include "engine/widgets/drawing/sprite.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds the settings widgets by hand in the shell fixture's scene, drives them with taps, the
// back key, direct calls and simulated time, and compares the outcome with the stored settings,
// the interface sound volume and the recorded music. MakePanel supplies the sliding panel with its
// gear, OpenWindow the window with its two button pairs. Slides and closing windows need time to
// pass, so the tests run frames between an action and its check. The game manager's flags and the
// login flag are static, shared with the code under test.
constexpr float PANEL_HEIGHT = 400;

// Notes the duration of each move and leaves open alone, so that flag stays as the test set it.
class FakeLeaderboard : public LeaderboardPanel {
  public:
    void MoveLeaderboard(float duration) override { moves.push_back(duration); }
    std::vector<float> moves;
};

class Settings : public ShellTest {
  protected:
    /// The settings panel below its gear button.
    SettingsButton& MakePanel() {
        engine::Object& root = *scene().Find(UI_ROOT);
        engine::Object& panel = root.AddChild("SettingsPanel");
        panel.SetLocalPosition({-300, -900, 0});
        // The tray's height is the slide distance the tests expect: from y -900 the open panel
        // stands at -900 + 400 = -500.
        panel.Add<engine::Sprite>("tray", engine::Vec2{200, PANEL_HEIGHT});
        engine::Button& gear = AddButton(root, "SettingsButton", {-450, -900});
        auto& button = gear.object().Add<SettingsButton>();
        button.panelSettings = panel.ref();
        return button;
    }
    /// The settings window with both pairs of sound and music buttons.
    engine::Ref<engine::Object> OpenWindow() {
        const auto fill = [](engine::Object& popup) {
            auto& window = popup.Add<SettingsWindow>();
            const std::pair<const char*, const char*> pairs[] = {{"VolumeOn", "VolumeOff"}, {"MusicOn", "MusicOff"}};
            // y is 200 in the first pass and 0 in the second, so the y > 0 choice below gives the
            // sound pair to buttonSound and the music pair to buttonMusic.
            float y = 200;
            for (const auto& [on, off] : pairs) {
                engine::Object& shownOn = AddButton(popup, on, {0, y}).object();
                engine::Object& shownOff = AddButton(popup, off, {0, y}).object();
                for (engine::Object* button : {&shownOn, &shownOff}) {
                    auto& pair = button->Add<AudioOnOff>();
                    pair.onButton = shownOn.ref();
                    pair.offButton = shownOff.ref();
                }
                (y > 0 ? window.buttonSound : window.buttonMusic) = shownOn.ref();
                y -= 200;
            }
        };
        engine::Object* opened = AddWindow(scene(), Window("SettingsWindow", fill), false);
        RunFor(0.5);
        return opened->ref();
    }
    // Hidden buttons count as not found, so false can mean a hidden object or a name the scene
    // does not have.
    bool Showing(std::string_view name) { return scene().Find(name) != nullptr; }
};

TEST_F(Settings, ThePanelSlidesOutAndInByItsHeightAndATapWhileItMovesIsIgnored) {
    SettingsButton& button = MakePanel();
    engine::Object& panel = *button.panelSettings;
    Tap("SettingsButton");
    // The second tap comes about 0.25 s into the slide. Had it been taken, the panel would have
    // been sent back and would not end up open.
    RunFor(0.25);
    Tap("SettingsButton");
    RunFor(0.3);
    EXPECT_EQ(panel.localPosition().y, -900 + PANEL_HEIGHT);
    EXPECT_TRUE(button.open);
    EXPECT_FALSE(button.move);

    button.CloseSettingsPanel();
    RunFor(0.6);
    EXPECT_EQ(panel.localPosition().y, -900);
    EXPECT_FALSE(button.open);
    // A second close from the in position must not subtract the height again, which would put the
    // panel at -1300.
    button.CloseSettingsPanel();
    RunFor(0.6);
    EXPECT_EQ(panel.localPosition().y, -900) << "a panel that is in stays in";
}

TEST_F(Settings, OpeningThePanelMovesALeaderboardThatIsOutBackInAndClosingItLeavesTheLeaderboardAlone) {
    SettingsButton& button = MakePanel();
    auto& leaderboard = scene().Create("LeaderboardButton").Add<FakeLeaderboard>();
    // Here open set to true stands for a leaderboard that is in, the reverse of the settings
    // button's own flag, so no move is expected.
    leaderboard.open = true;
    button.MoveSettingsPanel();
    RunFor(0.6);
    button.MoveSettingsPanel();
    RunFor(0.6);
    EXPECT_THAT(leaderboard.moves, IsEmpty()) << "a leaderboard that is in";

    // The fake keeps open at false through both slides, so a move made on closing as well would
    // add a second entry.
    leaderboard.open = false;
    button.MoveSettingsPanel();
    RunFor(0.6);
    button.MoveSettingsPanel();
    RunFor(0.6);
    EXPECT_THAT(leaderboard.moves, ElementsAre(SettingsButton::LEADERBOARD_SECONDS));
}

TEST_F(Settings, TheWindowSetsItsButtonsUpFromTheStoredVolumesOnceThePlayerIsLoggedIn) {
    store().SaveSoundOn(0);
    store().SaveMusicOn(1);
    GameServer::IsLoggedIn = false;
    const auto window = OpenWindow();
    EXPECT_TRUE(Showing("VolumeOn") && Showing("VolumeOff")) << "nothing is set up before the login";
    GameServer::IsLoggedIn = true;
    Frames(1);
    EXPECT_FALSE(Showing("VolumeOn"));
    EXPECT_TRUE(Showing("VolumeOff"));
    EXPECT_TRUE(Showing("MusicOn"));
    EXPECT_FALSE(Showing("MusicOff"));
    EXPECT_EQ(engine::InterfaceSound::volume(), 0);
    EXPECT_EQ(Music().volume, 1);
}

TEST_F(Settings, EachButtonSwitchesItsSettingAndTheChoiceOutlivesARestart) {
    // The rows run in order on one window and build on each other: from sound 1 and music 1,
    // VolumeOn gives 0 and 1, then MusicOn gives 0 and 0. The last row leaves 1 and 0, two
    // different values for the restart check.
    const struct {
        const char* tapped;
        float sound, music;
    } cases[] = {{"VolumeOn", 0, 1}, {"MusicOn", 0, 0}, {"VolumeOff", 1, 0}, {"MusicOff", 1, 1}, {"MusicOn", 1, 0}};
    const auto window = OpenWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        // Which of a pair shows is the content's business; here the tapped one is shown alone.
        std::string partner = c.tapped;
        // Everything from the capital O on is swapped: VolumeOn becomes VolumeOff, MusicOff
        // becomes MusicOn. This needs names whose first capital O begins the suffix.
        partner.replace(partner.find('O'), std::string::npos, partner.ends_with("On") ? "Off" : "On");
        // Both buttons of a pair lie at the same point, so the partner is hidden to let the tap
        // reach the intended one.
        window->FindChild("Popup/" + partner)->SetActive(false);
        window->FindChild(std::string("Popup/") + c.tapped)->SetActive(true);
        Tap(c.tapped);
        EXPECT_EQ(store().soundOn, c.sound);
        EXPECT_EQ(store().musicOn, c.music);
        EXPECT_EQ(engine::InterfaceSound::volume(), c.sound);
        EXPECT_EQ(Music().volume, c.music);
    }
    StartUp(true);
    EXPECT_EQ(store().soundOn, 1);
    EXPECT_EQ(store().musicOn, 0);
}

TEST_F(Settings, TheBackKeyClosesTheWindowUnlessASecondPopupOrTheShopCoversIt) {
    const auto window = OpenWindow();
    // Each flag is set alone, because either one is enough to hold the key back, and cleared
    // again, because a flag left set would block the final close.
    for (bool* flag : {&GameManager::is_second_popup, &GameManager::is_shop}) {
        *flag = true;
        Back();
        EXPECT_FALSE(window->Get<WindowAnimation>()->IsClosing());
        *flag = false;
    }
    Back();
    EXPECT_TRUE(window->Get<WindowAnimation>()->IsClosing());
    RunFor(0.5);
    EXPECT_FALSE(window);
    EXPECT_FALSE(GameManager::is_popup);
}

TEST_F(Settings, TheMusicPlayerStartsANamedTuneOnceAndKeepsPlayingOnAnUnknownNameWhichItReports) {
    auto& player = *scene().Find("BackgroundMusic")->Get<BackgroundMusic>();
    std::vector<std::string> warnings;
    const int listener = engine::Log::AddHandler([&](engine::LogType type, std::string_view text) {
        if (type == engine::LogType::Warning) warnings.emplace_back(text);
    });
    player.ChangeClip("adventure2");
    player.ChangeClip("adventure2");
    player.ChangeClip("no such tune");
    engine::Log::RemoveHandler(listener);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no such tune")));
    Music().Stop();
    player.ChangeClip("adventure2");
    player.ChangeClip("fear");
    // The single adventure2 entry before the stop covers the first three calls. Naming adventure2
    // again after the stop adds nothing, as it is still the current clip; fear differs and starts.
    EXPECT_THAT(audio.played, ElementsAre("music adventure2 1", "stop", "music fear 1"));
    EXPECT_EQ(Music().clip, "fear");
}

TEST_F(Settings, AnAudioSwitchSilencesItsObjectAndTheInterfaceTogether) {
    engine::Object& object = scene().Create("Ambience");
    // The object stays inactive until both components are on it, so they start together.
    object.SetActive(false);
    auto& source = object.Add<AudioSource>();
    auto& audioPlay = object.Add<AudioPlay>();
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(source.volume, AudioPlay::SOURCE_VOLUME_ON);
    EXPECT_EQ(engine::InterfaceSound::volume(), 1);
    audioPlay.audioOn = false;
    Frames(1);
    EXPECT_EQ(source.volume, 0);
    EXPECT_EQ(engine::InterfaceSound::volume(), 0);
    EXPECT_FALSE(audioPlay.audioSave);
}

}  // namespace
}  // namespace core::testing
