/*
 * Fills the level start window from the level screen and the store, and handles leaving it. The
 * window can open inside a level or over the map, where the level screen is switched off, so
 * LevelForWindow looks for that screen in several places. ExitWindow follows the same split: with
 * an active level it just shows the map, otherwise it also drops the magic-card choices and
 * switches the level screen off. Update takes the friends' results without showing them.
 */
#include "flow/windows/start_level.h"

#include <fmt/format.h>

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "flow/common/level_flow.h"
#include "flow/roles/level_map.h"
#include "flow/windows/friends_results.h"
#include "table/card_names.h"

namespace flow {
namespace {

constexpr const char* MAP_WINDOW = "MapWindow";
constexpr const char* LEVEL_TERM = "Store/Level";

LevelMap* MapOnScreen(const engine::Scene& scene) {
    engine::Object* map = scene.Find(MAP_WINDOW);
    return map ? map->Get<LevelMap>() : nullptr;
}

}  // namespace

// Null comes back when the scene has no level screen at all, so callers must check.
table::Level* LevelForWindow(const engine::Scene& scene) {
    if (table::Level* active = ActiveLevel(scene)) return active;
    LevelMap* map = MapOnScreen(scene);
    if (map && map->m_level) return map->m_level.TryGet();
    // Before the map holds it, the screen is the scene's only level screen, switched off.
    return scene.FindOfType<table::Level>();
}

std::string GoalText(const table::LevelObject& level) {
    return Term(table::TargetTerm(level.levelTarget));
}

void StartLevel::Start() {
    table::Level* level = LevelForWindow(scene());
    m_level = engine::Ref<table::Level>::Of(level);
    core::SocialManager* store = Store();
    if (!level || !store) return;
    store->SelectData(level->CurrentLevel());
    selectData = false;
    const int won = store->stars[static_cast<std::size_t>(level->CurLevel)];
    // With 2 stars won, indexes 0 and 1 are shown. No star is hidden here, so the scene must start
    // with them off.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (won > i) Show(stars[static_cast<std::size_t>(i)], true);
    if (engine::Label* title = titleLable.TryGet()) {
        title->key.clear();
        title->text = fmt::format("{} {}", Term(LEVEL_TERM), level->CurrentLevel());
    }
    if (level->CurLevel >= 0 && level->CurLevel < static_cast<int>(level->Levels.size()))
        SetLabel(scene(), DESCRIPTION_LABEL, GoalText(level->Levels[static_cast<std::size_t>(level->CurLevel)]));
    if (online::DevtodevTarnwick* counters = Counters(scene())) {
        counters->TakeStartLevelGold(store->gold);
        counters->reasonBuyingSale = std::string(REASON);
    }
}

void StartLevel::Update() {
    core::SocialManager* store = Store();
    // Marking happens once per Start; selectData then stops later frames from looking again.
    if (!selectData && store && FriendsResultsArrived(*store)) {
        MarkFriendsResultsPending(*store);
        selectData = true;
    }
    // While a second popup or the shop is flagged as open, the back key is ignored here, so one
    // press does not also close this window.
    if (!BackKeyPressed() || core::GameManager::is_second_popup || core::GameManager::is_shop) return;
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (window && window->TakesInput()) ExitWindow();
}

void StartLevel::ExitWindow() {
    if (table::Level* active = ActiveLevel(scene())) {
        Show(active->wndMap, true);
    } else {
        // No level is active on this path, so the choices are cleared and none carries over to the
        // next start window.
        if (core::SocialManager* store = Store()) store->is_magic.fill(false);
        if (LevelMap* map = MapOnScreen(scene()))
            if (table::Level* level = map->m_level.TryGet()) {
                Show(level->wndMap, true);
                level->object().SetActive(false);
            }
    }
    // Closing without the event keeps listeners that wait for this window's close event from
    // running.
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(false);
}

void StartLevel::BuySpecialOffer() {
    if (online::DevtodevTarnwick* counters = Counters(scene())) counters->SpecialOfferBuy();
}

}  // namespace flow
