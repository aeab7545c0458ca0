#include "scene/map/map_screen.h"

#include <fmt/format.h>

#include "core/layout/fones_keeper.h"
#include "core/windows/window_control.h"
#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/drag_scroll_view.h"
#include "engine/widgets/layout/scroll_view.h"
#include "meta/header/map_action_refresh.h"
#include "meta/header/screen_header.h"
#include "meta/map/map.h"
#include "meta/map/map_path.h"
#include "meta/map/step.h"
#include "meta/map/step_task_mark.h"
#include "meta/map/step_trail.h"
#include "scene/map/header_bar.h"
#include "scene/map/map_ambience.h"
#include "scene/map/next_step_glow.h"
#include "scene/map/place_title.h"
#include "scene/map/promotion_plate.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "shop/promotion_action_button.h"

namespace scene {
namespace {

constexpr int PLACES = 10;
constexpr int LEVELS_IN_PACK = 50;
constexpr engine::Vec2 STEP_SIZE{156, 156};
constexpr engine::Vec2 STEP_TAP{130, 130};
constexpr float NUMBER_Y = 4;
constexpr float NUMBER_SIZE = 56;
constexpr engine::Vec2 NUMBER_BOX{110, 70};
constexpr engine::Vec2 STAR_SIZE{54, 54};
constexpr engine::Vec2 TASK_MARK_SIZE{64, 64};
constexpr engine::Vec2 GLOW_SIZE{260, 260};
constexpr double GLOW_TURN_SECONDS = 14;
constexpr engine::Vec2 TASK_MARK_AT{56, -48};
/// The three stars stand in an arc over the stone.
constexpr engine::Vec2 STAR_AT[] = {{-50, 70}, {0, 88}, {50, 70}};
/// The map's picture, drawn twice over at its own size: 1.15 times the 1152 x 4096 of its drawing, so that it covers
/// the path and the margins that the scroll shows beyond its ends, and baked at that size, so that the phone's window
/// reads its half bake as it is.
constexpr engine::Vec2 BACKGROUND_SIZE{1324, 4710};
/// Wide enough for any window's width.
constexpr engine::Vec2 VIEW_SIZE{8192, 2048};
constexpr engine::Vec2 BACKDROP_SIZE{8192, 8192};
/// The path's view sits this far below the screen's middle. At a place's end the scroll leaves the top row of its
/// last ten levels 750 above the middle; lowered, those steps and their stars stay clear below the header bar, and the
/// last step still stays above the parked leaderboard.
constexpr float PATH_DROP = 100;
/// The promotion's countdown and the invite button stand above the parked leaderboard, where the next level's
/// step never comes to rest: at a place's top and end the first row of steps runs under the header.
constexpr engine::Vec2 TIMER_AT{0, -720};
constexpr engine::Vec2 INVITE_AT{470, -640};
/// The ribbon hangs from the header bar's lip, above the stars of the top row.
constexpr engine::Vec2 RIBBON_AT{0, 830};
constexpr engine::Vec2 RIBBON_SIZE{460, 124};
constexpr float RIBBON_TEXT_Y = 12;
constexpr float RIBBON_TEXT_SIZE = 48;
constexpr engine::Vec2 RIBBON_TEXT_BOX{340, 64};
constexpr engine::Vec2 TIMER_PLATE{300, 70};
constexpr float TIMER_SIZE = 40;
constexpr engine::Vec2 SPINNER_SIZE{200, 200};

engine::Object& AddSprite(engine::Object& parent, std::string name, std::string sprite, engine::Vec2 size,
                          engine::Vec2 at, int depth) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.Add<engine::Sprite>(std::move(sprite), size);
    object.SetLocalPosition({at.x, at.y, 0});
    object.SetDepth(depth);
    return object;
}

void BuildStep(engine::Object& root, const engine::Template& startLevel, const engine::Template& buyLife) {
    root.SetTag(std::string(meta::Map::STEP_TAG));
    root.SetDepth(map_depth::STEP);
    root.Add<engine::Sprite>("btn_point_locked", STEP_SIZE);
    root.Add<engine::TapArea>(STEP_TAP);
    auto& button = root.Add<engine::Button>();
    button.normalSprite = "btn_point_locked";
    button.pressedSprite = "btn_point_pressed";
    // A locked step keeps its own stone, not a greyed copy of another.
    button.disabledSprite = "btn_point_locked";
    button.sink = 0;
    root.Add<engine::DragScrollView>();
    auto& step = root.Add<meta::Step>();
    step.wndStartLevel = startLevel;
    step.wndBuyLife = buyLife;

    engine::Object& glow = AddSprite(root, "Glow", "meta_sunburst", GLOW_SIZE, {}, map_depth::STEP - 1);
    glow.Add<engine::Tweener>(engine::TweenProperty::Rotation, 0.f, 360.f, GLOW_TURN_SECONDS).style =
        engine::TweenStyle::Loop;
    glow.Add<NextStepGlow>();
    glow.SetAlpha(0);

    engine::Object& label = root.AddChild(std::string(meta::Map::LABEL));
    label.SetLocalPosition({0, NUMBER_Y, 0});
    engine::Label& number =
        theme::AddLabel(label, "Number", theme::Words::Text(""), theme::TextStyle::OnPicture, NUMBER_SIZE, NUMBER_BOX);
    number.font = engine::Font::Body;
    number.wrap = false;
    number.object().SetDepth(map_depth::STEP_TOP);
    for (int k = 1; k <= 3; ++k)
        AddSprite(root, fmt::format("Star_{}", k), "star_1_disabled", STAR_SIZE, STAR_AT[k - 1], map_depth::STEP_TOP);
    engine::Object& task =
        AddSprite(root, "TaskMark", "meta_icon_task", TASK_MARK_SIZE, TASK_MARK_AT, map_depth::STEP_TOP);
    task.Add<meta::StepTaskMark>();
    engine::Object& trail = root.AddChild("Trail");
    auto& marks = trail.Add<meta::StepTrail>();
    marks.depth = map_depth::PATH;
    marks.levelsInPack = LEVELS_IN_PACK;
}

void BuildPath(engine::Object& container, meta::Map& map) {
    engine::Object& scroller = container.AddChild("MapScroll");
    scroller.SetDepth(map_depth::BACKGROUND - 1);
    scroller.SetLocalPosition({0, -PATH_DROP, 0});
    scroller.Add<engine::TapArea>(VIEW_SIZE);
    auto& scroll = scroller.Add<engine::ScrollView>();
    engine::Object& scrolled = scroller.AddChild("StepsParent");
    scroll.content = scrolled.ref();
    for (int half : {1, -1}) {
        engine::Object& picture = scrolled.AddChild(half > 0 ? "MapBackground" : "MapBackgroundContinued");
        picture.SetLocalPosition({0, half * BACKGROUND_SIZE.y / 2, 0});
        picture.SetDepth(map_depth::BACKGROUND);
        auto& shown = picture.Add<engine::Picture>();
        shown.size = BACKGROUND_SIZE;
        (half > 0 ? map.mapBG : map.mapBGContinued) = engine::RefTo(shown);
        // Mirrored, a copy meets the picture at its edge, so that a wide window shows the place to its sides.
        for (int side : {-1, 1}) {
            engine::Object& copy = picture.AddChild(side < 0 ? "MirroredLeft" : "MirroredRight");
            copy.SetLocalPosition({side * BACKGROUND_SIZE.x, 0, 0});
            copy.SetLocalScale({-1, 1, 1});
            copy.SetDepth(map_depth::BACKGROUND);
            auto& mirrored = copy.Add<engine::Picture>();
            mirrored.size = BACKGROUND_SIZE;
            map.mapBGSides.push_back(engine::RefTo(mirrored));
        }
    }
    engine::Object& steps = scrolled.AddChild("StepsContainer");
    steps.Add<engine::TapArea>(engine::Vec2{1152, static_cast<float>(meta::PathHeight(LEVELS_IN_PACK))});
    steps.Add<engine::DragScrollView>();
    steps.SetDepth(map_depth::BACKGROUND + 1);
    map.stepsContainer = steps.ref();
}

void BuildBusy(engine::Object& window, meta::Map& map) {
    for (const char* name : {"Preloader", "PreloaderUI"}) {
        engine::Object& busy = window.AddChild(name);
        busy.SetDepth(map_depth::PANEL + 50);
        busy.Add<engine::TapArea>(theme::BLOCKER_SIZE);
        busy.Add<engine::Sprite>(theme::sprite::DIM, theme::BLOCKER_SIZE);
        AddSprite(busy, "Seed", "loading_seed", SPINNER_SIZE, {}, map_depth::PANEL + 51)
            .Add<engine::Tweener>(engine::TweenProperty::Rotation, 0.f, -360.f, 1.6)
            .style = engine::TweenStyle::Loop;
        busy.SetActive(false);
        (std::string_view(name) == "Preloader" ? map.wndPreloader : map.wndPreloaderUI) = busy.ref();
    }
}

void BuildMapHeader(engine::Object& container, meta::Map& map, meta::ScreenHeader& header,
                    const MapScreenParts& parts) {
    HeaderBar bar = BuildHeaderBar(container, meta::MAP_HEADER);
    bar.back.onClick.push_back([at = engine::RefTo(map)] {
        if (at) at->ExitWindow();
    });
    if (parts.buyLife) bar.lives.object().Add<core::WindowControl>().window = parts.buyLife;

    engine::Object& ribbon =
        AddSprite(container, "PlaceRibbon", theme::sprite::RIBBON, RIBBON_SIZE, RIBBON_AT, map_depth::HEADER_TOP);
    ribbon.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    engine::Label& place = theme::AddLabel(ribbon, "PlaceName", theme::Words::Text(""), theme::TextStyle::OnRibbon,
                                           RIBBON_TEXT_SIZE, RIBBON_TEXT_BOX);
    place.wrap = false;
    place.object().SetLocalPosition({0, RIBBON_TEXT_Y, 0});
    place.object().SetDepth(map_depth::HEADER_TOP + 1);
    ribbon.Add<PlaceTitle>().label = engine::RefTo(place);

    // The countdown is the promotion's button too.
    engine::Object& timer = AddSprite(container, std::string(shop::ActionButton::FIRST_SLOT_BUTTON), "map_plate",
                                      TIMER_PLATE, TIMER_AT, map_depth::HEADER_TOP);
    timer.Add<engine::TapArea>(TIMER_PLATE);
    auto& promotion = timer.Add<shop::ActionButton>();
    promotion.wndAction = parts.action;
    promotion.wndActionBeginner = parts.actionBeginner;
    timer.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    engine::Label& countdown =
        theme::AddLabel(timer, "ActionTimerStartWnd", theme::Words::Text(""), theme::TextStyle::OnPicture, TIMER_SIZE);
    countdown.font = engine::Font::Body;
    countdown.wrap = false;
    countdown.object().SetDepth(map_depth::HEADER_TOP + 1);
    // The plate shows only while a promotion counts down.
    timer.Add<PromotionPlate>().label = engine::RefTo(countdown);

    AddIconButton(container, "InviteButton", "meta_icon_invite", theme::Words::Key("Map/Invite"), INVITE_AT,
                  [at = engine::RefTo(header)] {
                      if (at) at->InviteFriends();
                  });
}

}  // namespace

