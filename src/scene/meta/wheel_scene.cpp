/*
 * Describes two windows as templates, the wheel of fortune and its reward, and opens the wheel.
 * Building the wheel's window creates a SpinWheel, hands it references to the disc, pointer,
 * buttons, counters and locker, and gives it the reward window's template. The buttons only
 * forward taps to the controller's methods, and which parts are visible is left to the controller.
 * The reward window is built the same way around a FortuneReward, with the pictures of its prizes
 * present but hidden.
 */
#include "scene/meta/wheel_scene.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/windows/add_window.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/named_animation.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/wheel/fortune_reward.h"
#include "meta/wheel/spin_wheel.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{1000, 1460};
constexpr float WHEEL_Y = 150;
constexpr engine::Vec2 WHEEL_SIZE{760, 760};
constexpr float POINTER_Y = WHEEL_Y + 360;
constexpr float BUTTON_Y = -430;
constexpr engine::Vec2 BUTTON_SIZE{440, 160};
// The counters' line spans -335 to -265, below the disc's lower edge at 150 - 380 = -230 and above
// the buttons' upper edge at -430 + 80 = -350. Changing one of these heights means checking the
// other two.
constexpr float COUNTER_Y = -300;
constexpr float COUNTER_FONT = 44;
/// Both counters keep to one line inside the parchment, between the wheel and the buttons.
constexpr engine::Vec2 COUNTER_BOX{800, 70};
constexpr float BUTTON_CLIP_SECONDS = 0.25f;
constexpr float POINTER_SWING = 14;
constexpr float POINTER_TICK_SECONDS = 0.12f;

constexpr engine::Vec2 REWARD_SIZE{860, 900};
constexpr float ICON_Y = 80;
constexpr float REWARD_TEXT_Y = -200;
constexpr float OK_Y = -330;
/// The magic cards' pictures are drawn for the level's small buttons.
constexpr float MAGIC_CARD_SCALE = 2.4f;

// A clip of two keys that changes x and y together and keeps z at 1. Scale(1, 0) shrinks a button
// to nothing in 0.25 seconds and Scale(0, 1) grows it back.
engine::AnimationClip Scale(float from, float to) {
    engine::AnimationClip clip;
    engine::AnimationKey start;
    start.scale = engine::Vec3{from, from, 1};
    engine::AnimationKey end;
    end.time = BUTTON_CLIP_SECONDS;
    end.scale = engine::Vec3{to, to, 1};
    clip.keys = {start, end};
    return clip;
}

void AddButtonClips(engine::Object& button) {
    auto& animation = button.Add<engine::NamedAnimation>();
    animation.clips.emplace(meta::SpinWheel::HIDE_CLIP, Scale(1, 0));
    animation.clips.emplace(meta::SpinWheel::SHOW_CLIP, Scale(0, 1));
}

/// The pointer swings while the wheel turns, faster as each border passes, and rests when it stops.
void AddPointerClips(engine::Object& pointer, meta::SpinWheel& wheel) {
    auto& animation = pointer.Add<engine::NamedAnimation>();
    engine::AnimationClip tick;
    tick.loop = true;
    // The keys are angle 0 at 0 seconds, 14 at 0.12 and 0 at 0.24. The first and last angles
    // match, so the loop joins without a jump.
    for (const auto& [time, angle] : {std::pair{0.f, 0.f}, std::pair{POINTER_TICK_SECONDS, POINTER_SWING},
                                      std::pair{2 * POINTER_TICK_SECONDS, 0.f}}) {
        engine::AnimationKey key;
        key.time = time;
        key.rotation = angle;
        tick.keys.push_back(key);
    }
    engine::AnimationClip rest;
    engine::AnimationKey still;
    // A single key at angle 0 brings the pointer back to rest wherever the swing was cut off.
    still.rotation = 0.f;
    rest.keys = {still};
    animation.clips.emplace("Tick", tick);
    animation.clips.emplace("Rest", rest);
    // The rules tie the flag POINTER_PLAY to the clips by name: true selects Tick, false selects
    // Rest. The names here must match those given to emplace.
    animation.rules = {{meta::SpinWheel::POINTER_PLAY, true, "Tick"}, {meta::SpinWheel::POINTER_PLAY, false, "Rest"}};
    wheel.cursor = engine::RefTo(animation);
}

