/*
 * Describes in code how a card and the things round it are built: drops, their tracks, ladybirds
 * and the picture of a moving card. FillCardTemplates stores these builders in the level, and the
 * objects come into being when the level makes a copy. A card is built with all its possible
 * overlays at once, switched off, and its table::Card component receives references by which it
 * can wake the ones it needs. BuildTableEffects adds the two objects that belong to the table
 * itself.
 */
#include "scene/table/card_templates.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/named_animation.h"
#include "engine/widgets/animation/particles.h"
#include "engine/widgets/animation/sprite_animation.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/trigger_area.h"
#include "engine/widgets/layout/trigger_body.h"
#include "meta/creatures/ledy_bird_conttroller.h"
#include "table/card.h"
#include "table/cards_surprise.h"
#include "table/level.h"

namespace scene {
namespace {

/// Overlays are drawn on a canvas a little larger than the card, so that they may reach over its edge.
constexpr engine::Vec2 OVERLAY_SIZE{138, 186};
// The glow is 28 larger than an overlay in both directions and the shadow 4 larger, so the glow
// stands out 14 on each side.
constexpr engine::Vec2 GLOW_SIZE{166, 214};
constexpr engine::Vec2 SHADOW_SIZE{142, 190};
constexpr float LOCK_OPEN_SECONDS = 0.8f;
constexpr float BANDAGE_OFF_SECONDS = 0.4f;
constexpr float CHAIN_BREAK_SECONDS = 0.7f;
constexpr int CHAIN_BURST_FRAMES = 3;
/// A ladybird's body in its own units; the card scales the copy by 250.
constexpr engine::Vec2 LADYBIRD_BODY{0.32f, 0.32f};
/// Ladybirds crawl over every card.
constexpr int LADYBIRD_DEPTH = 500;
constexpr engine::Vec2 DROP_SIZE{64, 80};
constexpr engine::Vec2 TRACK_SIZE{110, 70};
constexpr engine::Vec2 FAIRY_TRACK_SIZE{96, 96};
/// A little more than the canvas, so that a ladybird is gone just after it leaves the screen.
constexpr engine::Vec2 LEVEL_AREA{1300, 2200};
/// The mix's pictures pass over the cards.
constexpr int MOVE_EFFECT_DEPTH = 200;
/// Every sound the table plays from the pile card.
constexpr std::array<const char*, 7> TABLE_SOUNDS{"cards",        "bonus_cards", "bandage_сard", "key_card",
                                                  "machete_card", "branch_card", "chain_card"};

// Adds a picture as a child of the card and leaves it inactive. The caller has to keep the
// returned reference, since the card uses it to switch the overlay on.
engine::Ref<engine::Object> Overlay(engine::Object& card, std::string name, std::string sprite,
                                    engine::Vec2 size = OVERLAY_SIZE) {
    engine::Object& overlay = card.AddChild(std::move(name));
    overlay.Add<engine::Sprite>(std::move(sprite), size);
    overlay.SetActive(false);
    return overlay.ref();
}

/// A lock springs open: it lifts, swings and fades.
engine::Ref<engine::Object> LockOpening(engine::Object& card, std::string name, std::string sprite) {
    engine::Ref<engine::Object> overlay = Overlay(card, std::move(name), std::move(sprite));
    auto& animation = overlay->Add<engine::NamedAnimation>();
    // Three keys at 0, 0.24 and 0.8 seconds. The lock stays opaque up to the second key, while it
    // lifts by 24 and tilts to -12, then swings over to 25 and fades during the remaining 0.56
    // seconds.
    animation.clips["open"] = {.keys = {{.time = 0,
                                         .position = engine::Vec3{},
                                         .scale = engine::Vec3{1, 1, 1},
                                         .alpha = 1,
                                         .rotation = 0,
                                         .sprite = std::nullopt},
                                        {.time = LOCK_OPEN_SECONDS * 0.3f,
                                         .position = engine::Vec3{0, 24, 0},
                                         .scale = engine::Vec3{1.15f, 1.15f, 1},
                                         .alpha = 1,
                                         .rotation = -12,
                                         .sprite = std::nullopt},
                                        {.time = LOCK_OPEN_SECONDS,
                                         .position = engine::Vec3{30, 90, 0},
                                         .scale = engine::Vec3{1.3f, 1.3f, 1},
                                         .alpha = 0,
                                         .rotation = 25,
                                         .sprite = std::nullopt}},
                               .loop = false};
    // Has to match the key in clips above, as the clip is found by name.
    animation.defaultClip = "open";
    return overlay;
}

/// The plasters peel off to the upper right.
engine::Ref<engine::Object> BandagePeeling(engine::Object& card) {
    engine::Ref<engine::Object> overlay = Overlay(card, "animBandageCard", "bandage");
    auto& animation = overlay->Add<engine::NamedAnimation>();
    // Two keys, so everything changes together over 0.4 seconds: the plaster moves by (70, 60),
    // shrinks to 0.8, turns by -40 and fades out.
    animation.clips["peel"] = {.keys = {{.time = 0,
                                         .position = engine::Vec3{},
                                         .scale = engine::Vec3{1, 1, 1},
                                         .alpha = 1,
                                         .rotation = 0,
                                         .sprite = std::nullopt},
                                        {.time = BANDAGE_OFF_SECONDS,
                                         .position = engine::Vec3{70, 60, 0},
                                         .scale = engine::Vec3{0.8f, 0.8f, 1},
                                         .alpha = 0,
                                         .rotation = -40,
                                         .sprite = std::nullopt}},
                               .loop = false};
    animation.defaultClip = "peel";
    return overlay;
}

/// Bits that fly off a cut vine or a thinned branch, or sparkle round a card turned face up.
engine::Ref<engine::Object> Burst(engine::Object& card, std::string name, std::string sprite, engine::Color colour) {
    engine::Object& burst = card.AddChild(std::move(name));
    auto& particles = burst.Add<engine::Particles>();
    particles.sprite = std::move(sprite);
    // Eight bits at once and, with a rate of 0, no steady stream after them.
    particles.burst = 8;
    particles.rate = 0;
    particles.lifetime = 0.7f;
    particles.speed = 260;
    particles.speedSpread = 120;
    // Pulls the bits down within their short life: one thrown straight up at 260 turns after 260 /
    // 600, about 0.43 seconds, some 56 units up, and is falling again when it ends at 0.7.
    particles.gravity = {0, -600};
    particles.startSize = 30;
    particles.endSize = 18;
    particles.color = colour;
    // Activating the object does not start the burst. The card has to activate it and also play
    // the particles.
    particles.playOnEnable = false;
    burst.SetActive(false);
    return burst.ref();
}

/// The links of a breaking chain, one burst picture after another.
engine::Ref<engine::Object> ChainBreaking(engine::Object& card, int stage) {
    // The stage counts from 0 and the pictures from 1, so stage 0 makes "animChainCard0", which
    // begins as "chain_1". The burst frames are the same for all stages.
    engine::Ref<engine::Object> overlay =
        Overlay(card, fmt::format("animChainCard{}", stage), fmt::format("chain_{}", stage + 1));
    auto& frames = overlay->Add<engine::SpriteAnimation>();
    for (int frame = 1; frame <= CHAIN_BURST_FRAMES; ++frame)
        frames.frames.push_back(fmt::format("chain_burst_{}", frame));
    // Derived from the duration, so that the run lasts 0.7 seconds however many frames there are:
    // 3 / 0.7 is about 4.3 frames a second. The float divisor keeps the division from rounding
    // down.
    frames.framesPerSecond = CHAIN_BURST_FRAMES / CHAIN_BREAK_SECONDS;
    frames.loop = false;
    return overlay;
}

// Builds one card: first what it needs to be drawn and tapped, then table::Card, then the overlays
// whose references go into that component's fields. Nothing here decides what kind of card it is;
// as all overlays start inactive, a new card shows just its back.
void BuildCard(engine::Object& root) {
    root.Add<engine::Sprite>("CardBack", engine::Vec2{CARD_WIDTH, CARD_HEIGHT});
    root.Add<engine::TapArea>(engine::Vec2{CARD_WIDTH, CARD_HEIGHT});
    auto& button = root.Add<engine::Button>();
    // A card neither sinks nor greys: covered cards have their own dimmed pictures.
    button.sink = 0;
    button.disabledColor = engine::WHITE;
    // Played by the table when a move happens, never by the tap itself.
    for (const char* clip : TABLE_SOUNDS)
        root.Add<engine::ClickSound>(clip).SetEnabled(false);
    auto& card = root.Add<table::Card>();
    card.shadow = Overlay(root, "shadow", "card_shadow", SHADOW_SIZE);
    card.blik = Overlay(root, "blik", "card_glow", GLOW_SIZE);
    card.lockCard = Overlay(root, "lockCard", "lock");
    card.lockCardGreen = Overlay(root, "lockCardGreen", "lock_green");
    card.lockCardPink = Overlay(root, "lockCardPink", "lock_pink");
    card.lockCardYellow = Overlay(root, "lockCardYellow", "lock_yellow");
    card.lockCardBlue = Overlay(root, "lockCardBlue", "lock_blue");
    // For each lock colour there is a still overlay and an opening one with the same picture. The
    // first key of the clip is the still pose, so changing from one to the other shows no jump.
    card.animLockCard = LockOpening(root, "animLockCard", "lock");
    card.animLockCardGreen = LockOpening(root, "animLockCardGreen", "lock_green");
    card.animLockCardPink = LockOpening(root, "animLockCardPink", "lock_pink");
    card.animLockCardYellow = LockOpening(root, "animLockCardYellow", "lock_yellow");
    card.animLockCardBlue = LockOpening(root, "animLockCardBlue", "lock_blue");
    card.keyCard = Overlay(root, "keyCard", "key");
    card.keyCardGreen = Overlay(root, "keyCardGreen", "key_green");
    card.keyCardPink = Overlay(root, "keyCardPink", "key_pink");
    card.keyCardYellow = Overlay(root, "keyCardYellow", "key_yellow");
    card.keyCardBlue = Overlay(root, "keyCardBlue", "key_blue");
    card.bandageCard = Overlay(root, "bandageCard", "bandage");
    card.animBandageCard = BandagePeeling(root);
    // Counts segments from 1 for the pictures and from 0 for names and list places: lianaCard[0]
    // is "lianaCard0" and shows "liana_1". With n segments left the picture is therefore at n - 1.
    for (int segments = 1; segments <= table::Level::countLianaCard; ++segments)
        card.lianaCard.push_back(
            Overlay(root, fmt::format("lianaCard{}", segments - 1), fmt::format("liana_{}", segments)));
    card.animLianaCard = Burst(root, "animLianaCard", "leaf_bit", engine::WHITE);
    card.macheteCard = Overlay(root, "macheteCard", "machete");
    // Follows the same numbering as the vines: branchCard[0] shows "branch_1".
    for (int stage = 1; stage <= table::Level::countBranchCard; ++stage)
        card.branchCard.push_back(
            Overlay(root, fmt::format("branchCard{}", stage - 1), fmt::format("branch_{}", stage)));
    card.animBranchCard = Burst(root, "animBranchCard", "twig_bit", engine::WHITE);
    // Both lists grow in the same pass, so chainCard[i] and animChainCard[i] belong to the same
    // stage and begin with the same picture.
    for (int stage = 0; stage < table::Level::countChainCard; ++stage) {
        card.chainCard.push_back(Overlay(root, fmt::format("chainCard{}", stage), fmt::format("chain_{}", stage + 1)));
        card.animChainCard.push_back(ChainBreaking(root, stage));
    }
    engine::Ref<engine::Object> sparkle = Burst(root, "turnCardEffect", "sparkle", engine::WHITE);
    // The card keeps the particles themselves here, not the object as with the other bursts. Get
    // finds them because Burst has just added them.
    card.turnCardEffect = engine::RefTo(*sparkle->Get<engine::Particles>());
}

}  // namespace

engine::Template CardTemplate() {
    return {"card", BuildCard};
}

engine::Template DropTemplate() {
    return {"drop", [](engine::Object& root) {
                root.Add<engine::Sprite>("drop", DROP_SIZE);
                // Woken when the card above it is played.
                auto& pulse = root.Add<engine::Tweener>(engine::TweenProperty::Scale, 1.f, 1.25f, 0.6);
                // Swells from 1 to 1.25 and shrinks back, 0.6 seconds each way, for as long as it
                // is enabled.
                pulse.style = engine::TweenStyle::PingPong;
                pulse.ease = engine::Ease::InOut;
                pulse.SetEnabled(false);
            }};
}

engine::Template DropTrackTemplate() {
    return {"dropTrack", [](engine::Object& root) {
                auto& splash = root.Add<engine::Sprite>("drop_track", TRACK_SIZE);
                // Starts invisible; whoever places the track has to raise the alpha for it to be
                // seen.
                splash.color.a = 0;
            }};
}

engine::Template LedyBirdTrackTemplate() {
    return {"ledyBirdTrack", [](engine::Object& root) { root.Add<engine::Sprite>("fairy_track", FAIRY_TRACK_SIZE); }};
}

// The colour gives both names: "green" makes the object "greenLedyBird" with the picture
// "ladybird_green". The picture's name is formatted at once and kept in the builder as a string,
// so that the builder does not depend on the caller's pointer.
engine::Template LadybirdTemplate(const char* colour) {
    return {fmt::format("{}LedyBird", colour), [sprite = fmt::format("ladybird_{}", colour)](engine::Object& root) {
                root.SetDepth(LADYBIRD_DEPTH);
                root.Add<meta::LedyBirdConttroller>();
                // The body that is tested against the level area. At the copy's scale of 250 its
                // side of 0.32 becomes 80 units, the same as the picture's.
                root.Add<engine::TriggerBody>(LADYBIRD_BODY);
                root.Add<engine::Sprite>(sprite, LADYBIRD_BODY);
            }};
}

// Has the card's size and back, so that it can stand in for a card on the move without a change of
// size.
engine::Template CardMoveEffectTemplate() {
    return {"cardMoveEffect", [](engine::Object& root) {
                root.Add<engine::Sprite>("CardBack", engine::Vec2{CARD_WIDTH, CARD_HEIGHT});
            }};
}

// Has to run before the level makes its first card, drop or ladybird, since the level copies them
// from these fields. The colour words must match the ladybird pictures' names.
void FillCardTemplates(table::Level& level) {
    level.card = CardTemplate();
    level.drop = DropTemplate();
    level.dropTrack = DropTrackTemplate();
    level.ledyBirdTrack = LedyBirdTrackTemplate();
    level.cardMoveEffect = CardMoveEffectTemplate();
    level.greenLedyBird = LadybirdTemplate("green");
    level.purpleLedyBird = LadybirdTemplate("purple");
    level.orangeLedyBird = LadybirdTemplate("orange");
    level.yellowLedyBird = LadybirdTemplate("yellow");
    level.blueLedyBird = LadybirdTemplate("blue");
    level.redLedyBird = LadybirdTemplate("red");
}

}  // namespace scene

namespace scene {

// Adds an empty parent for the mix's pictures and an invisible area for the ladybirds. The name
// and the tag come from constants of the classes that use them, so that both sides stay in step.
// The depth of 200 puts the effects over the cards but under the ladybirds at 500.
void BuildTableEffects(engine::Object& table) {
    engine::Object& effects = table.AddChild(std::string(table::CardsSurprise::EFFECTS));
    effects.SetDepth(MOVE_EFFECT_DEPTH);
    engine::Object& area = table.AddChild("LevelArea");
    area.SetTag(std::string(meta::LedyBirdConttroller::LEVEL_AREA_TAG));
    // Larger than the canvas on purpose: with a smaller area a ladybird would count as gone while
    // it could still be seen.
    area.Add<engine::TriggerArea>(LEVEL_AREA);
}

}  // namespace scene