engine::Template StepTemplate(engine::Template startLevel, engine::Template buyLife) {
    return {"Step", [startLevel = std::move(startLevel), buyLife = std::move(buyLife)](engine::Object& root) {
                BuildStep(root, startLevel, buyLife);
            }};
}

meta::Map& BuildMapScreen(engine::Object& uiRoot, const MapScreenParts& parts) {
    engine::Object& window = uiRoot.AddChild(std::string(meta::Map::MAP_WINDOW));
    window.SetActive(false);
    window.Add<engine::Panel>().panelDepth = 0;
    auto& fones = window.Add<core::FonesKeeper>();
    for (int place = 1; place <= PLACES; ++place)
        fones.fones.push_back(fmt::format("map_{}", place));
    auto& map = window.Add<meta::Map>();
    auto& header = window.Add<meta::ScreenHeader>();
    header.names = &meta::MAP_HEADER;
    header.loaded = false;
    header.wndGiveGold = parts.giveGold;
    header.wndAction = parts.action;
    window.Add<meta::MapActionRefresh>();
    map.header = engine::RefTo(header);
    map.step = StepTemplate(parts.startLevel, parts.buyLife);

    engine::Object& container = window.AddChild("MapContainer");
    container.Add<engine::TapArea>(engine::Vec2{0, engine::CANVAS_SIZE.y}).SetEnabled(false);
    map.wndMapContainer = container.ref();
    header.content = container.ref();
    AddSprite(container, "Backdrop", "map_backdrop", BACKDROP_SIZE, {}, map_depth::BACKDROP);
    BuildPath(container, map);
    map.animationMap = BuildMapAmbience(container, PLACES);
    BuildMapHeader(container, map, header, parts);
    BuildBusy(window, map);
    return map;
}

}  // namespace scene
