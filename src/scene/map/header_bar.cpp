/*
 * Builds the map's top bar, and round icon buttons with a caption beneath. BuildHeaderBar lays out
 * the back button, the lives group and the two plates, and takes the names of several parts from
 * HeaderNames instead of fixing them here. It returns the bar with its two buttons and adds no
 * click handlers to them, while AddIconButton takes its handler as an argument.
 */
#include "scene/map/header_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

constexpr engine::Vec2 BAR_SIZE{1152, 240};
constexpr float BAR_Y = 904;
// This and the countdown's y are heights on the screen, like BAR_Y. A child of the bar needs BAR_Y
// taken off: 948 - 904 = 44.
constexpr float ROW_Y = 948;
constexpr engine::Vec2 ROUND{120, 120};
constexpr float BACK_X = -488;
constexpr float BOTTLE_X = -350;
constexpr engine::Vec2 BOTTLE_SIZE{100, 124};
constexpr float PLUS_X = -250;
constexpr engine::Vec2 COUNTDOWN_AT{-300, 852};
constexpr float COUNTDOWN_SIZE = 38;
constexpr engine::Vec2 COUNTDOWN_BOX{240, 50};
constexpr engine::Vec2 PLATE_SIZE{250, 84};
constexpr float SCORE_X = 10;
constexpr float GOLD_X = 330;
// The plate covers -125 to 125 around its centre. The gold icon, 90 wide, covers -145 to -55 and
// so hangs 20 past the plate's left edge; the number's box, 170 wide and shifted by 22, covers -63
// to 107.
constexpr float PLATE_ICON_SHIFT = -100;
constexpr float PLATE_TEXT_SHIFT = 22;
constexpr float PLATE_TEXT_SIZE = 46;
constexpr engine::Vec2 PLATE_TEXT_BOX{170, 60};
constexpr engine::Vec2 STAR_ICON{76, 76};
constexpr engine::Vec2 GOLD_ICON{90, 70};
constexpr engine::Vec2 ICON_BUTTON{150, 150};
constexpr engine::Vec2 ICON_SIZE{92, 92};
constexpr float ICON_Y = 6;
constexpr float CAPTION_Y = -96;
constexpr float CAPTION_SIZE = 32;
constexpr engine::Vec2 CAPTION_BOX{200, 44};
/// A caption keeps this far from the screen's side, and shrinks there rather than run to the edge.
constexpr float SCREEN_MARGIN = 12;

engine::Object& AddSprite(engine::Object& parent, std::string name, std::string sprite, engine::Vec2 size,
                          engine::Vec2 at, int depth) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.Add<engine::Sprite>(std::move(sprite), size);
    object.SetLocalPosition({at.x, at.y, 0});
    object.SetDepth(depth);
    return object;
}

engine::Label& AddText(engine::Object& parent, std::string name, theme::Words words, float size, engine::Vec2 at,
                       engine::Vec2 box) {
    engine::Label& label =
        theme::AddLabel(parent, std::move(name), std::move(words), theme::TextStyle::OnPicture, size, box);
    label.wrap = false;
    label.object().SetLocalPosition({at.x, at.y, 0});
    label.object().SetDepth(map_depth::HEADER_TOP + 2);
    return label;
}

/// A plate with an icon at its left and a number: the star score and the gold.
void AddPlate(engine::Object& bar, std::string name, std::string icon, engine::Vec2 iconSize, float x,
              std::string_view label) {
    // The plate is placed at ROW_Y although its parent is the bar; BuildHeaderBar afterwards moves
    // it to the bar's own height.
    engine::Object& plate = AddSprite(bar, std::move(name), "map_plate", PLATE_SIZE, {x, ROW_Y}, map_depth::HEADER_TOP);
    plate.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    AddSprite(plate, "Icon", std::move(icon), iconSize, {PLATE_ICON_SHIFT, 0}, map_depth::HEADER_TOP + 1);
    engine::Label& number = AddText(plate, std::string(label), theme::Words::Text(""), PLATE_TEXT_SIZE,
                                    {PLATE_TEXT_SHIFT, 0}, PLATE_TEXT_BOX);
    // Figures of the body face all stand on the line.
    number.font = engine::Font::Body;
}

// The sprite's name is used twice, for the drawn sprite and for the button's normal look, so it is
// taken by reference and not moved from.
engine::Button& AddPlainRound(engine::Object& parent, std::string name, const std::string& sprite, engine::Vec2 at) {
    engine::Object& object = AddSprite(parent, std::move(name), sprite, ROUND, at, map_depth::HEADER_TOP);
    object.Add<engine::TapArea>(ROUND);
    auto& button = object.Add<engine::Button>();
    button.normalSprite = sprite;
    button.sink = 0;
    return button;
}

}  // namespace

