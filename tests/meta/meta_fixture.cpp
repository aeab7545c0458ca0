/*
 * Builds the object tree that the map and locations tests run on, and gives helpers that change
 * the stored progress and read back what the widgets show. The constructor creates the windows
 * hidden, adds their components and links them to one another by reference. Steps of the map are
 * not built at that point: the map gets a template whose callback runs BuildStep on a made object.
 * A test sets up progress with Win, calls ShowMap, and then looks objects up by name.
 */
#include "meta/meta_fixture.h"

#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "meta/map/map_path.h"

namespace meta::testing {
namespace {

engine::Object& Child(engine::Object& parent, std::string name) {
    return parent.AddChild(std::move(name));
}

// Runs as the callback of the step template, so it fills an object that has been made already. The
// two window templates are passed on to the step, which keeps its own reference to what it may
// open.
void BuildStep(engine::Object& root, const engine::Template& startLevel, const engine::Template& buyLife) {
    root.SetTag(std::string(Map::STEP_TAG));
    root.Add<engine::Sprite>("btn_point_locked");
    root.Add<engine::TapArea>(engine::Vec2{100, 100});
    root.Add<engine::Button>();
    auto& step = root.Add<Step>();
    step.wndStartLevel = startLevel;
    step.wndBuyLife = buyLife;
    Child(Child(root, "Label"), "Text").Add<engine::Label>();
    // Counts from 1 because the number becomes part of the name: Star_1, Star_2 and Star_3.
    for (int k = 1; k <= 3; ++k)
        Child(root, "Star_" + std::to_string(k)).Add<engine::Sprite>("star_1_disabled");
}

/// The widgets of a header, named as the screen's are.
void BuildHeader(MetaTest& test, engine::Object& screen, const HeaderNames& names) {
    Child(screen, std::string(names.bottle)).Add<engine::Sprite>("bottle_5");
    engine::Object& lives = Child(screen, std::string(names.lifeButton));
    lives.Add<engine::Sprite>("btn_1_normal");
    lives.Add<engine::Button>();
    for (std::string_view label : {names.countdown, names.full, names.score, names.money})
        test.AddLabel(screen, std::string(label));
}

}  // namespace

// Public, unlike the other helpers, because the free function BuildHeader calls it from outside
// the class.
engine::Label& MetaTest::AddLabel(engine::Object& parent, std::string name) {
    return Child(parent, std::move(name)).Add<engine::Label>();
}

MetaTest::MetaTest() {
    // The base fixture's constructor has run by now and must have put the UI root in the scene,
    // since the result of Find is dereferenced directly.
    engine::Object& root = *scene().Find(core::UI_ROOT);
    tasks = engine::RefTo(scene().Create("DRController").Add<FakeDailyTask>());
    engine::Object& levelScreen = Child(root, "LevelWindow");
    // Hidden from the start, so a test that later finds it active knows that the code under test
    // showed it.
    levelScreen.SetActive(false);
    level = levelScreen.ref();
    engine::Object& menu = Child(root, "StartGameWindow");
    menu.SetActive(false);
    start = menu.ref();

    engine::Object& mapWindow = Child(root, std::string(Map::MAP_WINDOW));
    mapWindow.SetActive(false);
    auto& fones = mapWindow.Add<core::FonesKeeper>();
    // Place p lands at index p - 1: map_1 at 0 and map_10 at 9. The animations below are pushed in
    // the same order and must keep it.
    for (int place = 1; place <= 10; ++place)
        fones.fones.push_back("map_" + std::to_string(place));
    map = engine::RefTo(mapWindow.Add<Map>());
    mapHeader = engine::RefTo(mapWindow.Add<ScreenHeader>());
    mapHeader->names = &MAP_HEADER;
    mapHeader->loaded = false;
    mapHeader->wndGiveGold = Window("GiveGoldWindow");
    map->header = mapHeader;
    // Both window templates are captured by value because the callback is stored in the map and
    // runs after this constructor has returned.
    map->step = {"Step", [startLevel = Window("StartLevelWindow"), buyLife = Window("BuyLifeWindow")](
                             engine::Object& made) { BuildStep(made, startLevel, buyLife); }};
    map->wndLevel = level;
    engine::Object& content = Child(mapWindow, "MapContainer");
    map->wndMapContainer = content.ref();
    mapHeader->content = content.ref();
    BuildHeader(*this, content, MAP_HEADER);
    AddLabel(content, "ActionTimerStartWnd");
    engine::Object& scrolled = Child(content, "StepsParent");
    engine::Object& background = Child(scrolled, "Background");
    map->mapBG = engine::RefTo(background.Add<engine::Picture>());
    map->mapBGSides.push_back(engine::RefTo(Child(background, "Mirrored").Add<engine::Picture>()));
    engine::Object& steps = Child(scrolled, "StepsContainer");
    steps.Add<engine::TapArea>(engine::Vec2{1152, 100});
    map->stepsContainer = steps.ref();
    for (int place = 1; place <= 10; ++place) {
        engine::Object& animation = Child(content, "MapAnimation_" + std::to_string(place));
        animation.SetActive(false);
        map->animationMap.push_back(animation.ref());
    }

    engine::Object& panel = Child(root, std::string(Locations::LOCATIONS_PANEL));
    panel.SetActive(false);
    locations = engine::RefTo(panel.Add<Locations>());
    locationsHeader = engine::RefTo(panel.Add<ScreenHeader>());
    locationsHeader->names = &LOCATIONS_HEADER;
    locations->header = locationsHeader;
    locations->wndMap = mapWindow.ref();
    locations->wndStart = menu.ref();
    locations->bonusWnd = Window("BonusWindow", [](engine::Object& popup) {
        Child(Child(Child(popup, "Container"), "PopupWindow"), "Icon").Add<engine::Sprite>("icon_gold_bonus");
    });
    BuildHeader(*this, panel, LOCATIONS_HEADER);
    for (const char* label : {"ActionButtonLabel", "ActionButtonLabel2", "ActionIconLabel"})
        AddLabel(panel, label);
    for (int place = 1; place <= 10; ++place) {
        engine::Object& button = Child(panel, "Location_" + std::to_string(place));
        // The height falls by 150 a place, from 750 for place 1 to -600 for place 10, so no two
        // buttons share a position and a touch can pick one.
        button.SetLocalPosition({0, 900.f - 150.f * static_cast<float>(place), 0});
        button.SetDepth(1);
        button.Add<engine::TapArea>(engine::Vec2{100, 100});
        button.Add<engine::Button>();
        Child(button, "MapIcon_" + std::to_string(place)).Add<engine::Sprite>("location_" + std::to_string(place));
        auto& opener = button.Add<SetMap>();
        opener.location = place;
        opener.map = mapWindow.ref();
        opener.screen = panel.ref();
    }
    // Set last because the panel is built after the map. The two screens refer to each other, and
    // the map's side of the link has to wait for the panel.
    map->wndLocation = panel.ref();
}

// Level n is kept at index n - 1. Entries from `count` on keep their values, so Win(5) followed by
// Win(2, 1) leaves 1, 1, 3, 3, 3.
void MetaTest::Win(int count, int stars) {
    for (int i = 0; i < count; ++i)
        store().stars[static_cast<std::size_t>(i)] = stars;
}

void MetaTest::ShowMap(int location) {
    // The location reaches the map through the store and not as an argument, so it is saved before
    // the window is activated.
    store().SaveLocation(location);
    map->object().SetActive(true);
    RunFor(0.5);
}

// A step is found by its level number as the object's name, such as "7". A lacking step throws, so
// the test fails with the number in the message instead of going on with a null pointer.
engine::Object& MetaTest::StepOf(int levelNumber) {
    engine::Object* found = scene().Find(std::to_string(levelNumber));
    if (!found) throw std::runtime_error("no step " + std::to_string(levelNumber));
    return *found;
}

// A lacking object and an object without a sprite both read as "(none)", so a failed comparison
// prints a text instead of dereferencing null.
std::string MetaTest::SpriteOf(std::string_view name) {
    const engine::Object* object = scene().Find(name);
    const auto* sprite = object ? object->Get<engine::Sprite>() : nullptr;
    return sprite ? sprite->name : "(none)";
}

std::string MetaTest::Text(std::string_view name) {
    const engine::Object* object = scene().Find(name);
    const auto* label = object ? object->Get<engine::Label>() : nullptr;
    return label ? label->text : "(none)";
}

}  // namespace meta::testing
