/*
 * Runs three timed visual effects, particles, rising text and sprite frames, and checks what they
 * show at chosen moments. Each test sets an effect up, lets scene time pass and reads the draw
 * list or the object's properties.
 */
#include <gmock/gmock.h>

#include "engine/widgets/animation/floating_text.h"
#include "engine/widgets/animation/particles.h"
#include "engine/widgets/animation/sprite_animation.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using Effects = WidgetTest;

TEST_F(Effects, ParticlesRepeatWithTheSameRandomSourceAndDieAtTheEndOfTheirLife) {
    auto run = [this] {
        // The object stays inactive until its fields are set, so the burst already uses the
        // sprite, lifetime and random source given below.
        Object& sparks = CreateInactive("Sparks");
        Particles& particles = sparks.Add<Particles>();
        particles.sprite = "spark";
        particles.burst = 5;
        particles.rate = 30;
        particles.lifetime = 0.5f;
        particles.gravity = {0, -900};
        unsigned seed = 7;
        // The seed is captured by copy, so every run starts from 7 again and draws the same
        // numbers. They lie from 0 up to but not including 1, in steps of a thousandth.
        particles.random = [seed]() mutable {
            seed = seed * 1103515245u + 12345u;
            return static_cast<float>((seed >> 8) % 1000) / 1000;
        };
        sparks.SetActive(true);
        RunFor(0.3);
        std::vector<DrawCommand> drawn = Drawn(DrawCommand::Kind::Sprite);
        // Stopping ends the supply only; the 0.6 s that follow outlast the 0.5 s lifetime, so the
        // last particle has died.
        particles.Stop();
        RunFor(0.6);
        EXPECT_EQ(particles.count(), 0u);
        sparks.Destroy();
        Frames(1);
        return drawn;
    };
    const auto first = run();
    // At 0.3 s nothing has reached its lifetime of 0.5 s, so all 14 are still drawn.
    EXPECT_EQ(first.size(), 5u + 9u);  // the burst, and 30 a second for 0.3 s
    EXPECT_EQ(first, run());
}

TEST_F(Effects, FloatingTextRisesFadesAndGoes) {
    Object& layer = scene.Create("Effects");
    Label& label = FloatingText::Show(layer, {0, 100, 0}, "+50");
    Object& floating = label.object();
    RunFor(0.3);
    EXPECT_GT(floating.localPosition().y, 150);
    EXPECT_EQ(floating.alpha(), 1);
    // The text is still opaque at 0.3 s, under half its opacity at 0.9 s, and its object is gone
    // by 1.4 s.
    RunFor(0.6);
    EXPECT_LT(floating.alpha(), 0.5f);
    RunFor(0.5);
    EXPECT_EQ(scene.Find("FloatingText"), nullptr);
}

TEST_F(Effects, ASpriteAnimationCyclesOrStopsOnItsLastFrame) {
    Object& torch = scene.Create("Torch");
    Sprite& sprite = torch.Add<Sprite>();
    SpriteAnimation& animation = torch.Add<SpriteAnimation>();
    animation.frames = {"flame1", "flame2", "flame3"};
    animation.framesPerSecond = 10;
    animation.Play();
    // At 10 frames a second, 0.25 s is 2.5 frames, inside the third. A further 0.1 s makes 3.5,
    // which wraps round to the first.
    RunFor(0.25);
    EXPECT_EQ(sprite.name, "flame3");
    RunFor(0.1);
    EXPECT_EQ(sprite.name, "flame1");
    int ended = 0;
    animation.loop = false;
    animation.onFinished.push_back([&] { ++ended; });
    animation.Play();
    // The three frames take 0.3 s, so the rest of the second shows that the last one is held and
    // the end is told once.
    RunFor(1);
    EXPECT_EQ(sprite.name, "flame3");
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace engine::testing