HeaderBar BuildHeaderBar(engine::Object& screen, const meta::HeaderNames& names) {
    engine::Object& bar = AddSprite(screen, "HeaderBar", "hud_bar", BAR_SIZE, {0, BAR_Y}, map_depth::HEADER);
    // Sliced drawing keeps the shape of the corners when the sprite is stretched to the bar's
    // size.
    bar.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    // The bar takes the taps that miss its buttons, so that they do not reach the path below.
    bar.Add<engine::TapArea>(BAR_SIZE);
    engine::Button& back = AddPlainRound(bar, "BackButton", "button_back", {BACK_X, ROW_Y - BAR_Y});
    back.pressedSprite = "button_back_pressed";
    AddSprite(bar, std::string(names.bottle), "bottle_5", BOTTLE_SIZE, {BOTTLE_X, ROW_Y - BAR_Y},
              map_depth::HEADER_TOP);
    engine::Button& lives =
        AddPlainRound(bar, std::string(names.lifeButton), std::string(names.resetLifeSprite), {PLUS_X, ROW_Y - BAR_Y});
    lives.disabledSprite = "btn_10_disabled";
    // The countdown and the "full" text share this place, at 852 - 904 = -52 in the bar. Both
    // start transparent, and showing them together would print one over the other.
    const engine::Vec2 countdown{COUNTDOWN_AT.x, COUNTDOWN_AT.y - BAR_Y};
    engine::Label& timer =
        AddText(bar, std::string(names.countdown), theme::Words::Text(""), COUNTDOWN_SIZE, countdown, COUNTDOWN_BOX);
    timer.font = engine::Font::Body;
    timer.object().SetAlpha(0);
    AddText(bar, std::string(names.full), theme::Words::Key("Lives/Full"), COUNTDOWN_SIZE, countdown, COUNTDOWN_BOX)
        .object()
        .SetAlpha(0);
    AddPlate(bar, "ScorePlate", "star_1_normal", STAR_ICON, SCORE_X, names.score);
    AddPlate(bar, "GoldPlate", "gold_bar", GOLD_ICON, GOLD_X, names.money);
    // AddPlate set the plates at 948, which inside the bar means 948 above its centre; here they
    // get 44 and keep their x.
    for (engine::Object* plate : {bar.FindChild("ScorePlate"), bar.FindChild("GoldPlate")})
        plate->SetLocalPosition({plate->localPosition().x, ROW_Y - BAR_Y, 0});
    return {bar, back, lives};
}

// The x of `at` also serves as the distance from the screen's middle, so the parent has to be
// centred across the screen for the caption's limit to hold.
engine::Button& AddIconButton(engine::Object& parent, std::string name, std::string icon, theme::Words caption,
                              engine::Vec2 at, std::function<void()> tap) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition({at.x, at.y, 0});
    object.SetDepth(map_depth::HEADER_TOP);
    object.Add<engine::Sprite>("meta_round", ICON_BUTTON);
    object.Add<engine::TapArea>(ICON_BUTTON);
    auto& button = object.Add<engine::Button>();
    button.normalSprite = "meta_round";
    button.pressedSprite = "meta_round_pressed";
    button.sink = 0;
    // An empty function is not added, so a caller may pass none and attach a handler to the
    // returned button.
    if (tap) button.onClick.push_back(std::move(tap));
    AddSprite(object, "Icon", std::move(icon), ICON_SIZE, {0, ICON_Y}, map_depth::HEADER_TOP + 1);
    engine::Label& label =
        theme::AddLabel(object, "Caption", std::move(caption), theme::TextStyle::OnPicture, CAPTION_SIZE, CAPTION_BOX);
    label.wrap = false;
    // The caption is centred on the button, so its room is twice the distance from the button's
    // centre to the nearer margin. On a canvas 1152 wide, x 480 leaves 576 - 12 - 480 = 84 a side,
    // so 168 in all; x 300 leaves 528, and the box's 200 is the limit.
    label.maxWidth = std::min(CAPTION_BOX.x, 2 * (engine::CANVAS_SIZE.x / 2 - SCREEN_MARGIN - std::abs(at.x)));
    label.object().SetLocalPosition({0, CAPTION_Y, 0});
    label.object().SetDepth(map_depth::HEADER_TOP + 2);
    return button;
}

}  // namespace scene