engine::Object& Picture(engine::Object& parent, std::string name, std::string sprite, engine::Vec2 at, int depth,
                        engine::Vec2 size = {}) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition({at.x, at.y, 0});
    object.SetDepth(depth);
    object.Add<engine::Sprite>(std::move(sprite), size);
    return object;
}

void Open(engine::Scene& scene, const engine::Template& window) {
    if (core::GameManager* manager = core::GameManager::Instance())
        manager->AddWindow(window, false);
    else
        core::AddWindow(scene, window, false);
}

}  // namespace

engine::Template FortuneRewardTemplate() {
    return {FORTUNE_REWARD_WINDOW, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = REWARD_SIZE;
                look.title = theme::Words::Key("Wheel/RewardTitle");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& reward = root.Add<meta::FortuneReward>();
                // icons, texts and reward.rewardIcon share one index: 0 magic, 1 gold, 2 set, 3
                // spin. A new prize needs an entry in each at the same place, and the checks for
                // index 1 below must keep pointing at gold.
                const char* icons[] = {"meta_wheel_prize_magic", "gold_bar", "meta_wheel_prize_set",
                                       "meta_wheel_prize_spin"};
                const char* texts[] = {"Wheel/RewardMagic", "Wheel/RewardGold", "Wheel/RewardSet", "Wheel/RewardSpin"};
                for (std::size_t i = 0; i < std::size(icons); ++i) {
                    engine::Object& icon = Picture(parts.content, fmt::format("RewardIcon{}", i), icons[i], {0, ICON_Y},
                                                   theme::depth::CONTENT);
                    icon.SetLocalScale(i == 1 ? 2.f : 1.f);
                    icon.SetActive(false);
                    reward.rewardIcon[i] = icon.ref();
                    engine::Label& text = theme::AddLabel(icon, "RewardText", theme::Words::Key(texts[i]),
                                                          theme::TextStyle::Body, 46, {700, 120});
                    // The text is a child of the scaled icon, so its offset and scale are divided
                    // by the icon's to look alike for each prize. For gold at scale 2 the offset
                    // is (-200 - 80) / 2 = -140, which shows as 280 below the icon's 80, that is
                    // -200, and the text's scale is 0.5. The icon's scale must be set before this
                    // line.
                    text.object().SetLocalPosition({0, (REWARD_TEXT_Y - ICON_Y) / icon.localScale().x, 0});
                    text.object().SetLocalScale(1 / icon.localScale().x);
                    // The number is left to double with the gold bar, so its offset of -40 shows
                    // as -80. It starts empty and carries the name GOLD_NUMBER.
                    if (i == 1) {
                        engine::Label& gold = theme::AddLabel(icon, meta::FortuneReward::GOLD_NUMBER,
                                                              theme::Words::Text(""), theme::TextStyle::OnPicture, 40);
                        gold.object().SetLocalPosition({0, -40, 0});
                        gold.object().SetDepth(theme::depth::CONTENT_TOP);
                    }
                }
                // One hidden picture for each slot of magicCardEffect, so a longer array also
                // needs a magic_card_ sprite for each new index.
                for (std::size_t card = 0; card < reward.magicCardEffect.size(); ++card) {
                    engine::Object& effect =
                        Picture(parts.content, fmt::format("MagicCardEffect{}", card),
                                fmt::format("magic_card_{}", card), {0, ICON_Y}, theme::depth::CONTENT_TOP);
                    effect.SetLocalScale(MAGIC_CARD_SCALE);
                    effect.SetActive(false);
                    reward.magicCardEffect[card] = effect.ref();
                }
                const auto self = engine::RefTo(reward);
                engine::Button& ok = theme::AddButton(parts.content, "OkButton", theme::ButtonStyle::Main,
                                                      theme::Words::Key("Wheel/Take"));
                ok.object().SetLocalPosition({0, OK_Y, 0});
                // Both buttons leave through the reward's own ExitWindow, so closing the window is
                // handled just like taking the prize.
                for (engine::Button* closes : {&ok, parts.close})
                    closes->onClick.push_back([self] {
                        if (self) self->ExitWindow();
                    });
            }};
}

