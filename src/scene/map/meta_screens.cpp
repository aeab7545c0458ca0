/*
 * Builds the locations screen first and the map second, then joins them to each other, to the
 * level screen and to the start menu. Windows come from the caller or are made here, and reach the
 * two builders in plain structs. The links are set only after both screens exist, because each
 * holds a ref to the other. Music and the start menu are optional, and the screens are still built
 * when either is absent.
 */
#include "scene/map/meta_screens.h"

#include "core/game/game_manager.h"
#include "core/menu/start_game_window.h"
#include "core/windows/add_window.h"
#include "engine/scene.h"
#include "meta/locations/locations.h"
#include "meta/map/map.h"
#include "meta/map/open_levels.h"
#include "scene/map/leaderboard_panel.h"
#include "scene/map/locations_screen.h"
#include "scene/map/map_screen.h"
#include "scene/map/meta_windows.h"
#include "scene/screens/shell_screens.h"
#include "table/level.h"

namespace scene {

void BuildMetaScreens(engine::Scene& scene, const core::Settings& settings, table::Level& level,
                      const MetaWindows& windows) {
    engine::Object* uiRoot = scene.Find(core::UI_ROOT);
    if (!uiRoot) return;
    // Made once and copied into both screens' parts, so the promotion window is built the same way
    // from either place.
    const engine::Template action = ActionWindowTemplate(false);
    const engine::Template actionBeginner = ActionWindowTemplate(true);

    LocationsScreenParts locationsParts;
    locationsParts.bonus = BonusWindowTemplate();
    locationsParts.action = action;
    locationsParts.actionBeginner = actionBeginner;
    locationsParts.playTogether = PlayTogetherWindow(settings);
    locationsParts.buyLife = windows.buyLife;
    locationsParts.shop = windows.shop;
    locationsParts.wheel = windows.wheel;
    locationsParts.openJournal = windows.openJournal;
    locationsParts.taskButton = windows.taskButton;
    meta::Locations& locations = BuildLocationsScreen(*uiRoot, locationsParts);

    MapScreenParts mapParts;
    mapParts.startLevel = windows.startLevel;
    mapParts.buyLife = windows.buyLife;
    mapParts.giveGold = GiveGoldWindowTemplate();
    mapParts.action = action;
    mapParts.actionBeginner = actionBeginner;
    meta::Map& map = BuildMapScreen(*uiRoot, mapParts);
    // Needs both screens: the list is added to the locations object and is given a ref to the map,
    // so it cannot move above BuildMapScreen.
    AddLocationsList(locations.object(), map.object().ref());
    AddLeaderboard(locations.object(), meta::Locations::LEADERBOARD_BUTTON);
    if (engine::Object* container = map.wndMapContainer.TryGet())
        AddLeaderboard(*container, meta::Map::LEADERBOARD_BUTTON);

    map.wndLocation = locations.object().ref();
    map.wndLevel = level.object().ref();
    map.m_level = engine::RefTo(level);
    locations.wndMap = map.object().ref();
    level.wndMap = map.object().ref();
    level.wndLocations = locations.object().ref();
    if (engine::Object* music = scene.Find(core::StartGameWindow::MUSIC_OBJECT)) {
        map.music = music->ref();
        locations.music = music->ref();
    }
    // Always on, so that the new-location window finds the map while it is hidden.
    scene.Create("OpenLevels").Add<meta::OpenLevels>().map = map.object().ref();

    core::GameManager* manager = scene.FindOfType<core::GameManager>();
    engine::Object* menu = manager ? manager->startGameWnd.TryGet() : nullptr;
    // Each step falls back to null: no manager, no start window or no StartGameWindow on it all
    // skip the block, which leaves locations.wndStart unset as well.
    if (auto* start = menu ? menu->Get<core::StartGameWindow>() : nullptr) {
        start->wndLocations = locations.object().ref();
        start->wndMap = map.object().ref();
        start->wndLevel = level.object().ref();
        locations.wndStart = menu->ref();
    }
}

}  // namespace scene
