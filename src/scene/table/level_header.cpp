// The level screen's header: the back button, the lives bottle with its countdown and plus button, the level's
// name on a ribbon, the gold, the score and the star bar with its three marks.
#include <array>

#include "engine/tap_area.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/table/level_parts.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "table/level.h"

namespace scene {
namespace {

// Centred at 888 and 272 high, the bar spans 752 to 1024, which holds both rows: the top one at
// 948 and the star row at 806.
constexpr engine::Vec2 BAR_SIZE{1152, 272};
constexpr float BAR_Y = 888;
constexpr float TOP_ROW_Y = 948;
constexpr float STAR_ROW_Y = 806;
constexpr engine::Vec2 ROUND_BUTTON{120, 120};
constexpr float BACK_X = -490;
constexpr float BOTTLE_X = -360;
constexpr engine::Vec2 BOTTLE_SIZE{100, 124};
constexpr float PLUS_X = -252;
constexpr engine::Vec2 COUNTDOWN_AT{-306, 866};
constexpr float COUNTDOWN_SIZE = 40;
constexpr engine::Vec2 RIBBON_SIZE{380, 124};
constexpr float RIBBON_TEXT_Y = 10;
constexpr float CAPTION_SIZE = 54;
constexpr engine::Vec2 GOLD_ICON_AT{300, TOP_ROW_Y};
constexpr engine::Vec2 GOLD_ICON_SIZE{96, 74};
constexpr engine::Vec2 GOLD_LABEL_AT{360, TOP_ROW_Y};
constexpr float GOLD_SIZE = 58;
constexpr engine::Vec2 SCORE_AT{-412, STAR_ROW_Y};
constexpr engine::Vec2 SCORE_PLATE{236, 76};
constexpr float SCORE_SIZE = 46;
/// The bar runs from its left end to the third star.
constexpr float BAR_LEFT = -250;
// Starting at -250, the bar ends at 430, so the last of the three stars there, 40 further and 64
// wide, reaches 502 and stays inside the header's half width of 576.
constexpr float BAR_WIDTH = 680;
constexpr engine::Vec2 BAR_THICKNESS{BAR_WIDTH, 44};
constexpr engine::Vec2 STAR_SIZE{64, 64};
/// Stars of one mark stand this far apart.
constexpr float STARS_APART = 40;
constexpr float PULSE_SCALE = 1.35f;
constexpr double PULSE_SECONDS = 0.25;

engine::Object& AddSprite(engine::Object& parent, std::string name, std::string sprite, engine::Vec2 size,
                          engine::Vec2 at, int depth) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.Add<engine::Sprite>(std::move(sprite), size);
    return Place(object, at, depth);
}

// One sprite name serves the whole button: "button_back" is drawn at rest and
// "button_back_pressed" while held, so a new button needs both pictures. The name comes by const
// reference and is copied at each use, since it is needed again after the sprite has been added.
engine::Button& AddRoundButton(engine::Object& parent, std::string name, const std::string& sprite, engine::Vec2 at) {
    engine::Object& object = AddSprite(parent, std::move(name), sprite, ROUND_BUTTON, at, level_depth::HEADER_TOP);
    object.Add<engine::TapArea>(ROUND_BUTTON);
    auto& button = object.Add<engine::Button>();
    button.normalSprite = sprite;
    button.pressedSprite = sprite + "_pressed";
    button.sink = 0;
    return button;
}

engine::Label& AddText(engine::Object& parent, std::string name, theme::Words words, theme::TextStyle style, float size,
                       engine::Vec2 at, engine::Vec2 box = {}) {
    engine::Label& label = theme::AddLabel(parent, std::move(name), std::move(words), style, size, box);
    label.wrap = false;
    Place(label.object(), at, level_depth::HEADER_TOP + 1);
    return label;
}

/// Numbers in the body face, whose figures all stand on the line: the title face's 1 reads as an I.
engine::Label& AddNumber(engine::Object& parent, std::string name, theme::TextStyle style, float size, engine::Vec2 at,
                         std::string text = "") {
    engine::Label& label = AddText(parent, std::move(name), theme::Words::Text(std::move(text)), style, size, at);
    label.font = engine::Font::Body;
    return label;
}

void AddLives(engine::Object& header) {
    AddSprite(header, "Bottle", "bottle_5", BOTTLE_SIZE, {BOTTLE_X, TOP_ROW_Y}, level_depth::HEADER_TOP);
    engine::Button& plus = AddRoundButton(header, "LifeButton", "plus_button", {PLUS_X, TOP_ROW_Y});
    plus.disabledSprite = "plus_button_disabled";
    // Hidden until the lives are first drawn.
    AddNumber(header, "LifeLabel1", theme::TextStyle::OnPicture, COUNTDOWN_SIZE, COUNTDOWN_AT).object().SetAlpha(0);
    // Shares its place with the countdown, and both start at alpha 0: whatever shows one has to
    // keep the other hidden, or the two texts overprint.
    AddText(header, "LifeFull", theme::Words::Key("Lives/Full"), theme::TextStyle::OnPicture, COUNTDOWN_SIZE,
            COUNTDOWN_AT)
        .object()
        .SetAlpha(0);
}

void AddCaption(engine::Object& header) {
    engine::Object& ribbon =
        AddSprite(header, "LevelRibbon", "ribbon_title", RIBBON_SIZE, {0, TOP_ROW_Y}, level_depth::HEADER_TOP);
    ribbon.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    // The caption is a child of the ribbon, so its position counts from the ribbon's centre: 10
    // here is 958 in the header. Its box of 260 x 74.4 keeps the words off the ribbon's ends, 60
    // on each side.
    engine::Label& caption = AddText(ribbon, "NumLevel", theme::Words::Text(""), theme::TextStyle::OnRibbon,
                                     CAPTION_SIZE, {0, RIBBON_TEXT_Y}, {RIBBON_SIZE.x - 120, RIBBON_SIZE.y * 0.6f});
    // It ends in the level's number, which the body face writes plainly.
    caption.font = engine::Font::Body;
    // The caption bounces in at every deal.
    auto& bounce = caption.object().Add<engine::Tweener>(engine::TweenProperty::Scale, 0.6f, 1.f, 0.35);
    bounce.ease = engine::Ease::Out;
}

void AddGold(engine::Object& header) {
    AddSprite(header, "GoldIcon", "gold_bar", GOLD_ICON_SIZE, GOLD_ICON_AT, level_depth::HEADER_TOP);
    // Left alignment makes the figure grow away from the icon: the icon's right edge is at 348 and
    // the number starts at 360 however many digits it has.
    AddNumber(header, "MoneyLabel", theme::TextStyle::OnPicture, GOLD_SIZE, GOLD_LABEL_AT).alignment =
        engine::Alignment::Left;
}

// A star starts unlit, with its sound and its pulse already attached, so lighting it later needs
// no new components. Its depth is two above the bar's, which keeps the mark over the fill.
void AddStar(engine::Object& header, std::string name, float x) {
    engine::Object& star =
        AddSprite(header, std::move(name), "star_4_disabled", STAR_SIZE, {x, STAR_ROW_Y}, level_depth::HEADER_TOP + 2);
    star.Add<engine::ClickSound>("star");
    auto& pulse = star.Add<engine::Tweener>(engine::TweenProperty::Scale, 1.f, PULSE_SCALE, PULSE_SECONDS);
    pulse.ease = engine::Ease::Out;
    // Unlike the caption's bounce, the pulse must not run merely because the screen appears; it
    // waits to be played.
    pulse.playOnEnable = false;
}

void AddStarBar(engine::Object& header) {
    engine::Object& plate = AddSprite(header, "ScorePlate", "badge_gold", SCORE_PLATE, SCORE_AT, level_depth::HEADER);
    plate.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    engine::Label& score = AddNumber(header, "ScoreLabel", theme::TextStyle::Title, SCORE_SIZE, SCORE_AT, "0");
    score.color = theme::colour::DARK_WOOD;

    engine::Object& bar = header.AddChild("LevelProgressBar");
    Place(bar, {BAR_LEFT + BAR_WIDTH / 2, STAR_ROW_Y}, level_depth::HEADER_TOP);
    auto& widget = bar.Add<engine::ProgressBar>();
    widget.backgroundSprite = "progress_track";
    widget.fillSprite = "progress_fill";
    widget.size = BAR_THICKNESS;

    // The marks stand at the controller's own fractions of the bar, so a change there moves the
    // stars too; a fraction of 0.5 would put its mark at 90.
    const float first = BAR_LEFT + BAR_WIDTH * table::Level::progressRange1;
    const float second = BAR_LEFT + BAR_WIDTH * table::Level::progressRange2;
    const float third = BAR_LEFT + BAR_WIDTH;
    AddStar(header, "OneStar", first);
    // Each group is centred on its mark: two stars go 20 to either side, three go to 390, 430 and
    // 470. At 64 wide and 40 apart, neighbours overlap by 24.
    AddStar(header, "TwoStar", second - STARS_APART / 2);
    AddStar(header, "TwoStar2", second + STARS_APART / 2);
    AddStar(header, "ThreeStar", third - STARS_APART);
    AddStar(header, "ThreeStar2", third);
    AddStar(header, "ThreeStar3", third + STARS_APART);
}

}  // namespace

// Shared with the other builders through level_parts.h. The position is local, so it counts from
// the parent, and z is always written as 0; returning the object lets a caller create, place and
// go on in one expression.
engine::Object& Place(engine::Object& object, engine::Vec2 at, int depth) {
    object.SetLocalPosition({at.x, at.y, 0});
    object.SetDepth(depth);
    return object;
}

// The header object gets no position of its own, so the coordinates above count from the window.
void BuildHeader(engine::Object& window, table::Level& level) {
    engine::Object& header = window.AddChild("Header");
    engine::Object& bar = AddSprite(header, "HeaderBar", "hud_bar", BAR_SIZE, {0, BAR_Y}, level_depth::HEADER);
    bar.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    // The same as the back key.
    AddRoundButton(header, "BackButton", "button_back", {BACK_X, TOP_ROW_Y})
        .onClick.push_back([screen = engine::RefTo(level)] { screen->BackKey(); });
    AddLives(header);
    AddCaption(header);
    AddGold(header);
    AddStarBar(header);
}

}  // namespace scene