engine::Template WheelWindowTemplate(engine::Template shop) {
    return {
        WHEEL_WINDOW, [shop](engine::Object& root) {
            theme::WindowLook look;
            look.size = WINDOW_SIZE;
            look.title = theme::Words::Key("Wheel/Title");
            const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
            auto& wheel = root.Add<meta::SpinWheel>();
            wheel.wndShop = shop;
            wheel.wndReward = FortuneRewardTemplate();
            engine::Object& content = parts.content;
            Picture(content, "WheelRim", "meta_wheel_rim", {0, WHEEL_Y}, theme::depth::CONTENT);
            // Only the disc is handed to the controller. The rim below it and the hub above it are
            // its siblings, so they stay still when it turns.
            wheel.wheel =
                Picture(content, "Wheel", "meta_wheel_disc", {0, WHEEL_Y}, theme::depth::CONTENT + 1, WHEEL_SIZE).ref();
            Picture(content, "WheelHub", "meta_wheel_hub", {0, WHEEL_Y}, theme::depth::CONTENT_TOP);
            engine::Object& pointer =
                Picture(content, "WheelPointer", "meta_wheel_pointer", {0, POINTER_Y}, theme::depth::CONTENT_TOP);
            AddPointerClips(pointer, wheel);

            const auto self = engine::RefTo(wheel);
            const struct {
                const char* name;
                theme::ButtonStyle style;
                const char* words;
                engine::Ref<engine::Object> meta::SpinWheel::*field;
                void (meta::SpinWheel::*action)();
            } buttons[] = {
                {"SpinButton", theme::ButtonStyle::Main, "Wheel/Spin", &meta::SpinWheel::spinButton,
                 &meta::SpinWheel::Spin},
                {"StopButton", theme::ButtonStyle::Main, "Wheel/Stop", &meta::SpinWheel::stopButton,
                 &meta::SpinWheel::Stop},
                {"BuyButton", theme::ButtonStyle::Other, "Wheel/Buy", &meta::SpinWheel::buyButton,
                 &meta::SpinWheel::BuySpinWheel},
            };
            for (const auto& entry : buttons) {
                engine::Button& button =
                    theme::AddButton(content, entry.name, entry.style, theme::Words::Key(entry.words), BUTTON_SIZE);
                // The three buttons share one place and none is hidden here; which one shows is
                // the controller's choice.
                button.object().SetLocalPosition({0, BUTTON_Y, 0});
                button.onClick.push_back([self, action = entry.action] {
                    if (self) (self.Get()->*action)();
                });
                // Buy gets no hide or show clip, so playing one on it would first need clips added
                // here.
                if (entry.field != &meta::SpinWheel::buyButton) AddButtonClips(button.object());
                wheel.*(entry.field) = button.object().ref();
            }
            engine::Label& free = theme::AddLabel(content, "FreeCounter", theme::Words::Key("Wheel/FreeSpin"),
                                                  theme::TextStyle::Title, COUNTER_FONT, COUNTER_BOX);
            free.object().SetLocalPosition({0, COUNTER_Y, 0});
            wheel.freeCounter = free.object().ref();
            // The paid counter shares its line with the free one, so the two would overlap if
            // shown together. The free one has fixed words and is handed over as an object; this
            // one starts empty and is handed over as a label, so that its text can be written.
            engine::Label& paid = theme::AddLabel(content, "SeedCounter", theme::Words::Text(""),
                                                  theme::TextStyle::Body, COUNTER_FONT, COUNTER_BOX);
            paid.object().SetLocalPosition({0, COUNTER_Y, 0});
            wheel.seedCounter = engine::RefTo(paid);
            // While the wheel speeds up nothing in the window takes a tap.
            engine::Object& locker = content.AddChild("Locker");
            // One above the close button's depth, so the lock covers the close button as well as
            // the wheel's own buttons.
            locker.SetDepth(theme::depth::CLOSE + 1);
            locker.Add<engine::TapArea>(theme::BLOCKER_SIZE);
            locker.SetActive(false);
            wheel.locker = locker.ref();
            parts.close->onClick.push_back([self] {
                if (self) self->ExitWindow();
            });
        }};
}

void OpenWheel(engine::Scene& scene, const engine::Template& wheel) {
    Open(scene, wheel);
}

}  // namespace scene
