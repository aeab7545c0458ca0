#pragma once
// The player-state store after an offline start-up, with the event bus, both interface roots and the music
// object "UI Root Main Menu/BackgroundMusic" over a sound device that writes down what it is asked to play.
#include <string>
#include <vector>

#include "core/audio/audio_source.h"
#include "core/audio/background_music.h"
#include "core/game/game_manager.h"
#include "core/player/store_fixture.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/interface_sound.h"

namespace core::testing {

class RecordingAudio : public engine::Audio {
  public:
    std::vector<std::string> played;
    float musicVolume = -1;

    void Play(std::string_view clip, float volume) override { Note("clip", clip, volume); }
    void PlayMusic(std::string_view tune, float volume) override {
        Note("music", tune, volume);
        musicVolume = volume;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { played.emplace_back("stop"); }
    bool HasClip(std::string_view) const override { return true; }

  private:
    void Note(std::string_view kind, std::string_view what, float volume) {
        played.push_back(std::string(kind) + " " + std::string(what) + " " + std::to_string(static_cast<int>(volume)));
    }
};

class ShellTest : public StoreTest {
  protected:
    static constexpr const char* TUNES[] = {"adventure2", "fear", "dreamland", "romantic"};

    ShellTest() { StartUp(); }
    // The scene ends while the sound device that it plays on is still there.
    ~ShellTest() override { scene().End(); }

    /// The store's offline start-up, then the interface roots and the music.
    void StartUp(bool restart = false) {
        reachability.Set(false);
        if (restart)
            Restart(false);
        else
            MakeStore(false);
        scene().SetAudio(audio);
        manager = engine::RefTo(scene().Create("GameManager").Add<GameManager>());
        scene().Create(std::string(UI_ROOT));
        engine::Object& menuRoot = scene().Create(std::string(UI_ROOT_MAIN_MENU));
        engine::Object& music = menuRoot.AddChild(std::string(BackgroundMusic::OBJECT_NAME));
        auto& source = music.Add<AudioSource>();
        source.music = true;
        music.Add<BackgroundMusic>().clips.assign(std::begin(TUNES), std::end(TUNES));
        RunFor(2);
        ASSERT_TRUE(GameServer::IsLoggedIn);
    }

    AudioSource& Music() { return *scene().Find("BackgroundMusic")->Get<AudioSource>(); }

    /// A button of the given name under `parent`, with its tap area.
    static engine::Button& AddButton(engine::Object& parent, std::string name, engine::Vec2 at) {
        engine::Object& object = parent.AddChild(std::move(name));
        object.SetLocalPosition({at.x, at.y, 0});
        object.SetDepth(1);
        object.Add<engine::TapArea>(engine::Vec2{100, 100});
        return object.Add<engine::Button>();
    }
    /// A real tap on the named active object's tap area.
    void Tap(std::string_view name) {
        engine::Object* object = scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Vec2 at = object->ToWorld({});
        ASSERT_EQ(scene().HitTest(at), object->Get<engine::TapArea>()) << name << " is covered";
        scene().PointerDown(at);
        scene().PointerUp(at);
        Frames(1);
    }
    /// A tap at the named object's place, wherever it lands.
    void Touch(std::string_view name) {
        engine::Object* object = scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Vec2 at = object->ToWorld({});
        scene().PointerDown(at);
        scene().PointerUp(at);
        Frames(1);
    }
    void Back() {
        scene().input().back = true;
        Frames(1);
    }
    /// A window template: a root with the framework's slide, a blocker and a panel; `fill` adds to the panel.
    static engine::Template Window(std::string name, std::function<void(engine::Object& panel)> fill = {}) {
        return {std::move(name), [fill](engine::Object& root) {
                    auto& animation = root.Add<WindowAnimation>();
                    animation.blocker =
                        engine::RefTo(root.AddChild("Blocker").Add<engine::TapArea>(engine::Vec2{4000, 4000}));
                    engine::Object& popup = root.AddChild("Popup");
                    popup.SetLocalPosition(WindowAnimation::GONE);
                    animation.popup = popup.ref();
                    if (fill) fill(popup);
                }};
    }

    RecordingAudio audio;
    engine::Ref<GameManager> manager;
};

}  // namespace core::testing
