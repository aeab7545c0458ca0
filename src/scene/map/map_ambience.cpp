/*
 * Builds one hidden object per place, filled with drifting seeds and, at the places listed in
 * CREATURES, a winged creature. Seeds move by tweens set up here, while a creature gets a
 * wing-beat clip and hands its tracks to an Eagle or Bat component. The flyway above a creature is
 * scaled up and the creature scaled down by the same factor, so tracks count in hundreds of units
 * while sprites keep their size. Place n is at index n - 1 of the returned list.
 */
#include "scene/map/map_ambience.h"

#include <fmt/format.h>

#include "engine/widgets/animation/named_animation.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/creatures/eagle.h"
#include "scene/map/header_bar.h"

namespace scene {
namespace {

/// Creatures fly in units of a hundred, so that their waiting points lie well off the screen.
constexpr float FLYWAY_SCALE = 100;
constexpr float CREATURE_SCALE = 1 / FLYWAY_SCALE;
constexpr double FLAP_SECONDS = 0.16;

struct Creature {
    int place;
    const char* name;
    const char* sprite;
    int frames;
    bool bat;
};
// `place` counts from 1, and `frames` must match the sprites numbered from `_1` up, since AddFlap
// makes their names from it.
constexpr Creature CREATURES[] = {
    {1, "Gull", "creature_gull", 3, false},
    {6, "Eagle", "creature_eagle", 3, false},
    {9, "Bat", "creature_bat", 3, true},
};

/// Flights across the view, left to right and back, high and low, growing a little as they come nearer.
std::vector<meta::Track> Tracks() {
    const auto at = [](float x, float y) { return engine::Vec3{x, y, 1}; };
    const engine::Vec3 small{CREATURE_SCALE * 0.8f, CREATURE_SCALE * 0.8f, 1};
    const engine::Vec3 near{CREATURE_SCALE * 1.1f, CREATURE_SCALE * 1.1f, 1};
    const engine::Vec3 mirrored{-CREATURE_SCALE, CREATURE_SCALE, 1};
    const engine::Vec3 mirroredNear{-CREATURE_SCALE * 1.2f, CREATURE_SCALE * 1.2f, 1};
    // In flyway units x runs between -8 and 8, which is 800 to either side. The flight from right
    // to left has a negative x scale, which mirrors the sprite; the last flight shrinks from 1.1
    // of the creature's size to 0.8.
    return {
        {at(-8, 4), at(8, 6), small, near, {0, 0, 4}},
        {at(8, 1), at(-8, 5), mirrored, mirroredNear, {0, 0, -6}},
        {at(-8, -3), at(8, 2), near, small, {0, 0, 8}},
    };
}

engine::NamedAnimation& AddFlap(engine::Object& creature, const Creature& kind) {
    auto& animation = creature.Add<engine::NamedAnimation>();
    engine::AnimationClip flap;
    flap.loop = true;
    // Up, level, down and level again: the wings beat rather than jump back.
    std::vector<int> beat;
    for (int frame = 1; frame <= kind.frames; ++frame)
        beat.push_back(frame);
    for (int frame = kind.frames - 1; frame > 1; --frame)
        beat.push_back(frame);
    // Three frames give 1, 2, 3, 2, 1, with keys at 0, 0.16, 0.32, 0.48 and 0.64 seconds. The
    // closing 1 equals the first key, so the loop restarts without a jump.
    beat.push_back(1);
    for (std::size_t i = 0; i < beat.size(); ++i) {
        engine::AnimationKey key;
        key.time = static_cast<float>(static_cast<double>(i) * FLAP_SECONDS);
        key.sprite = fmt::format("{}_{}", kind.sprite, beat[i]);
        flap.keys.push_back(key);
    }
    animation.clips.emplace(std::string(meta::Eagle::FLAP), std::move(flap));
    animation.defaultClip = meta::Eagle::FLAP;
    return animation;
}

void AddCreature(engine::Object& place, const Creature& kind) {
    engine::Object& flyway = place.AddChild("Flyway");
    flyway.SetLocalScale({FLYWAY_SCALE, FLYWAY_SCALE, 1});
    flyway.SetDepth(map_depth::ANIMATION + 10);
    engine::Object& creature = flyway.AddChild(kind.name);
    creature.SetDepth(map_depth::ANIMATION + 10);
    creature.Add<engine::Sprite>(fmt::format("{}_1", kind.sprite));
    creature.SetLocalScale({CREATURE_SCALE, CREATURE_SCALE, 1});
    if (kind.bat) {
        creature.Add<meta::Bat>().tracks = Tracks();
    } else {
        // The gull uses the Eagle component as well. MapBirdActivate sits on the place and is
        // given the creature's name, so it has to be the name its object was added under.
        AddFlap(creature, kind);
        creature.Add<meta::Eagle>().tracks = Tracks();
        place.Add<meta::MapBirdActivate>(kind.name);
    }
    if (kind.bat) AddFlap(creature, kind);
}

/// Seeds that rise and sway across the view, each at its own pace; each place scatters them a little otherwise.
constexpr int SEEDS = 6;
constexpr float SEEDS_LEFT = -480;
constexpr float SEEDS_APART = 190;
constexpr float PLACE_SHIFT = 23;
constexpr float SEEDS_LOW = -900;
constexpr float SEED_ROW = 310;
constexpr int SEED_ROWS = 6;
constexpr engine::Vec3 SEED_DRIFT{90, 260, 0};
constexpr double DRIFT_SECONDS = 7;
constexpr float SWAY_DEGREES = 25;
constexpr double SWAY_SECONDS = 3;
constexpr float SEED_SCALE = 0.22f;
constexpr float SEED_SCALE_STEP = 0.04f;
constexpr float SEED_ALPHA = 0.75f;

void AddSeeds(engine::Object& place, int placeNumber) {
    for (int i = 0; i < SEEDS; ++i) {
        engine::Object& seed = place.AddChild(fmt::format("Seed{}", i + 1));
        seed.SetDepth(map_depth::ANIMATION);
        // At place 2 the shift is 46, so the six seeds stand from -434 to 516; a place divisible
        // by 3 has no shift.
        const float x =
            SEEDS_LEFT + SEEDS_APART * static_cast<float>(i) + PLACE_SHIFT * static_cast<float>(placeNumber % 3);
        // Seven and the six rows share no factor, so each seed of a place gets a row of its own:
        // at place 1 they take rows 1, 2, 3, 4, 5 and 0, the first at -590. With seven rows all of
        // them would fall into one.
        const float y = SEEDS_LOW + SEED_ROW * static_cast<float>((i * 7 + placeNumber) % SEED_ROWS);
        const engine::Vec3 from{x, y, 0};
        seed.SetLocalPosition(from);
        seed.SetLocalScale(SEED_SCALE + SEED_SCALE_STEP * static_cast<float>(i % 3));
        seed.Add<engine::Sprite>("loading_seed");
        // The drift begins at the position set above, so the seed does not jump when it starts.
        // Each seed takes a second longer than the one before, from 7 to 12, which keeps them out
        // of step.
        auto& drift =
            seed.Add<engine::Tweener>(engine::TweenProperty::Position, from, from + SEED_DRIFT, DRIFT_SECONDS + i);
        drift.style = engine::TweenStyle::PingPong;
        drift.ease = engine::Ease::InOut;
        auto& turn = seed.Add<engine::Tweener>(engine::TweenProperty::Rotation, -SWAY_DEGREES, SWAY_DEGREES,
                                               SWAY_SECONDS + 0.5 * i);
        turn.style = engine::TweenStyle::PingPong;
        turn.ease = engine::Ease::InOut;
        seed.SetAlpha(SEED_ALPHA);
    }
}

}  // namespace

std::vector<engine::Ref<engine::Object>> BuildMapAmbience(engine::Object& container, int places) {
    std::vector<engine::Ref<engine::Object>> animations;
    for (int number = 1; number <= places; ++number) {
        engine::Object& place = container.AddChild(fmt::format("MapAnimation_{}", number));
        place.SetDepth(map_depth::ANIMATION);
        AddSeeds(place, number);
        for (const Creature& kind : CREATURES)
            if (kind.place == number) AddCreature(place, kind);
        place.SetActive(false);
        animations.push_back(place.ref());
    }
    return animations;
}

}  // namespace scene
