#include "scene/game_scene.h"

#include "core/events/event_manager.h"
#include "core/game/android_notification_system.h"
#include "core/game/game_manager.h"
#include "core/logging/remote_logger.h"
#include "core/windows/add_window.h"
#include "engine/panel.h"
#include "meta/daily/dr_controller.h"
#include "scene/flow/level_flow.h"
#include "scene/flow/magic_card_marks.h"
#include "scene/level_analytics_relay.h"
#include "scene/map/meta_screens.h"
#include "scene/meta/daily_task_scene.h"
#include "scene/meta/meta_game.h"
#include "scene/meta/story_scene.h"
#include "scene/meta/wheel_scene.h"
#include "scene/online_services.h"
#include "scene/player_store.h"
#include "scene/screens/shell_screens.h"
#include "scene/server_client.h"
#include "scene/shop/shop_scene.h"
#include "scene/shop/shop_templates.h"
#include "scene/table/level_screen.h"
#include "scene/windows/loading_window.h"
#include "scene/windows/services_message_window.h"
#include "table/undo_move.h"

namespace scene {
namespace {

/// The daily task's button is larger than the round buttons of the locations screen, among which it stands.
constexpr float TASK_BUTTON_SCALE = 0.75f;

/// Makes an object whose components are switched on once their fields are filled, as a template's are.
template <class Fill>
engine::Object& Build(engine::Scene& scene, std::string name, Fill fill) {
    engine::Object& object = scene.Create(std::move(name));
    object.SetActive(false);
    fill(object);
    object.SetActive(true);
    return object;
}

void BuildGameManager(engine::Scene& scene, const core::Settings& settings, engine::Object& loading,
                      online::DevtodevTarnwick& analytics) {
    Build(scene, "GameManager", [&](engine::Object& object) {
        object.Add<core::AndroidNotificationSystem>();
        auto& manager = object.Add<core::GameManager>();
        manager.loadWnd = loading.ref();
        manager.analytics = engine::RefTo<core::AppAnalytics>(analytics);
        manager.googleUrl = settings.String("links.store_page");
        manager.appStoreUrl = settings.String("links.app_store_page");
        manager.imageUrl = settings.String("links.share_image");
        manager.title = settings.String("app.title");
        manager.email = settings.String("links.support_email");
    });
}

engine::Object& BuildRoot(engine::Scene& scene, std::string_view name) {
    engine::Object& root = scene.Create(std::string(name));
    root.Add<engine::Panel>();
    return root;
}

void BuildRemoteLogger(engine::Scene& scene, const core::Settings& settings) {
    Build(scene, "RemoteLogger",
          [&](engine::Object& object) { object.Add<core::RemoteLogger>().url = settings.String("log.endpoint"); });
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    BuildLoadingWindow(BuildRoot(scene, core::UI_ROOT));
}

void BuildGameScene(engine::Scene& scene, const core::Settings& settings, table::LevelBook levels,
                    meta::StoryBook stories) {
    // First, so that the log of everything built after it reaches the endpoint.
    BuildRemoteLogger(scene, settings);
    scene.Create("EventManager").Add<core::EventManager>();
    engine::Object& menuRoot = BuildRoot(scene, core::UI_ROOT_MAIN_MENU);
    engine::Object& root = BuildRoot(scene, core::UI_ROOT);
    online::DevtodevTarnwick& analytics = BuildAnalytics(scene, settings);
    // Before the store, which then outlives it at the app's end, when the manager resets the promotion counter.
    BuildGameManager(scene, settings, BuildLoadingWindow(root), analytics);
    core::SocialManager& store = BuildPlayerStore(scene, settings);
    store.servicesMessageWindow = ServicesMessageWindow();
    store.analytics = engine::RefTo<core::Analytics>(analytics);
    BuildServerClient(scene, settings, store);
    BuildShellScreens(scene, menuRoot);
    table::Level& level = BuildLevelScreen(root, std::move(levels));
    auto& relay = level.object().Add<LevelAnalyticsRelay>();
    relay.wrapper = engine::RefTo(analytics);
    level.analytics = engine::RefTo<table::LevelAnalytics>(relay);
    if (auto* undo = level.object().Get<table::UndoMove>()) undo->analytics = level.analytics;
    BuildShop(scene, settings, store, level);
    scene.Create("MagicCardMarks").Add<FlowMagicCardMarks>();
    // The level flow's windows, the map's and the daily task's open one another: the start window first, which
    // the daily task's window leads to, then the flow that the task's window follows.
    OutsideWindows outside;
    outside.shopGold = ShopWindowTemplate();
    outside.buyMagicCard = BuyMagicCardWindowTemplate();
    outside.buyLife = BuyLifeWindowTemplate();
    FlowWindows early;
    early.outside = outside;
    early.magicHelp = MagicHelpWindow();
    outside.dailyTask = DailyTaskWindowTemplate(StartLevelWindow(early), outside.buyLife);
    const FlowWindows flow = BuildLevelFlow(level, settings, outside);
    MetaWindows metaWindows;
    metaWindows.startLevel = flow.startLevel;
    metaWindows.buyLife = outside.buyLife;
    metaWindows.shop = outside.shopGold;
    metaWindows.wheel = WheelWindowTemplate(outside.shopGold);
    metaWindows.openJournal = [&scene, journal = StoryJournalTemplate()] {
        if (core::GameManager* manager = core::GameManager::Instance())
            manager->AddWindow(journal, false);
        else
            core::AddWindow(scene, journal, false);
    };
    // The daily task is built first: its button stands on the locations screen, where the task shows and hides it.
    BuildStoriesTasksWheelAndTutorial(scene, menuRoot, root, level, std::move(stories), outside.dailyTask);
    metaWindows.taskButton = [&scene](engine::Object& screen, engine::Vec2 at) {
        if (auto* task = scene.FindOfType<meta::DRController>())
            AddDailyTaskButton(screen, at, *task).SetLocalScale({TASK_BUTTON_SCALE, TASK_BUTTON_SCALE, 1});
    };
    BuildMetaScreens(scene, settings, level, metaWindows);
    BuildCloudServicesInit(scene);
}

}  // namespace scene
